/*
 * Feeds items to a character or booster inside a host panel, from the choice of an item to the
 * result. feeding_ holds where the unit stands and portion_ what would be fed; the bar, the
 * figures and the offer are derived from these two. A press goes from offer() through the growth
 * preview to feed(), and an accepted reply leads by way of showResult() to finish(), which builds
 * the panel afresh.
 */
#include "scenes/team/growth/level_up_panel.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/team/growth/growth_parts.hpp"
#include "scenes/team/growth/growth_requests.hpp"
#include "scenes/team/growth_preview.hpp"
#include "toolkit/label.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/slider.hpp"
#include "toolkit/toast.hpp"

namespace torva::team {
namespace {

// A position with a scale that stays 1 where a layout leaves it out, as the bar beside the status
// does.
struct Place {
    Point at;
    double scale = 1;
};

struct PanelPlaces {
    Place bar;
    Place next;
    Place slot;
    Place slider;
    Point count;
    Point figures;
    Point button;
};

// Two arrangements of the same controls: this one when the panel has a living status group, the
// other when it has none.
constexpr PanelPlaces besideStatus{.bar = {{0, -68}},
                                   .next = {{90, -82}},
                                   .slot = {{-92, -26}, 0.8},
                                   .slider = {{24, -18}, 0.7},
                                   .count = {-56, -42},
                                   .figures = {0, 16},
                                   .button = {0, 80}};
constexpr PanelPlaces alone{.bar = {{28, -2}, 1.2},
                            .next = {{136, -18}, 1.3},
                            .slot = {{-112, 6}, 1.2},
                            .slider = {{28, 22}, 0.8},
                            .count = {-140, 50},
                            .figures = {36, 51},
                            .button = {0, 108}};

class LevelUpControls {
public:
    // places_ and feeding_ are worked out from panel_, so panel_ must stay declared before them:
    // members are initialised in the order of declaration. They read the member because the
    // parameter has been moved from by then.
    LevelUpControls(Group root, LevelUpPanel panel)
        : root_(root), panel_(std::move(panel)), places_(panel_.statusGroup.alive() ? besideStatus : alone),
          feeding_(currentFeeding()) {}

    void build() {
        addBar();
        countText_ = newLabel(root_, "使用数:0", 11, places_.count).named("count");
        expText_ = addFigureRow("獲得経験値:", places_.figures);
        costText_ = addFigureRow("必要グロー:", places_.figures + Point{0, 22}).named("cost");
        // The range is 0 and the slider hidden until choose() sets a real limit.
        slider_ = makeGaugeObject(root_, 0, [this](int count) { showCount(count); });
        slider_.at(places_.slider.at).withScale(places_.slider.scale).hidden();
        addSlot();

        // The cap outranks the kind of unit, so a booster at its top level reads the same as a
        // character at its own.
        const char* label = feeding_.atCap() ? "Lv最大" : isBooster() ? "交流" : "特訓";
        button_ = makeGeneralButton(root_, "image/ui/Search_BTN1.png", label).at(places_.button).named("decide");
        button_.onPress([this] { offer(); }).changeEffect();
        // Unlike a button that is merely grey, this one takes no press before an item is chosen,
        // so offer() needs no test for a missing item.
        setTouchFlag(button_, false);
    }

private:
    [[nodiscard]] bool isBooster() const { return panel_.unit["fid"].present(); }
    [[nodiscard]] bool coinsShort() const { return portion_.cost() > itemCount(ITEM_NO_COIN); }
    // Worked out anew from the unit's record at each call, which is how a finished feeding reaches
    // the bar.
    [[nodiscard]] Feeding currentFeeding() const {
        return Feeding::of(panel_.unit, panel_.levels, panelLevelCap(panel_.unit, panel_.levels));
    }

    void addBar() {
        const Group bar = newGroup(root_).at(places_.bar.at).withScale(places_.bar.scale);
        setImage(bar, "image/ui/HeadUI_EXP3.png");
        bar_ = makeWipeGauge(setImage(bar, "image/ui/HeadUI_EXP2.png"), 0);
        // The scale goes into the font size and not onto the node: 1.3 gives a size of 13.
        nextText_ = newFigure(root_, "", 10 * places_.next.scale, places_.next.at);
        showProgress();
    }

    void showProgress() const {
        bar_.setProgress(feeding_.share());
        nextText_.setText(feeding_.atCap() ? "--" : "next:" + formatNumber(feeding_.expToNext()));
    }

    // The black bar reaches 100 to each side of the centre and the texts stop at 94, which leaves
    // a margin of 6 at both ends.
    Text addFigureRow(std::string_view caption, Point center) const {
        newRect(root_, 200, 18).at(center).filled(black);
        newLabel(root_, caption, 11, center - Point{94, 0});
        return newFigure(root_, "0", 11, center + Point{94, 0});
    }

