#pragma once

namespace torva::detail {

/// Whether a line may end between the two characters. Latin words stay whole; Japanese and Chinese break anywhere but
/// before closing marks and small kana, and after opening marks.
[[nodiscard]] bool mayBreakBetween(char32_t before, char32_t after);

} // namespace torva::detail
