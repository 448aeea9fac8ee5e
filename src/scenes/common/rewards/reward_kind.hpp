#pragma once

#include "base/record.hpp"
#include "toolkit/icon.hpp"

namespace torva {

/// What a gacha or a box can give. The numbers are the server's, and from 3 on they differ from those of `IconKind`.
enum class RewardKind { Avatar = 1, Fairy, Item, Equip, Gem };

/// A value that names no kind counts as an avatar.
[[nodiscard]] RewardKind rewardKindOf(const Record& itemType);

/// The row in the master table of that kind; absent when the table lacks the number.
[[nodiscard]] Record rewardMaster(RewardKind kind, const Record& no);

/// What `newIcon` and a caption need to show one reward.
struct RewardLook {
    Record no;
    IconKind icon = IconKind::Item;
    Record master; ///< A copy, free to be changed; an avatar's is marked as one.
};

/// A number that the table of its kind lacks is shown as an item.
[[nodiscard]] RewardLook rewardLook(RewardKind kind, const Record& no);

} // namespace torva
