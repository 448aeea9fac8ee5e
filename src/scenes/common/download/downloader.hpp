#pragma once

#include "platform/owner.hpp"

#include <vector>

namespace torva {

/// Which groups of files a run asks about. `Sound` asks about none of the groups and frees the music player once its
/// transfers are under way.
enum class DownloadKind { All, Tutorial, Sound };

/// Brings the downloaded files up to date: asks the server what has changed, asks the player, fetches and unpacks.
/// `onDone` runs once the waiting screen is gone, and not at all when the player declines or a file is given up; those
/// lead back to the logo and the title.
void networkFileDL(Owner owner, DownloadKind kind, Action onDone = {});
/// The same for the groups listed.
void networkFileDL(Owner owner, std::vector<int> groups, Action onDone = {});

} // namespace torva
