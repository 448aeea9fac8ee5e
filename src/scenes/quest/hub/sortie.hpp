#pragma once

#include "scenes/common/team/team_picker.hpp"
#include "scenes/quest/hub/visit.hpp"

namespace torva::quest {

struct BattleOrder {
    std::string_view battleType;
    Record stageNo;
    std::optional<int> dailyType;
};

/// Opens the team picker; its sortie button veils the page and switches to the battle.
void prepareSortie(QuestVisit& visit, const BattleOrder& order, TeamPickerOptions options = {});

/// Asks for the crystals, sends the request, and tells the new number of attempts.
void offerAttemptRestore(Owner owner, int cost, std::function<void(OnReply)> request,
                         std::function<void(int times)> onRestored);

} // namespace torva::quest
