/*
 * Sends the arena's two requests, each carrying the grade's number, and passes the reply to the
 * caller; a filing step on both updates the global menu without a redraw.
 */
#include "scenes/battle/arena/lobby_requests.hpp"

#include "scenes/common/global_menu/global_menu.hpp"

namespace torva::battle {
namespace {

enum class ArenaRequest { Lobby = 1800, Refill = 1803 };

Request gradeRequest(ArenaRequest code, const ArenaGrade& grade) {
    return Request{code}.number("arenaType", grade.number);
}

void refreshPlayer(const Reply&) {
    makeGlobalMenuUpdate(MenuRedraw::None);
}

} // namespace

void requestArenaLobby(Owner owner, const ArenaGrade& grade, OnReply onReply) {
    // These two fields are the ones ArenaLobby::granted later joins into the list of rewards.
    send(owner, gradeRequest(ArenaRequest::Lobby, grade).grants({"new_fairys", "new_items"}).files(refreshPlayer),
         std::move(onReply));
}

void requestArenaRefill(Owner owner, const ArenaGrade& grade, OnReply onReply) {
    send(owner, gradeRequest(ArenaRequest::Refill, grade).files(refreshPlayer), std::move(onReply));
}

} // namespace torva::battle