    void addSlot() {
        const Group slot = newGroup(root_).at(places_.slot.at).withScale(places_.slot.scale).named("itemSlot");
        setImage(slot, "image/ui/Team_skill_Blank2.png");
        slotIcon_ = newGroup(slot);
        Push(slot, [this] { openChoice(); });
        // At the cap the slot is dead, so choose() is never reached and the decide button stays
        // off as well.
        setTouchFlag(slot, !feeding_.atCap());
    }

    void openChoice() {
        const Popup popup = makePopupWindow(
            {.position = screen::center, .width = 200, .height = 100, .closeMode = CloseMode::CornerButton});
        addFeedChoices(popup, FeedItem::listOf(panel_.items.valuesByKey()), Unowned::Toast,
                       Owner(root_).bind([this, popup](const FeedItem& item) {
                           // The popup is closed before the item is taken over, so one opening
                           // yields one choice.
                           popup.remove();
                           choose(item);
                       }));
    }

    void choose(const FeedItem& item) {
        // Set before the slider is reset, because showCount() works out experience and cost from
        // this item.
        portion_.item = item;
        slotIcon_.removeChildren();
        newIcon(slotIcon_, item.no, IconKind::Item);
        // A limit of 0 hides the slider, though the item still shows in the slot.
        const int most = feeding_.mostUseful(item.exp, itemCount(item.no));
        slider_.shown(most > 0).reset(most);
        button_.resetEffect();
        setTouchFlag(button_, true);
    }

    void showCount(int count) {
        portion_.count = count;
        countText_.setText("使用数:" + std::to_string(count));
        expText_.setText(formatNumber(portion_.exp()));
        costText_.filled(coinsShort() ? shortColor : white).setText(formatNumber(portion_.cost()));
    }

    void offer() {
        // Checked on the press, against the coins owned at that moment, so the preview does not
        // open for a portion that cannot be paid.
        if (coinsShort()) {
            makeNotice("グローが足りません");
            return;
        }
        // Cloned because the level is written into it below, and panel_.detail must keep the
        // server's values for the next offer.
        Record gains = panel_.detail[isBooster() ? "fairy_lv_attributes" : "chara_lv_attributes"].clone();
        // The preview wants the difference: a portion that lifts the unit from level 10 to 13
        // gives 3.
        gains.set("level", feeding_.after(portion_.exp()).level - feeding_.level);
        openGrowthPreview(panel_.unit, {.levelUpStatus = gains}, "強化を行いますか？",
                          Owner(root_).bind([this](Group overlay) { feed(overlay); }));
    }

    void feed(Group overlay) {
        // The overlay is removed only once the reply is accepted, so a refusal leaves it standing
        // with the portion unchanged. The panel's own cap goes along as the request's maximum.
        requestLevelUp(root_, panel_.unit, portion_, feeding_.cap, ifAccepted([this, overlay](const Reply& reply) {
                           overlay.remove();
                           showResult();
                           // Without a level in the reply the animation is skipped; finish() runs
                           // on both paths, after the animation where there is one.
                           if (reply["level"].number() > 0)
                               playLevelUpAnimation(root_, "image/effect/Lvup/", [this, reply] { finish(reply); });
                           else
                               finish(reply);
                       }));
    }

    void showResult() {
        // The request has written the reply into panel_.unit by now, so this picks up the new
        // level and experience. It must precede showProgress(), which reads feeding_.
        feeding_ = currentFeeding();
        showProgress();
        if (!panel_.statusGroup.alive()) return;
        // Emptied first, or the new status would be drawn over the old one.
        panel_.statusGroup.removeChildren();
        showStatus(panel_.statusGroup, isBooster() ? IconKind::Fairy : IconKind::Chara, panel_.unit);
    }

    void finish(const Reply& reply) const {
        makeGlobalMenuUpdate();
        // The opener is told before the panel is rebuilt, and may have given no callback. The new
        // panel starts with no item chosen.
        if (panel_.onRaised) panel_.onRaised(reply);
        levelUpWindow(panel_);
    }

    Group root_;
    LevelUpPanel panel_;
    // Refers to one of the two constants at namespace scope, which outlive every panel.
    const PanelPlaces& places_;
    Feeding feeding_;
    Portion portion_;
    WipeGauge bar_;
    Text nextText_;
    Text countText_;
    Text expText_;
    Text costText_;
    Slider slider_;
    Group slotIcon_;
    Button button_;
};

} // namespace

void levelUpWindow(const LevelUpPanel& panel) {
    // Clearing the host lets the same call serve for the first opening and for a rebuild, without
    // stacking two panels.
    panel.host.removeChildren();
    const Group root = newGroup(panel.host);
    root.attach<LevelUpControls>(root, panel).build();
}

} // namespace torva::team
