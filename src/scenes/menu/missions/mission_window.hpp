#pragma once

#include "core/reply.hpp"
#include "scenes/common/windows/full_screen_window.hpp"
#include "scenes/menu/rules/mission_rows.hpp"

namespace torva::menu {

/// The cumulative, daily and weekly missions. It belongs to its window, which stays while the tabs take turns in it.
class MissionWindow {
public:
    static FullScreenWindow open(Node badge);

    MissionWindow(FullScreenWindow window, Node badge) : window_(window), badge_(badge) {}

    void show(MissionKind kind, const Record& reply);

private:
    void addTabs(const Record& reply);
    void showCumulative(const Record& reply);
    void showPeriodic(const MissionSheet& sheet);

    void press(const MissionRow& row);
    void claimCumulative(const Record& no);
    void claimBonus(const BonusStep& step);
    void showClaimed(const Reply& reply);
    void endLesson(const Reply& reply);

    FullScreenWindow window_;
    Node badge_;
    Group body_;
    MissionKind kind_ = MissionKind::Daily;
    /// Once a cumulative claim is answered, this list is out of date and sends no other.
    bool claimAnswered_ = false;
};

} // namespace torva::menu
