#include "localserver/arena/league.hpp"
#include "localserver/features.hpp"

namespace torva::server {
namespace {

enum class Code { Start = 607, Result = 608, Lobby = 1800, Refill = 1803 };

/// A veteran has fought its way into the advanced grade, and has collected what that brought.
void giveArenaCareer(Player& player) {
    const arena::League league(player.call(), arena::League::normal);
    const std::vector<arena::Contender> rivals = league.rivals(league.season());
    // Without a table of rivals the account starts with no battles behind it.
    for (int battle = 0; battle < 16 && !rivals.empty(); ++battle) {
        const arena::Contender& rival = rivals[battle * rivals.size() / 36];
        const bool won = battle % 5 != 3;
        league.recordBattle(player, won, won ? 28 : 5, Record::map({{"name", rival.name()}, {"rate", rival.rate}}));
    }
    Record career = league.career(player);
    Record received = Record::list();
    while (received.size() < career["best_class"].integer())
        received.push(received.size() + 1);
    career.set("promotions", received);
}

void addProfileRatings(Player& player, Record& reply) {
    for (const auto& [field, grade] :
         {std::pair{"arena_user", arena::League::normal}, {"advanced_arena_user", arena::League::advanced}}) {
        const arena::League league(player.call(), grade);
        if (league.score(player, league.season()).present())
            reply.set(field, Record::map({{"rate", league.rate(player)}}));
    }
}

/// The town opens the lobby while a season runs, and marks it until an advanced grade that has opened is visited.
void describeArena(Player& player, Record& town) {
    const arena::League league(player.call(), arena::League::normal);
    town.set("now_arena", league.seasonRecord());
    town.set("arena_batch", league.advancedIsNew(player));
}

} // namespace

void installArena(Registry& registry) {
    registry.handle(Code::Lobby, arena::showLobby);
    registry.handle(Code::Refill, arena::refillAttempts);
    registry.handle(Code::Start, arena::startMatch);
    registry.handle(Code::Result, arena::finishMatch);
    registry.onTownState(describeArena);
    registry.onVeteran(giveArenaCareer);
    registry.onProfile(addProfileRatings);
}

} // namespace torva::server
