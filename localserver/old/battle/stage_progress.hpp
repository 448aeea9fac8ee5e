#pragma once

#include "localserver/player/player.hpp"

/// What the earlier battle's results change of the stage hub's state. The stars that an earlier account has earned on
/// the main rounds are kept in its feature state "stage": `stars`, a map
/// from a round's number to its three flags, and `chests`, a map from a chapter's number to its three chest flags.
/// A round below the account's newest that holds no flags of its own counts the stars of the data's `clearedStars`.
namespace torva::server::old {

/// What a main round gives: the unit experience of its boss (`exp_boss`) and its first-clear, per-minute and boss drops
/// (`drop_first`, `drop`, `drop_boss`, lists of [item, count]). A round of the stage hub's chapters gives what its
/// entry there names, `hubEntry` (absent for any other round); what that leaves out, the battle data's `expBoss`,
/// `dropFirst`, `drop` and `dropBoss`. The hub's round detail shows it, a round's start sends it and its result grants
/// it.
[[nodiscard]] Record roundRewards(const Record& hubEntry, const Record& battle);
/// The battle data that `roundRewards` reads.
[[nodiscard]] Record battleData(Call& call);

/// The three flags of the round, 1 for a star earned; `clearedStars` is the data's list of that name.
[[nodiscard]] Record roundStars(Player& player, const Record& round, int position, const Record& clearedStars);
/// The three flags of the round numbered `no`, read as the hub reads them; a round that the hub's chapters do not name
/// holds only the flags of its own.
[[nodiscard]] Record roundStars(Call& call, int no);
/// Whether the account has cleared the round: it lies below the newest round or holds a star.
[[nodiscard]] bool roundCleared(Call& call, int no);
/// Keeps the better of the stars held and those given.
void earnStars(Player& player, int round, const Record& stars);

/// Counts one try of a daily stage today; false, counting nothing, when the stage has no tries left.
[[nodiscard]] bool useDailyTry(Player& player, int stageNo);

/// A sortie on the event's current stage starts its challenge, which holds the event's squads as they set out until
/// the stage is retired or left for another.
void beginEventChallenge(Player& player);

/// What a won event boss gives, as the event's stage page shows its current boss mission: its `stage_rewards` and, the
/// first time, its `first_rewards` (absent once received, or when it has none), which count as received from then on.
[[nodiscard]] Record winEventMission(Player& player);

/// The event's current boss mission: the first monster of its `boss` (0 when the stage has no such mission), the
/// stage it stands in and its place there.
struct EventBoss {
    int monster = 0;
    int stage = 1;
    int mission = 1;
};
[[nodiscard]] EventBoss eventBoss(Player& player);

/// A won event boss moves the account on to the stage's next boss mission, or, after its last, to the next stage.
void passEventMission(Player& player);

/// Whether the event runs and the account may start a stage of it: the badge of the hub's event entry.
[[nodiscard]] bool stageEventReady(Call& call);

} // namespace torva::server::old
