#pragma once

#include "scenes/menu/rules/archive.hpp"

namespace torva::menu {

/// The stories that the player may read again, by chapter or event, and by character.
void sinarioGroupType(ArchiveKind kind);

} // namespace torva::menu
