#pragma once

#include "scenes/common/team/team_model.hpp"
#include "toolkit/button.hpp"

namespace torva {

inline constexpr int skipTicket = 10009;

struct SortieButton {
    double x = 0;
    std::optional<double> y; ///< Each picker has a place of its own for it.
    std::string text;        ///< "出撃" when empty.
    /// Gets the shown team's number once its auto-skill flags are saved.
    std::function<void(int teamNo)> pushFunc;
};

/// The callbacks run only while the scene that opened the picker lasts.
struct TeamPickerOptions {
    std::optional<SortieButton> button;
    bool isSkip = false;   ///< Adds the skip control beside the button.
    bool skipFlag = false; ///< The stage has been cleared, and may be skipped.
    std::function<void(int teamNo, int count)> skipFunc;
    /// The stamina that one battle takes, and the tries that are left: both bound the count of a skip.
    std::optional<double> useStamina;
    std::optional<int> limitTimes;
    /// Runs after every successful load.
    Action changeFunc;
};

/// How a picker draws its start and skip buttons.
struct SortieLook {
    std::string face;
    double y = 0;
    std::string ticketIcon;
    std::string ticketName;
};

/// The start button and the skip control that the options ask for; both refuse a team without members. The team must
/// outlive them.
void addSortieControls(Group parent, const TeamModel& team, const TeamPickerOptions& options, const SortieLook& look,
                       Action onStart, std::function<void(int count)> onSkip);

} // namespace torva
