/*
 * Maps a reward's kind to the master table that holds its row and to the icon kind that draws it,
 * then combines the two into what a view needs to show one reward.
 */
#include "scenes/common/rewards/reward_kind.hpp"

#include "core/game_state.hpp"

#include <array>

namespace torva {
namespace {

struct KindTraits {
    std::string_view table;
    IconKind icon;
};

constexpr std::array<KindTraits, 5> kinds{{{"avatar_master", IconKind::Chara},
                                           {"fairy_master", IconKind::Fairy},
                                           {"item_master", IconKind::Item},
                                           {"equip_master", IconKind::Equip},
                                           {"gem_master", IconKind::Gem}}};

const KindTraits& traitsOf(RewardKind kind) {
    // Kinds count from 1 and the array from 0, so Gem, 5, reads entry 4. The array must keep the
    // enum's order.
    return kinds[static_cast<std::size_t>(kind) - 1];
}

} // namespace

RewardKind rewardKindOf(const Record& itemType) {
    const int number = itemType.integer();
    // Numbers such as 0 or 6 become Avatar, which keeps the index in `traitsOf` within the array.
    return number >= 1 && number <= std::ssize(kinds) ? static_cast<RewardKind>(number) : RewardKind::Avatar;
}

Record rewardMaster(RewardKind kind, const Record& no) {
    return _getMaster(traitsOf(kind).table, no);
}

RewardLook rewardLook(RewardKind kind, const Record& no) {
    Record master = rewardMaster(kind, no).clone();
    if (master.absent()) return {no, IconKind::Item, rewardMaster(RewardKind::Item, no).clone()};
    // The mark goes on the clone, not on the master row itself.
    if (kind == RewardKind::Avatar) master.set("is_equip", 1);
    return {no, traitsOf(kind).icon, master};
}

} // namespace torva
