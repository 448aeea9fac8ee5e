#pragma once

#include "localserver/local_server.hpp"
#include "localserver/player/player.hpp"

/// The earlier generation's accounts. Each is a document of its own beside the device's live account, so that its
/// tutorial, its currencies and its records never touch a live one:
///
///     tutorialState  the earlier chain, 0 to 19, 100, 110 and 1000 (finished), saved by request 4005
///     story, flags   the story progress (10000: the tutorial is over) and the one-time flags, "[weaponMix]..."
///     stacks         10001 coin, 10002 gems, 10003 stamina (the base's fuel), 10004 a currency as well
///     old            `partners` and `avatars` by their `pid`, `round`, `favorite_pid`
namespace torva::server::old {

namespace item {
inline constexpr int coin = 10001;
inline constexpr int gem = 10002;
inline constexpr int stamina = 10003;
} // namespace item

inline constexpr int storyFinished = 10000;

/// The device's earlier account; null when it has none.
[[nodiscard]] Player* earlierAccountOfDevice(Call& call, std::string_view device);
/// A new earlier account with the kit of "old/common/accounts.json", ready as the account asks: the veteran has the
/// new kit and its own on top, past its tutorial, rich, with units and avatars.
Player& makeEarlierAccount(Call& call, const ReadyAccount& account);
/// What the veteran holds on top of the new kit, its own kit and every feature's share, given to that account.
void giveVeteranHoldings(Call& call, Player& player);
/// The account, under its own number, name, device and tutorial state, holding what the ready veteran holds in place of
/// what it held: the earlier records, the stacks and the features' states made anew from the kits.
void holdAsTheVeteran(Call& call, Player& player);

/// The units by their `pid`: `pid`, `no`, `lv`, `exp`. Changes to them last.
[[nodiscard]] Record partners(Player& player);
Record addPartner(Player& player, int no);
/// The grade that a unit of that grade reaches with that total experience; the grades follow `role_lvs`.
[[nodiscard]] int gradeAfter(Call& call, int grade, std::int64_t exp);
/// The stacks that this request changed, as the earlier screens read them: `item_no` and `new_qty`.
[[nodiscard]] Record newItems(Player& player);
/// The avatars by their `pid`: `pid`, `no`.
[[nodiscard]] Record avatars(Player& player);
Record addAvatar(Player& player, int no);
/// The stage progress: `cur_normal_round`, `new_round`.
[[nodiscard]] Record round(Player& player);
/// The newest round open to the account, its progress's `new_round`; round 1 when it names none. The user record, the
/// stage hub, a round's start and its result all count it so.
[[nodiscard]] int newestRound(Player& player);

/// What the guided fight of a tutorial state gives, pairs of an item and a count, as that fight's result shows them;
/// absent for a state without one.
[[nodiscard]] Record tutorialRewards(Call& call, int state);
/// Grants those of each guided fight whose state the account leaves as its tutorial state rises from `before`.
void grantTutorialRewards(Call& call, Player& player, int before);

/// The pieces that the earlier composition and strengthening raise, as the user record's `equips` carries them.
[[nodiscard]] Record strengthPieces(Player& player);

/// What the unit growth (localserver/old/growth/) lends the composition and strengthening of the pieces it keeps,
/// which the warehouse and the equipment scene list: its pieces by `eid`, a piece's statuses at a strengthening level,
/// a new piece worn by nobody, and the unit list's row of a unit, absent when the account has none of that `pid`.
struct GrowthPieces {
    Record (*store)(Player& player);
    Record (*status)(Call& call, int resid, int strenlevel);
    Record (*add)(Player& player, int resid, int strenlevel, int equipNum);
    Record (*wearer)(Player& player, std::int64_t pid);
};
[[nodiscard]] GrowthPieces growthPieces();

/// The earlier fields of the user record (request 103): `partners`, `avatars` and `favorite_pid` as the earlier
/// scenes read them, `round`, and research books among the items.
void addEarlierUserRecord(Player& player, Record& reply);

} // namespace torva::server::old
