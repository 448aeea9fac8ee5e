/*
 * Draws a unit's picture and animates it by tweens on nested parts: body_ fades, sinks and shakes,
 * charaButton_ carries the offset of the row, and image_ takes tint, exposure and flicker. Tweens
 * with battleTag stop while the battle is held; a boss's fall goes without the tag, since it holds
 * the battle itself. The tweens that make a unit fall are kept in falling_, so that rise can
 * cancel them. The unit is held by reference and read at each call.
 */
#include "scenes/battle/view/unit_figure.hpp"

#include "core/layers.hpp"
#include "core/sound_player.hpp"
#include "core/units.hpp"
#include "scenes/battle/effects/stagecraft.hpp"

namespace torva::battle {
namespace {

constexpr Placement defaultPlacement{{-15, 80}, 0.25};
constexpr Color red{1, 0, 0};
constexpr Color blue{0, 0, 1};
constexpr double tintMs = 500;

Point offsetOf(Row row) {
    return row == Row::Front ? Point{-7, -7} : Point{3, 5};
}

/// Up to full exposure and back, that many times.
Motion exposurePulses(double ms, int count, Action onComplete) {
    return {.time = ms,
            .effect = 1,
            .easing = Easing::ContinuousLoop,
            .iterations = count,
            .onComplete = std::move(onComplete)};
}

} // namespace

// home_ remembers where the body stood at first. sink measures from it and rise returns to it, so
// a fall that is cut short leaves no lasting offset.
UnitFigure::UnitFigure(Group body, const Unit& unit)
    : body_(body), unit_(unit), home_(body.position()), charaButton_(newGroup(body).at(offsetOf(unit.row))) {
    addPicture();
    if (unit.death) body_.setAlpha(0);
}

void UnitFigure::addPicture() {
    const UnitLook& look = unit_.look;
    const bool isPlayer = unit_.side == Side::Player;
    setImage(charaButton_, "image/ui/status_formation4.png").shown(isPlayer);
    const Group window = newGroup(charaButton_);
    if (isPlayer) window.setMask({.path = "image/ui/status_formation_mask.png", .xScale = 0.5, .yScale = 0.5});
    if (look.isCharacter) {
        const Record chara = Record::map({{"no", unit_.no}, {"avatar_no", look.avatarNo}});
        const Record placement = portraitMaster(chara)[isPlayer ? "team_pos" : "battle_pos"];
        image_ = newPlacedArt(window, portraitPath(chara), Placement::of(placement, defaultPlacement));
        // Rivals face the other way.
        if (!isPlayer) charaButton_.setXScale(-1);
    } else {
        image_ = newPlacedArt(window, monsterArtPath(look.imageNo), Placement::of(look.maskPos, defaultPlacement));
    }
    // flash drives `.effect`, which means exposure only while this effect is set; enter swaps in
    // another and has to put this one back.
    image_.setEffect(effect::exposure());
}

Point UnitFigure::effectPosition() const {
    return unit_.side == Side::Player ? Point{} : image_.position();
}

// The picture has its exposure effect back at 300 ms and `done` follows at 400 ms, so a flash
// started from `done` works on the right effect.
void UnitFigure::enter(Done done) const {
    const Action whole = [image = image_] { image.setEffect(effect::exposure()); };
    image_.setEffect(effect::dissolve());
    tween::from(image_, {.time = 300, .effect = 0, .fill = blue, .tag = battleTag, .onComplete = whole});
    tween::from(body_, {.time = 400, .alpha = 0, .tag = battleTag, .onComplete = std::move(done)});
}

void UnitFigure::flash(double ms, Done done) const {
    Motion pulses = exposurePulses(ms, 2, std::move(done));
    pulses.tag = battleTag;
    tween::to(image_, std::move(pulses));
}

void UnitFigure::flicker() {
    // Hits can follow each other quickly. Without the cancel and the alpha of 1, a new loop would
    // start from a half-faded picture and swing back to that value.
    flicker_.cancel();
    flicker_ =
        tween::to(image_.withAlpha(1),
                  {.time = 100, .alpha = 0, .easing = Easing::ContinuousLoop, .iterations = 2, .tag = battleTag});
}

// The unit's row must have changed before this call. Without animation, `done` runs before the
// method returns.
void UnitFigure::moveToRow(bool animated, Done done) const {
    const Point place = offsetOf(unit_.row);
    if (animated) {
        tween::to(charaButton_, {.time = 100, .x = place.x, .y = place.y, .tag = battleTag, .onComplete = done});
    } else {
        charaButton_.setPosition(place);
        done();
    }
}

void UnitFigure::fall(BattleHold& hold) {
    if (unit_.side == Side::Player)
        falling_ = {tween::to(image_, {.time = tintMs, .fill = grey(0.2), .tag = battleTag})};
    else if (unit_.boss)
        fallAsBoss(hold);
    else
        sink(800, 3, battleTag);
}

void UnitFigure::fallAsBoss(BattleHold& hold) {
    constexpr double pulseMs = 200;
    // The hold would freeze the flicker of the last hit, and the boss with it, half seen.
    flicker_.cancel();
    image_.withAlpha(1).toFront();
    frozenScreen_.remove();
    frozenScreen_ = captureScreen(layers().now_front).at(screen::center).withEffect(effect::exposure());
    hold.keepWhile(frozenScreen_);
    // The battle is held for as long as the captured screen exists. The collapse therefore only
    // hides it, and it is removed when the boss has sunk.
    const Action collapse = [this] {
        frozenScreen_.setAlpha(0);
        sink(1500, 5, {}, [this] { frozenScreen_.remove(); });
    };
    // One pulse, a pause of 200 ms, three more pulses, then the collapse. None of them carries
    // battleTag: the hold begun above would stop them, and the step that ends the hold would not
    // come.
    tween::to(frozenScreen_, exposurePulses(pulseMs, 1, [this, collapse] {
                  Motion more = exposurePulses(pulseMs, 3, collapse);
                  more.delay = pulseMs;
                  tween::to(frozenScreen_, std::move(more));
              }));
}

void UnitFigure::sink(double ms, int shakes, const std::string& tag, Action onGone) {
    sound().play("sound/document/se/door-kick1.mp3");
    // Three tweens, because their timing differs: the tint and the sinking by 10 with its fade
    // last `ms`, while the shake loops on its own 100 ms.
    falling_ = {
        tween::to(image_, {.time = ms, .fill = red, .tag = tag}),
        tween::to(body_, {.time = ms, .y = home_.y + 10, .alpha = 0, .tag = tag, .onComplete = std::move(onGone)}),
        tween::to(body_,
                  {.time = 100, .x = home_.x + 3, .easing = Easing::ContinuousLoop, .iterations = shakes, .tag = tag})};
}

void UnitFigure::rise(Done done) {
    for (const Tween& part : falling_)
        part.cancel();
    // This also ends the hold if a boss's fall is cut short before it removes the screen itself.
    frozenScreen_.remove();
    body_.at(home_).setAlpha(1);
    tween::to(image_, {.time = tintMs, .fill = white, .tag = battleTag, .onComplete = std::move(done)});
}

} // namespace torva::battle
