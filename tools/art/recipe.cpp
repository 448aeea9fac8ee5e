/*
 * Reads a recipe from its line of text and writes it back. splitWords cuts the line into words,
 * and parseRecipe takes an optional size, then the style, then the options. Options stay text
 * until a getter converts them, with the caller's fallback for what is absent. They are kept
 * sorted by name, so recipes that differ only in the order of their options are described alike.
 */
#include "tools/art/recipe.hpp"

#include "base/record.hpp"
#include "base/strings.hpp"
#include "tools/art/hash.hpp"

#include <cctype>
#include <fmt/format.h>

namespace torva::art {
namespace {

constexpr int longestSide = 4096;

// A single number serves as both sides, being the first and the last piece at once: 64 means
// 64x64.
bool readSize(const std::string& word, Recipe& recipe) {
    const auto sides = explode("x", word);
    recipe.width = Record(sides.front()).integer();
    recipe.height = Record(sides.back()).integer();
    const auto sane = [](int side) { return side >= 1 && side <= longestSide; };
    return sides.size() <= 2 && sane(recipe.width) && sane(recipe.height);
}

} // namespace

// An empty value counts as absent, so a bare word gives the fallback here; only has() can tell it
// is there.
std::string Recipe::text(std::string_view option, std::string_view fallback) const {
    const auto found = options.find(option);
    return std::string(found == options.end() || found->second.empty() ? fallback : found->second);
}

double Recipe::number(std::string_view option, double fallback) const {
    return Record(text(option)).number(fallback);
}

int Recipe::integer(std::string_view option, int fallback) const {
    return Record(text(option)).integer(fallback);
}

std::uint64_t Recipe::seed() const {
    // "007" and "7" are one seed, as paths write one record's number in both ways.
    const auto number = Record(text("seed")).asInteger();
    // A seed that is no integer is hashed as written. Without one the empty text is hashed, so all
    // such recipes share a seed.
    return hashOf(number ? std::to_string(*number) : text("seed"));
}

std::string Recipe::describe() const {
    std::string line = width > 0 ? fmt::format("{}x{} {}", width, height, style) : style;
    for (const auto& [option, value] : options)
        line += value.empty() ? " " + option
                              : fmt::format(contains(value, " ") ? fmt::runtime(" {}='{}'") : fmt::runtime(" {}={}"),
                                            option, value);
    return line;
}

std::optional<std::vector<std::string>> splitWords(std::string_view line) {
    std::vector<std::string> words(1);
    bool quoted = false;
    for (const char letter : line) {
        if (letter == '\'') {
            // A quote that opens a word makes it the caption, so 'OK' becomes text=OK. Elsewhere
            // the marks are just dropped: color='deep red' stays one word.
            if (!quoted && words.back().empty()) words.back() = "text=";
            quoted = !quoted;
        } else if (letter == ' ' && !quoted) {
            words.emplace_back();
        } else {
            words.back() += letter;
        }
    }
    if (quoted) return std::nullopt;
    // Repeated spaces leave empty words behind, and parseRecipe looks at the first letter of a
    // word.
    std::erase(words, "");
    return words;
}

std::optional<Recipe> parseRecipe(const std::vector<std::string>& words) {
    Recipe recipe;
    auto word = words.begin();
    // A leading digit always means a size, so a style cannot start with one unless a size precedes
    // it.
    const bool sized = word != words.end() && std::isdigit(static_cast<unsigned char>((*word)[0]));
    if (sized && !readSize(*word++, recipe)) return std::nullopt;
    if (word == words.end()) return std::nullopt;
    recipe.style = *word++;
    for (; word != words.end(); ++word) {
        const auto equals = word->find('=');
        // Only the first '=' divides, so a value may contain more. A repeated option keeps its
        // last value.
        recipe.options[word->substr(0, equals)] = equals == std::string::npos ? "" : word->substr(equals + 1);
    }
    return recipe;
}

} // namespace torva::art
