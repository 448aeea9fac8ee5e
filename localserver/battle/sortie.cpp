/*
 * Holds the table of rules for each kind of battle and keeps the player's running sortie in the
 * "battle" part of the state. Starting writes the sortie, while finishing, continuing and
 * retreating read or erase it.
 */
#include "localserver/battle/sortie.hpp"

namespace torva::server::battle {
namespace {

/// In the order of `BattleKind`.
constexpr KindRules kinds[] = {
    {.kind = BattleKind::Main, .startCode = 600, .resultCode = 601, .offersContinue = true},
    {.kind = BattleKind::Daily, .startCode = 600, .resultCode = 601, .offersContinue = true},
    {.kind = BattleKind::Event, .startCode = 612, .resultCode = 613, .offersContinue = true},
    {.kind = BattleKind::Tower, .startCode = 616, .resultCode = 617, .namesStage = false},
    {.kind = BattleKind::EventRaid, .startCode = 620, .resultCode = 621, .namesStage = false},
    {.kind = BattleKind::Chara, .startCode = 622, .resultCode = 623},
    {BattleKind::GuildRaid, 603, 604, TeamType::GuildRaid, false, true},
    {BattleKind::GvgRaid, 605, 606, TeamType::GvgRaid, false, true},
    {BattleKind::WorldRaid, 609, 610, TeamType::WorldRaid, false, true},
    {.kind = BattleKind::Demo, .startCode = 619, .resultCode = 0, .namesStage = false},
};

} // namespace

std::span<const KindRules> allKinds() {
    return kinds;
}

// The kind's number is the index into the table, so a row out of the enum's order would give one
// kind another's rules.
const KindRules& rulesOf(BattleKind kind) {
    return kinds[static_cast<int>(kind)];
}

// Without a host the result has empty hooks, so callers test each hook before calling it.
BattleHost hostOf(const Call& call, BattleKind kind) {
    const auto& hosts = call.hooks().battleHosts;
    const auto found = hosts.find(kind);
    return found == hosts.end() ? BattleHost{} : found->second;
}

void beginSortie(Player& player, const Sortie& sortie) {
    // The whole stage is stored, so the result is settled by this record without looking the stage
    // up again.
    player.state("battle").set(
        "sortie",
        Record::map({{"kind", static_cast<int>(sortie.kind)}, {"team_no", sortie.teamNo}, {"stage", sortie.stage}}));
}

std::optional<Sortie> runningSortie(Player& player) {
    const Record stored = player.state("battle")["sortie"];
    if (stored.absent()) return std::nullopt;
    return Sortie{BattleKind{stored["kind"].integer()}, stored["team_no"].integer(), stored["stage"]};
}

void endSortie(Player& player) {
    player.state("battle").erase("sortie");
}

} // namespace torva::server::battle
