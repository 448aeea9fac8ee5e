#pragma once

#include <string_view>

/// Picture paths that replies carry, which the earlier views put after "image/" or show as they stand.
namespace torva::old {

/// Whether a path that the server sent may name a picture of the game's folders: not absolute, without "..", a
/// backslash or a drive letter. Any other counts as a missing picture.
[[nodiscard]] bool isSafeImagePath(std::string_view path);

} // namespace torva::old
