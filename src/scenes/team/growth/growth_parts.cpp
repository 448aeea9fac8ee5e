/*
 * Stateless helpers that draw captions, figures, gauges and item rows into a group given by the
 * caller, mostly handing back the node that will change later. The level-up animation and the
 * affection messages stand apart: they appear over the screen and not inside a given group.
 */
#include "scenes/team/growth/growth_parts.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/scene_manager.hpp"
#include "core/units.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/rewards/reward_window.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/label.hpp"
#include "toolkit/movieclip.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva::team {

Layout loadWindowLayout(FullScreenWindow window, std::string_view name) {
    // The content's origin in the window's own coordinates, used for both groups so that
    // background and layout line up.
    const Point origin = window.contentToLocal({});
    const Group background = newGroup(window).at(origin);
    Layout layout = loadUIData(newGroup(window).at(origin), background, name);
    // Both groups were added after the back button and would otherwise cover it.
    window.backButton().toFront();
    return layout;
}

Text newFigure(Group parent, std::string_view text, double size, Point right) {
    return newText(parent, text, {.size = size, .color = white}).anchored(anchor::right).at(right);
}

Text addItemLine(Group parent, std::string_view caption, int itemNo, std::string_view figure, Point left) {
    newLabel(parent, caption, 10, left);
    // An item number of 0 or less leaves out the icon; caption and figure keep their places. From
    // a left of -48 the icon stands at -2 and the figure ends at 102.
    if (itemNo > 0) setImage(parent, itemIconPath(itemNo)).sized(15, 15).at(left + Point{46, 0});
    return newFigure(parent, figure, 11, left + Point{150, 0});
}

WipeGauge addExpGauge(Group parent, double share, std::string_view next, Point center) {
    const Point bar = center - Point{35, 0};
    setImage(parent, "image/ui/strengthen_gage_base.png").at(bar);
    newLabel(parent, "next:" + std::string(next), 9, center + Point{42, 0}).fitWidth(64);
    return makeWipeGauge(setImage(parent, "image/ui/strengthen_gage.png").at(bar).named("expGauge"), share);
}

// Changes the look alone; shutting off touches is left to the caller.
void markAtTop(Button button) {
    button.setText("最大");
    button.changeEffect();
}

void showRaisedStatus(Text preview, const Record& value, const Record& gain) {
    const Record raised = raisedStatus(value, gain);
    preview.setText(raised.text("0"));
    // The same text is written again and again, so the scale goes back to 1 before fitting;
    // otherwise a shrinking made for a longer figure could remain. A gain of zero keeps the text
    // white.
    preview.filled(raised.number() > value.number() ? raisedColor : white).withScale(1).fitWidth(40);
}

void addFeedChoices(Group parent, const std::vector<FeedItem>& items, Unowned unowned,
                    std::function<void(const FeedItem&)> onChoose) {
    constexpr double pitch = 50;
    // Centres the row: three items stand at -50, 0 and 50, four start at -75. The signed size
    // keeps the sum from wrapping round when the list is empty.
    double x = -pitch * (std::ssize(items) - 1) / 2;
    for (const FeedItem& item : items) {
        const Record name = _getMaster("item_master", item.no)["name"];
        const double stock = itemCount(item.no);
        const Icon icon = newIcon(parent, item.no, IconKind::Item).at(x, -6).named("item" + std::to_string(item.no));
        icon.showNum(stock);
        newText(parent, name.text(), {.size = 8, .color = white}).at(x, 25).fitWidth(45);
        x += pitch;

        if (stock > 0) {
            // The item is captured by copy because the press comes after this function has
            // returned, when the caller's list may be gone.
            Push(icon, [item, onChoose] { onChoose(item); });
        } else if (unowned == Unowned::Toast) {
            Push(icon, [name] { makeNotice(name.text("アイテム") + "を所持していません"); });
        } else {
            icon.changeEffect();
            touchOff(icon);
        }
    }
}

void playLevelUpAnimation(Owner owner, std::string_view folder, Action onEnd) {
    const Group layer = newGroup(layers().now_front).at(screen::center);
    newBlocker(layer);
    const Shape veil = newRect(layer, screen::width, screen::height).filled(black.withAlpha(0.8));
    tween::from(veil, {.time = 300, .alpha = 0});
    const auto finish = [layer, onEnd = owner.bind(std::move(onEnd))]() mutable {
        // The layer goes first, so that nothing opened by onEnd has to share the screen with the
        // veil.
        layer.remove();
        onEnd();
    };
    newAnim(layer, folder)
        .PlayFPS({.loop = 1, .speed = 2, .sound = "sound/document/se/se_lvup01.mp3", .onFrame = finish});
}

void showAffectionUnlock(const Record& unlock) {
    if (unlock.absent()) return;
    // Only one branch runs: a stage hides a voice that came with it, and rewards are looked at
    // when neither is set. In that last case the global menu is refreshed even without a reward.
    if (unlock["chara_stage"].isSet()) {
        makeNotice(unlock["chara_stage_text"].text());
    } else if (unlock["chara_voice"].isSet()) {
        makeNotice(unlock["chara_voice_text"].text());
    } else {
        if (!unlock["reward"].empty()) makeRewardWindow(gm().visit(), unlock["reward"]);
        makeGlobalMenuUpdate();
    }
}

} // namespace torva::team
