#pragma once

#include "scenes/menu/rules/mission_kind.hpp"
#include "scenes/menu/rules/mission_targets.hpp"

/// What the three mission tabs list, read from their replies.
namespace torva::menu {

struct MissionRow {
    /// The reply's entry of a cumulative mission, or the master row of any other; absent when the master has none.
    Record mission;
    std::string progress; ///< "3/5", or empty.
    bool open = false;    ///< Fulfilled, so that its button claims.
    bool received = false;
    GoToTarget target; ///< Of a row that is not open.
};

struct BonusStep {
    Record no;
    int needed = 0;
    Record reward;
    bool reached = false;
    bool received = false;
};

/// The daily or the weekly tab.
struct MissionSheet {
    std::vector<MissionRow> rows;
    int received = 0;
    int total = 0;
    std::vector<BonusStep> steps;
};

/// Both list first what can be claimed, then what is under way, then what has been received.
[[nodiscard]] std::vector<MissionRow> readCumulativeRows(const Record& reply);
[[nodiscard]] MissionSheet readMissionSheet(MissionKind kind, const Record& reply, const Record& masterTable);

} // namespace torva::menu
