#pragma once

#include "platform/files.hpp"
#include "platform/owner.hpp"

namespace torva::zip {

/// Unpacks an archive into the top level of `destination`, keeping the paths inside it, away from the event thread.
/// An archive with an entry that is a link, that would leave the folder or whose name, relative to the folder, is
/// `forbidden` fails before anything is written. `forbidden` is called away from the event thread. On the virtual clock
/// the work is done by the next frame.
void extract(Owner owner, std::string_view archive, Folder folder, Folder destination,
             std::function<void(bool succeeded)> onEnd, std::function<bool(std::string_view name)> forbidden = {});

} // namespace torva::zip
