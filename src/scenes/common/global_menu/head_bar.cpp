/*
 * Builds the head bar from one of two prefabs: the workshop's, with purses and an item list, or
 * the general one with name, level, experience, stamina and portrait. The builder loads the
 * elements first, places its texts and icons relative to them, draws the figures and then hooks up
 * the buttons. It returns the elements together with the live widgets, which later redraws use.
 * The guild, shop and charge buttons also take down a standing pile once the change of scene is
 * accepted, while others open windows through upcalls.
 */
#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "core/text_table.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/menu_badges.hpp"
#include "scenes/common/global_menu/menu_bars.hpp"
#include "scenes/common/global_menu/menu_windows.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

constexpr int guildLockedText = 7083;
constexpr int missionLessonState = 50;
constexpr int questTeam = 1;

/// Where a purse's icon comes from, and how far left of its plate's middle it stands.
struct PurseIcon {
    std::string_view path;
    double inset;
};

// When the change of scene is refused the pile stays, as the player is still on the page that
// raised it.
void leaveStackBy(Node button, std::string_view scene, const Record& post = {}) {
    if (leaveByMenuButton(button, scene, post)) makeGlobalMenu(MenuMode::PileDel);
}

void openGuild(Node button) {
    const Record& user = USER_DATA();
    // The opening level itself is enough: with `guild_open` at 10, level 9 gets the notice and
    // level 10 goes in.
    if (user["level"].number() < user["guild_open"].number())
        makeNotice(getTextData(guildLockedText, {user["guild_open"]}));
    else
        leaveStackBy(button, "mode_guild");
}

void openItemList() {
    const Action back = [] { gm().setView("mode_craft"); };
    // The name is "craft" and not `craftHeadBarName`, so the general head bar replaces the
    // workshop's here. The same action serves the bar's back button and the list.
    makeGlobalMenu("craft", {.sideHide = true, .backFunc = back});
    upcalls<BagWindows>().openItemList(back);
}

class HeadBarBuilder {
public:
    // Keeps a view and a reference, so a builder must not outlive the call that made it. The press
    // callbacks copy what they use and do not capture the builder.
    HeadBarBuilder(std::string_view sceneName, const GlobalMenuOptions& options)
        : sceneName_(sceneName), options_(options) {}

    HeadBar build(Group bar) {
        const bool craft = sceneName_ == craftHeadBarName;
        elements_ = loadPrefabData(bar, craft ? "craftHeadUI" : "headUI");
        root_ = elements_.rootGroup();
        if (craft)
            fillCraftBar();
        else
            fillPlayerBar();
        // The fill step has to come first, as it creates the widgets drawn here. The workshop's
        // bar sets the coin and the money alone.
        display_.showFigures();
        addSceneButtons();
        addWindowButtons();
        return {elements_, display_};
    }

private:
    void fillCraftBar() {
        display_.coin = addPurse("coinBg", {"image/ui/coin.png", 38});
        display_.money = addPurse("diaBg", {"image/ui/dia.png", 39});
        Push(elements_["itemList"], openItemList);
    }

    void fillPlayerBar() {
        // These two replace the right anchor that `addFigure` sets: the name grows to the right
        // from a fixed start, and the level stays centred before it.
        display_.name = addFigure(placeOf("name", -50), 15, black).anchored(anchor::left);
        display_.level = addFigure(placeOf("name", -70), 15).anchored(anchor::center);
        elements_["expTitle"].setFill(black);
        display_.exp = makeWipeGauge(elements_["expMain"], 0);
        display_.coin = addPurse("coinBg", {"image/document/icon/10000.png", 35});
        display_.money = addPurse("diaBg", {"image/document/icon/10001.png", 35});
        addStamina();
        addPortrait();
    }

    [[nodiscard]] Point placeOf(std::string_view element, double dx = 0, double dy = 0) const {
        return elements_[element].position() + Point{dx, dy};
    }

    Text addFigure(Point position, double size = 8, Color color = white) const {
        return newText(root_, "", {.size = size, .color = color}).anchored(anchor::right).at(position);
    }

    // With the plate at x = 100 and an inset of 38, the icon stands at 62 and the number ends at
    // 135, growing to the left.
    Text addPurse(std::string_view plate, const PurseIcon& icon) const {
        setImage(root_, icon.path).sized(20, 20).at(placeOf(plate, -icon.inset));
        return addFigure(placeOf(plate, 35));
    }

