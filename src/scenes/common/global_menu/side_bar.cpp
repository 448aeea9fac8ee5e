/*
 * Builds the side bar: the scene buttons with their badges, the back button and, on the guild's
 * page, a further bar with the guild's own buttons. Buttons and badges are created at their
 * resting place, and then either slide in one after another or are parked off screen. Badges are
 * siblings of their buttons and move on their own, so they are placed before the buttons move. The
 * back button takes no part in these entrances and so remains when the rest is parked.
 */
#include "base/text_tools.hpp"
#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/menu_badges.hpp"
#include "scenes/common/global_menu/menu_bars.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/press.hpp"
#include "toolkit/tabs.hpp"
#include "toolkit/toast.hpp"

namespace torva {
namespace {

constexpr int backButtonState = 140;
constexpr double outOfView = 200;
/// In the order of their entrance.
constexpr const char* sceneButtons[] = {"quest", "craft", "team", "gacha", "town"};

/// Slides the object in after the delay, or parks it beyond the screen's edge.
void enter(Node object, double delay, bool away) {
    // The object must already stand at its resting place, as both ways start from it: at x = 10 it
    // is parked at 210, or slides in from 110.
    if (away) return object.moveBy(outOfView, 0);
    tween::from(object, {.time = 300, .delay = delay, .x = object.x() + 100, .alpha = 0, .easing = Easing::OutExpo});
}

void enterBadge(Node badge, double delay, bool away) {
    // Hidden as well as parked. A later badge check may make it visible again, but its place is
    // still beyond the edge.
    if (away) badge.setVisible(false);
    enter(badge, delay, away);
}

class SideBarBuilder {
public:
    SideBarBuilder(Group bar, std::string_view sceneName, const GlobalMenuOptions& options)
        : bar_(bar), sceneName_(sceneName), options_(options), atHome_(sceneName == "home") {}

    Layout build() {
        column_ = newGroup(bar_).at(screen::width - (atHome_ ? 43 : 25), 0);
        elements_ = loadPrefabData(column_, atHome_ ? "sideUI" : "sideUI_mini");
        // Has to come before the scene buttons are moved. Next to a button already parked 200
        // away, a new badge would be moved by another 200 and end up apart from it.
        addBadges();
        addSceneButtons();
        addBackButton();
        // A pile raised on the guild's page gets no guild bar of its own.
        if (sceneName_ == "guild" && !options_.pileUp) addGuildBar();
        return elements_;
    }

private:
    void addBadges() const {
        const Point offset{atHome_ ? 35.0 : 20.0, -14};
        const bool away = options_.sideHide;
        if (badgeFileMarksNew("batch_search")) enterBadge(addNewBadge(elements_["quest"], offset), 0, away);
        if (badgeFileMarksNew("batch_gacha")) enterBadge(addNewBadge(elements_["gacha"], offset), 150, away);
        enterBadge(addAlertBadge(elements_["town"], offset).shown(USER_DATA()["townBatch"].isSet()), 100, away);
    }

    void addSceneButtons() const {
        double delay = 0;
        // Each name is copied into a string, which the press callback keeps and joins to "mode_".
        for (const std::string name : sceneButtons) {
            const Node button = elements_[name];
            Push(button, [button, name] { leaveByMenuButton(button, "mode_" + name); });
            // The button of the scene that stands is highlighted and takes no presses, since it
            // would lead where the player already is.
            if (name == sceneName_) {
                setHighlight(button);
                setTouchFlag(button, false);
            }
            enter(button, delay, options_.sideHide);
            // The five buttons start at 0, 50, 100, 150 and 200.
            delay += 50;
        }
    }

    /// Early in the tutorial the scene buttons are the way on; where they are parked, the back button is the only way
    /// out of a page that a player may have strayed into.
    void addBackButton() const {
        // At home the prefab's own button serves as the way back, but only while the side menu is
        // parked; with the scene buttons in view the method ends early. Elsewhere that button is
        // hidden and an image in the screen's corner takes its place.
        Node button = elements_["home"];
        button.setVisible(atHome_ && options_.sideHide);
        // The image hangs in `bar_` and not in the column, so the screen's corner has to be
        // converted to that group's coordinates.
        if (!atHome_)
            button = setImage(bar_, "image/ui/back.png")
                         .anchored(anchor::bottomRight)
                         .at(bar_.contentToLocal({screen::width, screen::height}))
                         .shown(!tutorialCheck(backButtonState) || options_.sideHide)
                         .named("back");
        else if (!options_.sideHide)
            return;
        Push(
            button, options_.backFunc ? options_.backFunc : [button] { leaveByMenuButton(button, "mode_home"); });
        markBackWay(button);
    }

    void addGuildBar() const {
        // The whole column moves from 25 to 61 off the right edge and takes the scene buttons
        // along.
        column_.setX(screen::width - 61);
        const Layout guild = loadPrefabData(column_, "guildSideUI");
        if (!options_.sideHide) guild.rootGroup().setX(-85); // Beside the scene buttons.

        if (!options_.gvg_open) guild.image("gvgRaid").changeEffect();
        // The notice needs both the closed state and a text. When closed without a text, the
        // button still gets the `gvgRaid` action.
        const bool refuses = !options_.gvg_open && !options_.gvg_close_text.empty();
        Push(guild["gvgRaid"], refuses ? [text = options_.gvg_close_text] { makeNotice(text); } : options_.gvgRaid);
        Push(guild["shop"], [shop = guild["shop"]] {
            leaveByMenuButton(shop, "mode_shop", Record::map({{"shopType", "guild"}, {"backScene", "mode_guild"}}));
        });
        Push(guild["guildRaid"], options_.guildRaid);
        Push(guild["guildBuff"], options_.guildBuff);
        // Done before the entrance below, since the marks are placed by the raid button's
        // position.
        addRaidMarks(guild["guildRaid"]);

        double delay = 100;
        for (const char* name : {"gvgRaid", "shop", "guildRaid", "guildBuff"}) {
            // These buttons follow `sideHideGuild`, so they can be parked while the scene buttons
            // stay, or the other way round.
            enter(guild[name], delay, options_.sideHideGuild);
            delay += 50;
        }
    }

    void addRaidMarks(Node raid) const {
        if (options_.guildBatch) enterBadge(addAlertBadge(raid, {55, -14}), 100, options_.sideHideGuild);
        const Record end = options_.raid_data["end_time"];
        // Without an end time there is no date to show, though the badge may stand.
        if (end.absent()) return;
        const Text date = newText(raid.parent(), formatTime(strtotime(end.text()), "%m/%d %H:%M") + "更新",
                                  {.size = 12, .color = white, .outline = fontColorOMFM});
        // The date sits 25 below the raid button and, being its sibling, needs an entrance of its
        // own.
        enterBadge(date.at(raid.position() + Point{0, 25}), 100, options_.sideHideGuild);
    }

    Group bar_;
    std::string_view sceneName_;
    const GlobalMenuOptions& options_;
    bool atHome_;
    Group column_;
    Layout elements_;
};

} // namespace

// The builder ends with this call; the returned layout is what the menu keeps for finding buttons
// later.
Layout buildSideBar(Group bar, std::string_view sceneName, const GlobalMenuOptions& options) {
    return SideBarBuilder(bar, sceneName, options).build();
}

} // namespace torva
