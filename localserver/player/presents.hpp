#pragma once

#include "localserver/player/player.hpp"

/// The present box, where any feature may leave something for a player.
namespace torva::server {

inline constexpr int presentLimit = 100;

/// What a present is called. A present waits for a player who may read either language, and may be sent while someone
/// else's request is served, so it keeps both forms and the box shows each player its own.
struct PresentTitle {
    std::string japanese;
    std::string chinese; ///< Empty where the Japanese serves both.

    /// The title that a row of the originals gives in its field and that field's Chinese form.
    [[nodiscard]] static PresentTitle of(const Record& row, std::string_view field);
    /// The server's own words ("ガチャのおまけ"), each form with its "{}" mark filled in from the same form of
    /// `filling`.
    [[nodiscard]] static PresentTitle worded(const Call& call, std::string_view japanese,
                                             const PresentTitle& filling = {});
};

struct Present {
    Goods goods;
    PresentTitle title;
    int days = 0; ///< Until it expires; 0 for never.
};

void sendPresent(Player& player, const Present& present);
/// Those that have not expired, oldest first, as the client lists them: `id`, `type`, `no`, `qty`, `viewlimit` and
/// `title`, in the player's language. Any beyond the limit wait unseen until there is room.
[[nodiscard]] std::vector<Record> waitingPresents(Player& player);
/// Takes it out of the box for the caller to grant; nothing when no such present waits.
[[nodiscard]] std::optional<Goods> takePresent(Player& player, int id);

} // namespace torva::server
