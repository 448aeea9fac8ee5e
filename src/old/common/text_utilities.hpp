#pragma once

#include "base/record.hpp"

#include <optional>
#include <string>

/// Small text functions of the earlier generation. `verticalText` is the toolkit's (toolkit/text.hpp).
namespace torva::old {

/// True when every byte passed, or else the first byte that did not, as a one-byte text.
struct ByteCheck {
    std::optional<std::string> offending;

    explicit operator bool() const { return !offending; }
};

/// Every byte an ASCII digit or letter. Bytes, not characters: a Japanese character gives its first byte.
[[nodiscard]] ByteCheck isHanAlpha(std::string_view text);
/// Every byte an ASCII digit.
[[nodiscard]] ByteCheck isHanAlphaNum(std::string_view text);

/// With `chara`, "name" becomes that character's name; then, with `par`, "par" becomes the value and "%". Both match
/// the letters as they stand, so a name that holds "par" is changed too.
[[nodiscard]] std::string dis_gsub(const Record& record, std::string_view text);

} // namespace torva::old
