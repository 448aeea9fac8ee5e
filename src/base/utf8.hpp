#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Texts by character. Every byte that is not part of valid UTF-8 reads as one replacement mark.
namespace torva::utf8 {

inline constexpr char32_t replacementMark = U'\uFFFD';

[[nodiscard]] std::u32string decode(std::string_view text);
[[nodiscard]] std::string encode(std::u32string_view characters);
[[nodiscard]] bool isValid(std::string_view text);
[[nodiscard]] int length(std::string_view text);
[[nodiscard]] std::vector<std::string> characters(std::string_view text);
/// At most `count` characters, after skipping `skip`.
[[nodiscard]] std::string slice(std::string_view text, int skip, int count);
[[nodiscard]] std::string prefix(std::string_view text, int count);

} // namespace torva::utf8
