#pragma once

#include "platform/files.hpp"

namespace torva::files {

/// Whether a link stands in the place of one of the folders along `name` below its folder. The game makes none in
/// its folders, so one there was planted, and what is written under it would land where it points. A link in the
/// name's own place is another matter: a file written by renaming replaces it as it stands.
[[nodiscard]] bool passesThroughLink(std::string_view name, Folder folder);

} // namespace torva::files
