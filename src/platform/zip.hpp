#pragma once

#include "platform/files.hpp"
#include "platform/owner.hpp"

namespace torva::zip {

struct Limits {
    /// Names, relative to the destination, that no entry may take. Called away from the event thread.
    std::function<bool(std::string_view name)> forbidden;
    /// What all the entries together may unpack to. Far above any honest archive, and below what would fill a phone.
    std::uint64_t mostBytes = 2ULL << 30U;
};

/// Unpacks an archive into the top level of `destination`, keeping the paths inside it, away from the event thread.
/// An archive with an entry that is a link, that would leave the folder or whose name is forbidden, or whose entries
/// would unpack to more than the limit or than the destination has free, fails before anything is written. One that
/// fails later, as when an entry is damaged or grows past the size it gave, keeps nothing of itself either. On the
/// virtual clock the work is done by the next frame.
void extract(Owner owner, std::string_view archive, Folder folder, Folder destination,
             std::function<void(bool succeeded)> onEnd, Limits limits = {});

} // namespace torva::zip
