#pragma once

#include "localserver/player/player.hpp"

/// The present box, where any feature may leave something for a player.
namespace torva::server {

inline constexpr int presentLimit = 100;

struct Present {
    Goods goods;
    std::string title;
    int days = 0; ///< Until it expires; 0 for never.
};

void sendPresent(Player& player, const Present& present);
/// Those that have not expired, oldest first, as the client lists them: `id`, `type`, `no`, `qty`, `viewlimit` and
/// `title`. Any beyond the limit wait unseen until there is room.
[[nodiscard]] std::vector<Record> waitingPresents(Player& player);
/// Takes it out of the box for the caller to grant; nothing when no such present waits.
[[nodiscard]] std::optional<Goods> takePresent(Player& player, int id);

} // namespace torva::server
