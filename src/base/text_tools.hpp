#pragma once

#include "base/calendar.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Cutting, counting and formatting texts, with characters counted from 1.
namespace torva {

/// Keeps empty pieces. In the separator, "%" before a character stands for that character: "%." is a dot.
[[nodiscard]] std::vector<std::string> split(std::string_view text, std::string_view separator);
/// How often the pattern, written as for `split`, occurs.
[[nodiscard]] int stringCount(std::string_view text, std::string_view pattern);

/// The length of the character that begins at that byte, judged by the byte alone; 0 when none begins there.
[[nodiscard]] int utf8charbytes(std::string_view text, int position = 1);
[[nodiscard]] int utf8len(std::string_view text);
/// Both ends are included, and negative positions count from the end.
[[nodiscard]] std::string utf8sub(std::string_view text, int first, int last = -1);
[[nodiscard]] std::string utf8replace(std::string_view text, const std::map<std::string, std::string>& replacements);

struct NumberFormat {
    int decimals = 0;
    std::string prefix;
    std::string negative = "-"; ///< "()" puts a negative value in parentheses.
};

/// With a comma between every three digits: 1,234,567.
[[nodiscard]] std::string number_format(double value, const NumberFormat& format = {});

/// The first "2019-05-01 12:00:00" in the text, read as local time; 0 when there is none.
[[nodiscard]] Timestamp strtotime(std::string_view text);

} // namespace torva
