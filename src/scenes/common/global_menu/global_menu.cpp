/*
 * Builds, slides and takes down the menu of head bar and side bar, and refreshes the player's
 * figures in it. One GlobalMenu per run holds up to two menus: the main one, and a pile that
 * stands over it while the main one is hidden. `set` makes room first, then has both bars built
 * into fresh groups and points `playerData()` at the widgets of the new head bar. Redraws go
 * through `playerData()`, so it has to be switched back when a pile comes down. The entrance state
 * is kept between scenes, as it decides whether the next head bar slides in.
 */
#include "scenes/common/global_menu/global_menu.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/scene_manager.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/menu_bars.hpp"
#include "scenes/common/global_menu/menu_requests.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

constexpr double headBarY = 15;
// Works out as 10 above the screen's centre.
constexpr double sideBarY = headBarY + screen::centerY - 25;
constexpr double slideTime = 100;
constexpr double buildingTime = 400;

// Both button groups hang under `root`, so hiding or removing `root` takes the whole menu with it.
struct Menu {
    Group root;
    Group topButton;
    Group sideButton;
    PlayerDisplay display;
    Tween headMotion;
    Layout side;
};

// An empty action stays empty, because the back button tests for that to choose its default way
// home.
void bindToScene(GlobalMenuOptions& options) {
    for (Action* action :
         {&options.backFunc, &options.gvgRaid, &options.guildRaid, &options.guildBuff, &options.hameCharaFunc})
        if (*action) *action = gm().visit().bind(std::move(*action));
}

/// Keeps presses from the bars, and from the scene below, while they start to move.
void blockWhileBuilding(Group menu) {
    const Node blocker = newBlocker(menu);
    after(blocker, buildingTime, [blocker] { blocker.remove(); });
}

class GlobalMenu {
public:
    void set(std::string_view sceneName, const GlobalMenuOptions& options) {
        Menu& menu = makeRoom(options.pileUp);
        const HeadBar head = buildHeadBar(menu.topButton, sceneName, options);
        // From here on a refresh draws on this bar, even when it is a pile's.
        playerData() = menu.display = head.display;
        moveHeadBar(menu, sceneName, options.topHide);
        if (options.homeBatchFunc) options.homeBatchFunc(head.elements);

        menu.side = buildSideBar(menu.sideButton, sceneName, options);
        if (options.homeSideBatchFunc) options.homeSideBatchFunc(menu.side);
        blockWhileBuilding(menu.root);
    }

    void remove() {
        main_.root.remove();
        // No head bar is left standing, so the next one has to slide in.
        entranceDue_ = true;
    }

    void removePile() {
        // Asked before the removal, since the handle is dead afterwards.
        const bool piled = pile_.root.alive();
        pile_.root.remove();
        main_.root.setVisible(true);
        if (!piled) return;
        // What changed meanwhile was drawn on the pile alone.
        playerData() = main_.display;
        main_.display.showFigures();
        main_.display.showIcon();
    }

    void slideHeadBar(double y) {
        // The entrance or an earlier slide may still be running and would pull the bar towards
        // another height.
        main_.headMotion.cancel();
        main_.headMotion = tween::to(main_.topButton, {.time = slideTime, .y = y});
    }

    void slideSideBar(double x) const { tween::to(main_.sideButton, {.time = slideTime, .x = x}); }

    [[nodiscard]] Node sceneButton(std::string_view scene) const {
        // The pile hides the main menu, so its buttons are the ones that the player can reach.
        const Menu& shown = pile_.root.alive() ? pile_ : main_;
        return shown.root.alive() ? shown.side[scene] : Node{};
    }

private:
    Menu& makeRoom(bool pileUp) {
        // A new menu of either kind ends a standing pile. Under a new pile the main menu is merely
        // hidden, so that `removePile` can bring it back.
        pile_.root.remove();
        if (pileUp)
            main_.root.setVisible(false);
        else
            main_.root.remove();

        Menu& menu = pileUp ? pile_ : main_;
        menu.root = newGroup(layers().front_ui).named(pileUp ? "pileGlobalMenuGroup" : "globalMenuGroup");
        menu.sideButton = newGroup(menu.root).at(0, sideBarY).named("sideButton");
        menu.topButton = newGroup(menu.root).at(screen::centerX, headBarY).named("topButton");
        tween::protect(menu.root);
        if (pileUp) endPileWithVisit();
        return menu;
    }

