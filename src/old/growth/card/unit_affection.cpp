/*
 * Draws a unit's affection as a heart filled with liquid, opens the window where candies are fed
 * to the unit and plays out the server's answer. A press on the heart opens the window; its button
 * asks first, then sends the request, files the reply and starts the liquid's rise, which may end
 * in a level-up panel. `buildHeart` has to run before `refresh`, which fills the heart made there.
 * The selected record's `affectionPercent` links the steps: `refresh` stores the share now shown,
 * and `onFed` starts the next rise from it.
 */
#include "old/growth/card/unit_affection.hpp"

#include "core/game_state.hpp"
#include "core/request.hpp"
#include "core/sound_player.hpp"
#include "old/common/data/item_picture.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/icon.hpp"
#include "old/common/slider.hpp"
#include "old/growth/requests.hpp"
#include "old/growth/rules/units.hpp"
#include "platform/effect.hpp"
#include "platform/tween.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include <memory>

namespace torva::old::growth {
namespace {

/// The liquid's rise from empty to full, of the mask's 105 units.
constexpr double fullRise = 105;

/// The mask's lit part is the liquid's level: it shows the liquid below its top edge.
void placeMask(Group inside, double offset) {
    inside.setMask({.path = "image/ui/card/heart_mask1.png", .position = {0, offset}, .xScale = 0.5, .yScale = 0.5});
}

// Rounded down, so that 99.9 reads "99%" and "100%" appears only for a level that is really full.
std::string percentText(double percent) {
    return fmt::format("{}%", static_cast<int>(std::floor(percent)));
}

/// A tween's value from 0 to 2 read as a swing from 0 to 1 and back.
double toAndFro(double value) {
    // 0.5 and 1.5 both give 0.5, and 0 and 2 both give 0, so a repeated tween goes on without a
    // jump.
    return value <= 1 ? value : 2 - value;
}

/// The wave's own mask sways across by `swayX` and tilts from 4 to -4 degrees, back and forth for as long as the wave
/// lives; the wave stands still under it.
void swayMask(Image wave, double swayX, double swayTime, double tiltTime) {
    struct Sway {
        double x = 0;
        double rotation = 4;
    };
    // Shared by the two endless tweens, which go on after this function has returned. Each changes
    // one field but sets the whole mask, so it must see the other's latest value or it would undo
    // that motion.
    const auto sway = std::make_shared<Sway>();
    const auto apply = [wave, sway] {
        wave.setMask({.path = "image/ui/card/heart_mask2.png", .position = {sway->x, 0}, .rotation = sway->rotation});
    };
    // Puts the mask on at once, before either tween has delivered a value.
    apply();
    // A round trip takes twice `swayTime`, so that one crossing lasts `swayTime`.
    tween::value(wave, 0, 2, {.time = 2 * swayTime, .iterations = forever}, [sway, apply, swayX](double value) {
        sway->x = swayX * toAndFro(value);
        apply();
    });
    tween::value(wave, 0, 2, {.time = 2 * tiltTime, .iterations = forever}, [sway, apply](double value) {
        // 0 gives 4 degrees, 1 gives -4 and 2 gives 4 again.
        sway->rotation = 4 - 8 * toAndFro(value);
        apply();
    });
}

} // namespace

UnitAffection::Heart UnitAffection::makeHeart(Group parent, Point at, double swayX, double swayTime, double tiltTime,
                                              double shownScale) {
    Heart heart;
    heart.group = newGroup(parent).at(at);
    setImage(heart.group, "image/ui/card/heart_bg.png").withAlpha(0.85);
    heart.inside = newGroup(heart.group);
    // The heart starts empty; `setHeart` moves the mask to the real level later.
    placeMask(heart.inside, affectionMaskOffset(0));
    heart.liquid = newGroup(heart.inside).named("heartLiquid");
    setImage(heart.liquid, "image/ui/card/heart_gauge1.png");
    const Image wave = setImage(heart.liquid, "image/ui/card/heart_gauge2.png").at(0, -2);
    wave.setEffect(effect::wobble(1.5));
    swayMask(wave, swayX, swayTime, tiltTime);
    // Shown small, the figures would be too small to read: they grow towards their size at full scale.
    const double grown = std::min(1 / shownScale, 1.6);
    // At a shown scale of 0.5, 1 / 0.5 = 2 is capped to 1.6, so the figures appear at 0.8 of full
    // size; at 0.6 they reach 0.96. The offsets grow by the same factor to keep the figures apart.
    heart.level = newGroup(heart.group).at(0, -4 * grown).named("heartLevel");
    // Set before `drawLevel`, which reads it here and at later redraws.
    heart.digitScale = grown;
    drawLevel(heart, 1);
    heart.progress =
        newText(heart.group, "", {.size = 9 * grown, .color = white, .outline = outlineFull}).at(0, 10 * grown);
    return heart;
}

/// The level in the sprite digits, grown as the heart's figures are, centred on its place.
void UnitAffection::drawLevel(const Heart& heart, int level) {
    heart.level.removeChildren();
    const double grown = heart.digitScale;
    drawNumOld(heart.level, level, {.align = Align::Right, .prefix = "l_", .step = 9 * grown, .scale = 0.4 * grown});
    // The width is known only once the digits are drawn, so the shift by half of it comes last.
    heart.level.setX(-heart.level.width() / 2);
}

// Puts a heart at its final state at once, without a rise. A heart whose group is gone is skipped,
// since the window can be closed while a feed is still playing.
void UnitAffection::setHeart(const Heart& heart, double percent, int level) const {
    if (!heart.group.alive()) return;
    // A rise still running would move the mask again after it is placed below.
    heart.fill.cancel();
    // 40 percent is a rise of 105 * 40 / 100 = 42 units.
    placeMask(heart.inside, affectionMaskOffset(fullRise * percent / 100));
    heart.progress.setText(percentText(percent));
    drawLevel(heart, level);
}

void UnitAffection::buildHeart(Point at) {
    constexpr double heartScale = 0.5;
    heart_ = makeHeart(state_.mainGroup, at, 10, 2200, 4000, heartScale);
    heart_.group.setScale(heartScale);
    // The whole heart takes the press, whatever its liquid shows.
    const Shape catcher = newRect(heart_.group, 90, 90).filled(black).named("heart");
    // Almost transparent, so that the heart shows through. Being inside the scaled group, its 90
    // units measure 45 outside it.
    catcher.setAlpha(0.01);
    Push(catcher, [this] { openCandyWindow(); });
}

void UnitAffection::refresh() {
    Record unit = state_.selected;
    const int base = baseNoOfUnit(unit);
    const Record master = _getMaster("roles", base);
    heart_.group.setVisible(master["affection_flag"].is(1) && state_.showAffection);
    const double percent = affectionPercentOf(unit, _getMaster("affection_lvs"));
    // Kept on the record because `onFed` needs the share from before the feed as the start of its
    // rise.
    unit.set("affectionPercent", percent);
    // A unit without a stored level counts as level 1.
    setHeart(heart_, percent, unit["affection_level"].integer(1));
}

void UnitAffection::openCandyWindow() {
    // Clears whatever popup was open, so that the new window stands alone.
    state_.popUpGroup.removeChildren();
    const Popup popup = makePopupWindow({.height = 250, .closeMode = CloseMode::CornerButton});
    insertPopup(state_.popUpGroup, popup);
    window_ = popup;
    newText(popup, "親愛度", {.size = 14, .color = white, .outline = outlineFull}).at(0, -98);
    constexpr double windowHeartScale = 0.6;
    windowHeart_ = makeHeart(popup, {-100, -98}, 30, 4000, 3000, windowHeartScale);
    windowHeart_.group.setScale(windowHeartScale);
    const Record unit = state_.selected;
    setHeart(windowHeart_, affectionPercentOf(unit, _getMaster("affection_lvs")), unit["affection_level"].integer(1));

    const Record candy = USER_DATA()["items"][state_.candyNo];
    // Without an entry for the candy the player holds none.
    const double held = candy.isMap() ? candy["num"].number() : 0;
    const int usable = usableCandy(unit, _getMaster("affection_lvs"), held);
    const std::string icon = itemPicture(state_.candyNo);
    // Candies held but none usable means that the unit has reached its top level, and the button
    // says so. With no candies at all it keeps its usual word.
    use_ = makeGeneralButton(popup, "image/ui/button/generic_m2.png", held > 0 && usable <= 0 ? "Lv最大" : "使用する",
                             {.size = 12});
    use_.at(0, 98).named("useCandy");
    // Made after the button, because the picker is handed `use_`.
    picker_ = makeGaugeObject(popup, {0, -50}, usable,
                              {.textGroup = {{.title = "使用数", .icon = icon, .counter = "個"},
                                             {.title = "上昇値"},
                                             {.title = "所持数", .icon = icon, .counter = "個", .no = state_.candyNo}},
                               .button = use_});
    if (usable <= 0) use_.changeEffect();
    use_.onPress([this] {
        // Read at the press, since the player may have moved the picker after the window opened. A
        // count of zero asks nothing and sends nothing. The question and the request then share
        // this one count, whatever the picker does later.
        const int count = picker_.count();
        if (count <= 0) return;
        const std::string unitName = _getMaster("roles", state_.selected["no"])["name"].text();
        const std::string candyName = _getMaster("items", state_.candyNo)["name"].text("寵愛キャンディ");
        confirm(state_.owner, candyQuestion(unitName, candyName, count), [this, count] { useCandy(count); });
    });
}

void UnitAffection::useCandy(int count) {
    // The candy eaten and the affection gained are filed even when the unit scene has gone by the time the reply
    // comes.
    const auto file = [unit = state_.selected](const Reply& reply) {
        // A refused feed leaves the records as they were.
        if (!reply.ok()) return;
        // The scene's record of the unit and the account's, where they are not one.
        for (Record fed : {unit, USER_DATA()["partners"][unit["pid"].integer64()]}) {
            // The account may hold no record under this `pid`; there is then nothing to update.
            if (!fed.isMap()) continue;
            // A field that the reply leaves out keeps its stored value.
            if (reply["new_level"].present()) fed.set("affection_level", reply["new_level"]);
            if (reply["affection"].present()) fed.set("affection", reply["affection"]);
        }
        for (const Record& record : reply["new_items"].values())
            SetUserData(record);
        // Comes after the new item counts are filed, so that the menu is redrawn from them.
        makeGlobalMenuUpdate();
    };
    // `file` captures the unit and not this view, so it does not depend on the view being alive.
    // `onFed` takes the level from the unit's record and the candies left from `USER_DATA`, so the
    // filing has to come first.
    send(state_.owner, candyRequest(state_.selected["pid"], count).files(file), [this](const Reply& reply) {
        if (!reply.ok()) return makeNoticeWindow(reply.errorText());
        onFed(reply);
    });
}

void UnitAffection::onFed(const Reply& reply) {
    // Covers the popups for the 2000 ms of the rise. `arrive` removes it after a plain feed; after
    // a level gained it darkens to 0.5 and stays until the panel is confirmed.
    const Shape veil = newRect(state_.popUpGroup, screen::size().width * 3, screen::size().height * 3).filled(black);
    veil.setAlpha(0.01);
    touchOff(veil);
    sound().play("sound/gacha/gachaSE07.wav");
    double percent = reply["percent"].present() ? reply["percent"].number() * 100 : 0;
    if (reply["percent"].present() && percent <= 0) percent = 100;
    const bool levelled = reply["lv_up_num"].number() > 0;
    // The reply's `percent` is a fraction: 0.4 lifts the liquid to 105 * 0.4 = 42 units. A level
    // gained fills the heart to the top instead.
    const double rise = levelled ? fullRise : fullRise * reply["percent"].number();
    const Record unit = state_.selected;
    const double level = unit["affection_level"].number(1);
    const bool top = isTrue(reply["max_lv"]);
    // Runs when the rise has ended, so it holds the reply and the figures by value.
    const auto arrive = [this, veil, percent, rise, levelled, top, level, reply] {
        if (levelled) {
            sound().play("sound/document/se/se_skilllvup.wav");
            veil.setAlpha(0.5);
            openLevelUp(reply, veil);
        } else {
            veil.remove();
        }
        state_.selected.set("affectionPercent", percent);
        setHeart(heart_, percent, static_cast<int>(level));
        setHeart(windowHeart_, percent, static_cast<int>(level));
        // Below the top level a full heart starts the next level empty. The stored share returns
        // to 0 with it, or the next feed's rise would start from the old one. At the top level the
        // hearts keep `percent`.
        if (rise >= fullRise && !top) {
            setHeart(heart_, 0, static_cast<int>(level));
            setHeart(windowHeart_, 0, static_cast<int>(level));
            state_.selected.set("affectionPercent", 0);
        }
        if (top) {
            use_.changeEffect();
            setTouchFlag(use_, false);
        }
    };
    for (Heart* heart : {&heart_, &windowHeart_})
        if (heart->group.alive()) {
            const Group inside = heart->inside;
            // `arrive` has not run yet, so the record still holds the share from before the feed:
            // 20 percent starts the rise at 21 units.
            const double from = affectionMaskOffset(fullRise * state_.selected["affectionPercent"].number() / 100);
            // Kept in `fill` so that `setHeart` can cancel it.
            heart->fill = tween::value(inside, from, affectionMaskOffset(rise), {.time = 2000},
                                       [inside](double offset) { placeMask(inside, offset); });
        }
    // The same 2000 ms as the tween, so that the final state lands as the liquid arrives.
    after(state_.owner, 2000, arrive);
    const Record candy = USER_DATA()["items"][state_.candyNo];
    const double held = candy.isMap() ? candy["num"].number() : 0;
    // The reply proposes the next count, limited to the candies left: 8 proposed with 5 held gives
    // 5. At the top level it is 0.
    const int next = reply["use_num"].present() && !top ? reply["use_num"].integer() : 0;
    if (picker_.alive()) picker_.reset(static_cast<int>(std::min<double>(next, held)));
}

void UnitAffection::openLevelUp(const Reply& reply, Shape veil) {
    const Group panel = newGroup(state_.popUpGroup).at(screen::middle());
    const Image bg = setImage(panel, "image/ui/bag/gift_open_bg.png");
    // The image's own scale is read before it is flattened to a hundredth, as the panel unfolds
    // back to exactly that height.
    const double full = bg.yScale();
    bg.setYScale(full * 0.01);
    tween::to(bg, {.time = 200, .yScale = full});
    newText(panel, reply["lvUp_text"].text("親愛Lvアップ!"), {.size = 18, .color = white, .outline = outlineFull})
        .at(0, -80);
    newText(panel, "報酬", {.size = 12, .color = rgb(75, 229, 252)}).at(0, -50);
    const Image plate = setImage(panel, "image/ui/common/gray_bg.png").at(0, -10);
    plate.setScale(plate.xScale() * 0.4, plate.yScale() * 0.4);
    const Record reward = _getMaster("affection_lvs", Record(reply["new_level"].integer()))["reward"];
    // Only a flat reward gets an icon, with `reward[1]` as its number and `reward[2]` as its
    // count. Where `reward[1]` is itself a list, the plate stays bare.
    if (reward.isList() && !reward[1].isList()) newIcon(panel, reward[1], {0, -10}, reward[2].number());
    newText(panel, reply["reward_text"].text("※報酬は直接付与されます"), {.size = 9, .color = white}).at(0, 30);
    newText(panel, reply["open_text"].text(), {.size = 10, .color = rgb(255, 214, 80)}).at(0, 46);
    const int base = baseNoOfUnit(state_.selected);
    raiseBadges(state_.badges, base, reply.data());
    // Saved straight after the change, so that the raised badges outlast the scene.
    saveBadges(state_.badges);
    // The profile button may be gone or not built yet.
    if (state_.profileBadge.alive()) state_.profileBadge.setVisible(isTrue(reply["batch_flag"]));
    makeGeneralButton(panel, "image/ui/button/generic_m2.png", "確認", {.size = 12})
        .at(0, 80)
        .named("levelUpConfirm")
        .onPress([panel, veil] {
            panel.remove();
            veil.remove();
        });
}

} // namespace torva::old::growth