    void addStamina() {
        display_.stamina = makeWipeGauge(elements_["staminaMain"], 0);
        setImage(root_, "image/document/icon/10003.png").sized(15, 15).at(placeOf("staminaText", 0, -2));
        // The prefab's text gives the icon its place and is not shown itself.
        elements_["staminaText"].setVisible(false);
        const Text max = addFigure(placeOf("staminaMain", 70));
        // The text must be set before the left edge is read, because the held amount ends there:
        // "85" beside "/120" reads as 85/120.
        max.setText("/" + USER_DATA()["stamina_max"].text());
        display_.staminaText = addFigure({max.boundsInParent().left, max.y()});
    }

    void addPortrait() {
        const Node frame = elements_["player"];
        // The group must exist before `showIcon`, which draws into it, and it is kept so that
        // another icon can be drawn later.
        display_.playerIconGroup = newGroup(root_).at(frame.position());
        display_.showIcon();
        // With the side menu parked and the head bar in view, the portrait turns into a way home.
        // The item list's bar, built as "craft", keeps the portrait and its profile.
        const bool leadsHome = options_.sideHide && !options_.topHide && sceneName_ != "craft";
        if (leadsHome) {
            display_.playerIconGroup.setVisible(false);
            setImage(root_, "image/ui/HeadUI_Player2.png").at(frame.position());
        }
        // The icon was added after the frame and would otherwise cover it.
        frame.toFront();
        tween::to(frame, {.time = 60000, .rotation = -360, .iterations = forever});

        // In this case the frame still turns but gets no press action.
        if (tutorialCheck()) return;
        if (leadsHome) return Push(frame, [] { gm().setView("mode_home"); });
        Push(frame, [redrawHome = options_.hameCharaFunc] {
            upcalls<ProfileWindows>().showUserInfo(USER_DATA()["uid"], questTeam, redrawHome);
        });
    }

    void addSceneButtons() const {
        const Node guild = elements_["guildButton"];
        addFlagBadge(guild, USER_DATA()["guildBatch"].isSet());
        // The node is captured so that an accepted press can switch off its own button.
        Push(guild, [guild] { openGuild(guild); });

        const Node shop = elements_["shopButton"];
        if (badgeFileMarksNew("batch_shop")) addNewBadge(shop, {10, -10});
        Push(shop, [shop, back = wayBackFromShop()] {
            leaveStackBy(shop, "mode_shop", Record::map({{"backScene", back}}));
        });

        const Node charge = elements_["charge"];
        Push(charge, [charge] { leaveStackBy(charge, "mode_shop", Record::map({{"shopType", "pay"}})); });
    }

    [[nodiscard]] std::string wayBackFromShop() const {
        // "arena" gives "mode_arena". The workshop's bar name is mapped to its scene, and the
        // shop's own bar names home, as the shop would otherwise lead back to itself.
        if (sceneName_ == craftHeadBarName) return "mode_craft";
        return fmt::format("mode_{}", sceneName_ == "shop" ? "home" : sceneName_);
    }

    void addWindowButtons() const {
        // Asked when the badge is made and again at the press, since the state may have changed in
        // between.
        const auto inLesson = [] { return USER_DATA()["tutorialState"].is(missionLessonState); };
        const Node missions = elements_["missionButton"];
        Push(missions, [inLesson, badge = addFlagBadge(missions, USER_DATA()["missionBatch"].isSet() || inLesson())] {
            upcalls<MenuWindows>().missionMenu(inLesson() ? "cumulations" : "daily", badge);
        });

        const Node presents = elements_["presentButton"];
        Push(presents, [badge = addFlagBadge(presents, USER_DATA()["presentBatch"].isSet())] {
            upcalls<MenuWindows>().presentWindow(badge);
        });

        Push(elements_["menuButton"], [] { upcalls<MenuWindows>().menuWindow(); });
    }

    // The badge is made even when nothing waits, just hidden, so that `checkHeadBarBadges` can
    // find it and show it later.
    static Node addFlagBadge(Node button, bool waiting) { return addAlertBadge(button, {12, -12}, 0.8).shown(waiting); }

    std::string_view sceneName_;
    const GlobalMenuOptions& options_;
    Layout elements_;
    Group root_;
    PlayerDisplay display_;
};

} // namespace

HeadBar buildHeadBar(Group bar, std::string_view sceneName, const GlobalMenuOptions& options) {
    return HeadBarBuilder(sceneName, options).build(bar);
}

} // namespace torva
