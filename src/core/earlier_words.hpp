#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace torva {

/// A word of the earlier generation's vocabulary, or "". A `form` other than 0 asks for the short one; for the key
/// "attribute" it is the element's number.
[[nodiscard]] std::string getWord(std::string_view key, std::optional<int> form = {});

} // namespace torva
