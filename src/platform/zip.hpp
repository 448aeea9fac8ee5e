#pragma once

#include "platform/files.hpp"
#include "platform/owner.hpp"

namespace torva::zip {

/// Unpacks an archive into the top level of `destination`, keeping the paths inside it, away from the event thread.
/// An archive with an entry that is a link or would leave the folder fails before anything is written. On the virtual
/// clock the work is done by the next frame.
void extract(Owner owner, std::string_view archive, Folder folder, Folder destination,
             std::function<void(bool succeeded)> onEnd);

} // namespace torva::zip
