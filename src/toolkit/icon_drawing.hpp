#pragma once

#include "toolkit/icon.hpp"

namespace torva {

/// Draws the part of an icon that depends on its kind and record. Gives the images that filters act on, the picture
/// first; none for a number that is not numeric.
std::vector<Image> drawIconLayer(Group layer, const Record& no, IconKind kind, const IconOptions& options);

} // namespace torva
