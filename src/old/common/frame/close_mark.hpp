#pragma once

#include "toolkit/image.hpp"

namespace torva::old {

/// A window's "×" at the parent's origin, for the caller to place: a tap on it, or the back key while a tap would
/// reach it, closes the window.
Image makeCloseMark(Group parent, Action onClose);

} // namespace torva::old