    /// A pile belongs to the visit that raised it. The window that raised it may end with its scene without taking the
    /// pile down, and a next scene that builds no menu of its own would keep a back button that leads nowhere.
    void endPileWithVisit() {
        onFrame(pile_.root, [this, visit = gm().visit()] {
            if (!visit.alive()) removePile();
        });
    }

    /// Between two scenes that show it the bar stays in place; it slides in only when it has been away.
    void moveHeadBar(Menu& menu, std::string_view sceneName, bool topHide) {
        // Three cases bring the bar in from above: none was left in view, the workshop's own bar
        // is coming, or the last menu was built as "craft".
        const bool enters = entranceDue_ || sceneName == craftHeadBarName || previousScene_ == "craft";
        // Both fields are for the next call, so `enters` has to be worked out before they change.
        // A bar that hides now makes the next one enter.
        previousScene_ = sceneName;
        entranceDue_ = topHide;

        const Group bar = menu.topButton;
        if (enters) {
            // An entering bar starts at 15 - 100 = -85 and comes down to 15.
            bar.moveBy(0, -100);
            tween::from(bar, {.time = 1000, .alpha = 0, .easing = Easing::OutExpo});
        }
        // The goal is 100 above wherever the bar stands: -85 from its usual place, or -185 when it
        // has just been lifted for an entrance.
        if (topHide)
            menu.headMotion = tween::to(bar, {.time = 1500, .y = bar.y() - 100, .easing = Easing::OutExpo});
        else if (enters)
            menu.headMotion = tween::to(bar, {.time = 1000, .y = headBarY, .easing = Easing::OutExpo});
    }

    Menu main_;
    Menu pile_;
    bool entranceDue_ = true;
    std::string previousScene_;
};

void filePlayerFigures(const Reply& reply) {
    for (const Record& item : reply["items"].values())
        SetUserData(item);
    // The items are filed by now even if the reply has no user data.
    if (reply["user_data"].absent()) return;
    // An absent field is skipped, so the value known before stays.
    const auto file = [](std::string_view field, const Record& value) {
        if (value.present()) USER_DATA().set(field, value);
    };
    const auto asNumber = [](const Record& value) { return value.asNumber() ? Record(value.number()) : Record(); };
    file("name", reply["user_data"]["name"]);
    file("level", reply["user_data"]["lv"]);
    // The reply leaves out the stamina maximum, which grows with the level.
    file("stamina_max", _getMaster("user_lv_master", reply["user_data"]["lv"])["stamina"]);
    file("nextExp", asNumber(reply["next_exp"]));
    file("nowExp", asNumber(reply["now_exp"]));
}

} // namespace

bool leaveByMenuButton(Node button, std::string_view scene, const Record& post) {
    // A refused change leaves the button working for another try.
    const bool accepted = gm().setView(scene, post);
    if (accepted) setTouchFlag(button, false);
    return accepted;
}

// The options come by value because their actions are wrapped in place. The builders refer to them
// during this call, and the callbacks copy what they need later.
void makeGlobalMenu(std::string_view sceneName, GlobalMenuOptions options) {
    bindToScene(options);
    perRun<GlobalMenu>().set(sceneName, options);
}

void makeGlobalMenu(MenuMode mode) {
    GlobalMenu& menu = perRun<GlobalMenu>();
    switch (mode) {
    case MenuMode::Del: return menu.remove();
    case MenuMode::PileDel: return menu.removePile();
    // Hide and Show move the head bar and then fall through to the side bar. -185 is 200 above the
    // bar's usual 15, just as the side bar goes 200 to the right.
    case MenuMode::Hide: menu.slideHeadBar(-185); [[fallthrough]];
    case MenuMode::SideHide: return menu.slideSideBar(200);
    case MenuMode::Show: menu.slideHeadBar(headBarY); [[fallthrough]];
    case MenuMode::SideShow: return menu.slideSideBar(0);
    }
}

Node sideMenuButton(std::string_view scene) {
    return perRun<GlobalMenu>().sceneButton(scene);
}

void makeGlobalMenuUpdate(MenuRedraw redraw) {
    requestPlayerFigures([redraw](const Reply& reply) {
        if (reply.data().absent()) return;
        // Filed first, because the redraw reads from `USER_DATA`. `playerData()` is asked only now
        // that the reply is here, so the redraw goes to the bar in front at this moment.
        filePlayerFigures(reply);
        if (redraw == MenuRedraw::All) playerData().showFigures();
        if (redraw == MenuRedraw::Purse) playerData().showPurse();
    });
}

} // namespace torva
