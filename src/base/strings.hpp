#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torva {

[[nodiscard]] bool contains(std::string_view text, std::string_view part);
[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
[[nodiscard]] std::string_view trimmed(std::string_view text);

/// Cuts at every separator and keeps empty pieces, so the empty text gives one empty piece.
[[nodiscard]] std::vector<std::string> explode(std::string_view separator, std::string_view text);
[[nodiscard]] std::string join(const std::vector<std::string>& pieces, std::string_view separator);
[[nodiscard]] std::string join(const std::vector<int>& numbers, std::string_view separator);

/// Every byte but ASCII letters and digits as "%xx", as the earlier client encodes the values of a form.
[[nodiscard]] std::string formEncoded(std::string_view text);

} // namespace torva
