#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torva::art {

/// How one file is made: the right-hand side of a manifest entry, such as `160x56 button 'OK' color=red`.
struct Recipe {
    int width = 0;
    int height = 0;
    std::string style;
    /// The caption is the option "text"; a bare word is an option with an empty value.
    std::map<std::string, std::string, std::less<>> options;

    [[nodiscard]] bool has(std::string_view option) const { return options.contains(option); }
    [[nodiscard]] std::string text(std::string_view option, std::string_view fallback = {}) const;
    [[nodiscard]] double number(std::string_view option, double fallback) const;
    [[nodiscard]] int integer(std::string_view option, int fallback) const;
    [[nodiscard]] std::uint64_t seed() const;
    /// The whole recipe in one canonical line.
    [[nodiscard]] std::string describe() const;

    bool operator==(const Recipe&) const = default;
};

/// Cuts a recipe at spaces outside single quotes. Nothing when a quote is left open.
[[nodiscard]] std::optional<std::vector<std::string>> splitWords(std::string_view line);

/// Nothing when there is no style or the size is not a sane one.
[[nodiscard]] std::optional<Recipe> parseRecipe(const std::vector<std::string>& words);

} // namespace torva::art
