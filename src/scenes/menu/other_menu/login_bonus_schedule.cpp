/*
 * Shows the rewards of coming login days, one page per schedule. openLoginBonusSchedule() fetches
 * the schedules and attaches a ScheduleWindow to a new window. Its open() adds tabs if there are
 * several schedules, then shows the first; a tab press calls show() again, which replaces the
 * whole page.
 */
#include "scenes/menu/other_menu/login_bonus_schedule.hpp"

#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "platform/scroll_widget.hpp"
#include "platform/tween.hpp"
#include "scenes/menu/requests.hpp"
#include "scenes/menu/window_parts.hpp"
#include "toolkit/button.hpp"
#include "toolkit/label.hpp"

namespace torva::menu {
namespace {

constexpr Size pageSize{450, 220};
constexpr double tabPitch = 91;
constexpr double rowPitch = 80;

void drawDay(Group row, const Record& day, bool tomorrow) {
    setImage(row, "image/ui/tab_battle.png");
    newLabel(row, day["login"].text() + "日目", 13, {-118, 0}).fitWidth(52);
    // exchange() hands out the current x and moves on by 38, so the icons stand at -40, -2, 36 and
    // so on.
    for (double x = -40; const Record& reward : day["reward"].values())
        newRewardIcon(row, reward).scaledBy(0.8).at(std::exchange(x, x + 38), 0);
    if (tomorrow)
        newText(row, "明日のボーナス", {.size = 9, .color = fontColorY, .outline = outlineFull})
            .anchored(anchor::right)
            .at(120, -12);
}

class ScheduleWindow {
public:
    ScheduleWindow(Group window, std::vector<Record> schedules) : window_(window), schedules_(std::move(schedules)) {}

    void open() {
        setImage(window_, "image/ui/menu_panel.png").sized(450, 300);
        // Tabs come before show(), which greys those not chosen and moves the page down by 18 when
        // there are tabs.
        if (schedules_.size() > 1) addTabs();
        if (!schedules_.empty()) show(0);
    }

private:
    void addTabs() {
        // Centres the tabs as a group: three stand at -91, 0 and 91, two at -45.5 and 45.5.
        const double firstX = -tabPitch * static_cast<double>(schedules_.size() - 1) / 2;
        for (int index = 0; index < std::ssize(schedules_); ++index)
            tabs_.push_back(makeGeneralButton(window_, "image/ui/btn_buy1.png", schedules_[index]["tab"].text())
                                .at(firstX + index * tabPitch, -120)
                                .onPress([this, index] { show(index); }));
    }

    void show(int chosen) {
        // Pressing the tab already shown does nothing. The starting -1 matches no index, so the
        // first call always draws.
        if (std::exchange(shown_, chosen) == chosen) return;
        for (int index = 0; index < std::ssize(tabs_); ++index)
            index == chosen ? tabs_[index].resetEffect() : tabs_[index].changeEffect();

        const Record& schedule = schedules_[chosen];
        const std::vector<Record> days = schedule["list"].values();
        page_.remove();
        // Five days give a length of 5 * 80 + 70 = 470, which leaves 70 free below the last row.
        page_ =
            newScrollWidget(window_, {.size = pageSize, .length = rowPitch * static_cast<double>(days.size()) + 70});
        page_.at(0, tabs_.empty() ? 0 : 18);
        for (int index = 0; index < std::ssize(days); ++index) {
            const Group row = newGroup(page_.content()).at(pageSize.width / 2, (index + 0.5) * rowPitch).withScale(1.4);
            // If the schedule's login is 3, the day whose login is 4 is marked as tomorrow's.
            drawDay(row, days[index], days[index]["login"].is(schedule["login"].number() + 1));
            // Rows slide in from 70 to the right, each starting 50 after the one above.
            tween::from(
                row, {.time = 350, .delay = 50.0 * index, .x = row.x() + 70, .alpha = 0, .easing = Easing::OutCubic});
        }
    }

    Group window_;
    std::vector<Record> schedules_;
    std::vector<Button> tabs_;
    ScrollWidget page_;
    int shown_ = -1;
};

} // namespace

void openLoginBonusSchedule() {
    requestLoginBonusSchedule(gm().visit(), [](const Reply& reply) {
        const FullScreenWindow window = openFullScreenWindow();
        window.attach<ScheduleWindow>(window, reply["loginBonus"].values()).open();
        // The panel and page were added after the back button and would otherwise lie over it.
        window.backButton().toFront();
    });
}

} // namespace torva::menu
