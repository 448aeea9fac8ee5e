/*
 * Builds the hub's buttons in two levels and wires them to pages, other scenes or a notice. The
 * names in the labels table serve three ends: they key the texts, find the buttons in the layout
 * and name the mark pictures. The two levels are groups of which one is visible at a time, and the
 * back button closes the second before it leaves for mode_home. The handlers point to the menu
 * object and the visit, so both must live as long as the buttons.
 */
#include "scenes/quest/hub/hub_menu.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/global_menu/menu_badges.hpp"
#include "scenes/quest/hub/chapter_list.hpp"
#include "scenes/quest/hub/pages.hpp"
#include "scenes/quest/rules/gates.hpp"
#include "toolkit/layout.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::quest {
namespace {

constexpr std::pair<const char*, const char*> labels[] = {
    {"mainStage", "メイン"},     {"dailyStage", "デイリ｜"},   {"searchStage", "探索"}, {"subStage", "特殊作戦"},
    {"worldRaid", "大型撃退戦"}, {"towerStage", "深層ウェブ"}, {"arena", "模擬戦"},     {"eventStage", "イベント"},
};

// Place the target before the call, because its present y is taken as the goal. A target at y 50
// jumps to -250, transparent, and falls back to 50.
void dropIn(Node target, double delay) {
    const double y = target.y();
    target.setY(y - 300);
    target.setAlpha(0);
    tween::to(target, {.time = 500, .delay = delay, .y = y, .alpha = 1, .easing = Easing::OutExpo});
}

// A set value holds the notice to show; an empty one lets the player in.
void passGate(const Barred& barred, const Action& enter) {
    if (barred)
        makeNotice(*barred);
    else
        enter();
}

class HubMenu {
public:
    explicit HubMenu(QuestVisit& visit) : visit_(visit) {
        LayoutOptions options;
        for (const auto& [name, label] : labels)
            options.textObj[name] = {.name = label, .fontSize = 18, .vertical = true};
        pageUI_ = loadUIData(visit.mainGroup, visit.bgGroup, "mode_quest", options);
    }

    void show() {
        makeGlobalMenu("quest", {.backFunc = [this] { menuBack(); }});
        dressButtons();
        wireFirstLevel();
        wireSpecialOperations();
        showSubMenu(visit_.post.showSubMenu);
        // Must come before the loop below: the badge takes its place from the search button, which
        // dropIn lifts by 300 at once.
        if (badgeFileMarksNew("batch_search")) addSearchBadge();
        double delay = 100;
        // The delay grows before it is used, so the four buttons start at 150, 200, 250 and 300.
        for (const char* name : {"mainStage", "dailyStage", "searchStage", "subStage"})
            dropIn(pageUI_[name], delay += 50);
    }

private:
    void dressButtons() const {
        for (const auto& [name, label] : labels) {
            const Button button = pageUI_.button(name);
            button.setPos({0, -100});
            setImage(button, fmt::format("image/ui/quest/{}_mark.png", name)).at(0, 62);
        }
    }

    void wireFirstLevel() {
        pageUI_.button("mainStage").onPress([this] { openChapterList(visit_); });
        pageUI_.button("dailyStage").onPress([this] { openDailyStage(visit_); });
        pageUI_.button("searchStage").onPress([this] { gm().setView("mode_search", visit_.post.whole); });
        pageUI_.button("subStage").onPress([this] { showSubMenu(true); });
    }

    void wireSpecialOperations() {
        // The gate is judged at the press, not when the menu is built, and so follows changes in
        // the player's data.
        pageUI_.button("worldRaid").onPress([this] {
            passGate(worldRaidGate(visit_.overview, USER_DATA()), [this] { openWorldRaid(visit_); });
        });
        pageUI_.button("towerStage").onPress([this] {
            passGate(towerGate(visit_.overview, USER_DATA()), [this] { openTowerStage(visit_); });
        });
        pageUI_.button("arena").onPress([] { passGate(arenaGate(USER_DATA()), [] { gm().setView("mode_arena"); }); });
        pageUI_.button("eventStage")
            .onPress([] {
                // Goes through the scene's post instead of opening the page in place, so the event
                // page is reached by way of openPostedPage.
                gm().setView("mode_quest", Record::map({{"currentView", "eventStage"}}));
            })
            .setVisible(visit_.overview["event_open"].isSet());
    }

    void addSearchBadge() const {
        const Point place = pageUI_["searchStage"].position() + Point{20, -105};
        // The delay of 250 equals that of the search button, third in the row, so that the two
        // fall together.
        dropIn(setImage(pageUI_.group("mainGroup"), "image/ui/batch2.png").at(place), 250);
    }

    void showSubMenu(bool open) const {
        pageUI_["mainGroup"].setVisible(!open);
        pageUI_["subGroup"].setVisible(open);
    }

    void menuBack() const {
        if (pageUI_["subGroup"].visible())
            showSubMenu(false);
        else
            gm().setView("mode_home");
    }

    QuestVisit& visit_;
    Layout pageUI_;
};

} // namespace

void showHubMenu(QuestVisit& visit) {
    // The menu is attached to the group that holds its buttons, which ties the object's life to
    // theirs. The chapter list is opened afterwards, to stand over the finished hub.
    visit.mainGroup.attach<HubMenu>(visit).show();
    if (visit.post.showChapterList) openChapterList(visit);
}

} // namespace torva::quest
