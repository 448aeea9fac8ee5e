#pragma once

#include "platform/owner.hpp"

namespace torva {

enum class DownloadKind { All, Tutorial };

/// Brings the downloaded files up to date: asks the server what has changed, asks the player, fetches and unpacks.
/// `onDone` runs once the waiting screen is gone, and not at all when the player declines or a file is given up; those
/// lead back to the logo and the title.
void networkFileDL(Owner owner, DownloadKind kind, Action onDone = {});

} // namespace torva
