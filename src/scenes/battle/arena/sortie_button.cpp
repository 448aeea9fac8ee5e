/*
 * One button with two faces: it sends a team to battle while attempts are left, and otherwise
 * offers to refill them. showAttempts sets the flag, the picture and the counter together, so they
 * always agree. The press handler is bound once and reads the flag at each press, so a paid refill
 * changes what the button does without binding it again.
 */
#include "scenes/battle/arena/sortie_button.hpp"

#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/text_table.hpp"
#include "scenes/battle/arena/lobby_requests.hpp"
#include "scenes/common/team/team_picker.hpp"
#include "toolkit/cost_check.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::battle {
namespace {

constexpr int fullAttempts = 3;
constexpr int refillQuestion = 9004;

} // namespace

ArenaSortieButton::ArenaSortieButton(Group root, const ArenaLobby& lobby)
    : root_(root), grade_(lobby.grade), refillCost_(lobby.refillCost()), go_(setImage(root, "image/ui/Arena_go.png")),
      reset_(setImage(root, "image/ui/Arena_reset.png")) {
    count_ = newText(root, "", {.size = 13, .outline = outlineFull}).anchored(anchor::right).at(7, 19);
    newText(root, "回", {.size = 10, .outline = outlineFull}).at(14, 20);
    showAttempts(lobby.user()["challenge_times"].integer());
    Push(root, [this] { refills_ ? offerRefill() : pickTeam(); });
}

void ArenaSortieButton::showAttempts(int attempts) {
    // Zero and below both mean a refill; with 2 attempts the go picture shows beside "2/3".
    refills_ = attempts <= 0;
    go_.setVisible(!refills_);
    reset_.setVisible(refills_);
    count_.setText(fmt::format("{}/{}", attempts, fullAttempts));
}

void ArenaSortieButton::offerRefill() {
    // A reply without a count is taken as a full refill, 3 attempts.
    const OnReply refilled = [this](const Reply& reply) { showAttempts(reply["count"].integer(fullAttempts)); };
    costCheckWindow(root_, ITEM_NO_DIA_FREE, refillCost_, getTextData(refillQuestion, {refillCost_}),
                    [this, refilled](int) { requestArenaRefill(root_, grade_, onSuccess(refilled)); });
}

void ArenaSortieButton::pickTeam() const {
    // The battle type is copied into the handler, which therefore does not depend on this button
    // when the team is chosen.
    const auto fight = [battleType = grade_.battleType](int teamNo) {
        gm().setView("mode_battle", Record::map({{"teamNo", teamNo}, {"battleType", battleType}}));
    };
    teamSetUp(static_cast<TeamType>(grade_.attackTeamType), {.button = SortieButton{.pushFunc = fight}});
}

} // namespace torva::battle
