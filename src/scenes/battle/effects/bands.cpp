/*
 * Draws the banners for turns, waves, stage events and sudden death. They share one pattern: build
 * a group, animate it in, and hand the closing step to the animation or typing that finishes last.
 * That closing step goes through endWith, which receives the caller's callback where there is one.
 * Closures hold copies of the group, tag and callback, because they run after the function has
 * returned.
 */
#include "scenes/battle/effects/bands.hpp"

#include "core/layers.hpp"
#include "core/sound_player.hpp"
#include "scenes/battle/effects/cut_in.hpp"
#include "scenes/battle/effects/stagecraft.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"
#include "toolkit/typewriter.hpp"

#include <fmt/format.h>

namespace torva::battle {

Group battleTurnEffect(Group parent, int turnNo, int limit, const Pace& pace, Action onEnd) {
    static constexpr double sliver = 0.01;
    const Group root = newGroup(parent).at(screen::center).withAlpha(0.9).withScale(1, sliver);
    const std::string label = limit > 0 ? fmt::format("turn {}/{}", turnNo, limit) : fmt::format("turn {}", turnNo);
    // The text is made first because the band takes its height; toBack then puts the band behind
    // it.
    newBand(root, newText(root, label, {.size = 22, .color = white}).height()).toBack();
    const Action close = [root, pace, onEnd = std::move(onEnd)] {
        // At speed 1 the band takes 100 ms to open, stays 800 and closes in 200, 1100 ms in all;
        // at speed 2 that is 550. The decimal literals keep the division from cutting off
        // fractions.
        endWith(root, {.time = 200.0 / pace.speed, .delay = 800.0 / pace.speed, .yScale = sliver, .tag = pace.tag},
                onEnd);
    };
    tween::to(root, {.time = 100.0 / pace.speed, .yScale = 1, .tag = pace.tag, .onComplete = close});
    return root;
}

Group waveChangeEffect(int waveNo, const Pace& pace, Action onEnd) {
    constexpr double textY = -30;
    // As a double the speed keeps fractions: 200 / 3 gives 66.7 ms, where the integers would give
    // 66.
    const double speed = pace.speed;
    const Group root = newGroup(layers().now_front).at(screen::center);
    newBlocker(root);
    const Group picture = newGroup(root);
    setImage(picture, "image/ui/gacha_bg2.png").withAlpha(0.7);
    sound().play("sound/document/se/textse.mp3");
    tween::from(picture, {.time = 200 / speed, .alpha = 0});

    // This group is created ahead of the text so that the plate lies beneath it, though the plate
    // can only be sized once the text has been measured.
    const Group behindText = newGroup(picture).at(0, textY);
    const TypewriterStyle style{.size = 28, .speed = speed, .textType = Placeholders::Letters, .animTag = pace.tag};
    const Typewriter text = textEffect(picture, fmt::format("wave {}", waveNo), style).at(0, textY).centeredOn(0);
    const Action close = [root, speed, tag = pace.tag, onEnd = std::move(onEnd)] {
        endWith(root, {.time = 100 / speed, .delay = 500 / speed, .alpha = 0, .tag = tag}, onEnd);
    };
    // The plate grows for as long as the text takes to type, so its end is also the moment to
    // start closing. It is 30 wider than the text.
    spread(newRect(behindText, text.textSize().width + 30, text.textSize().height).filled(black.withAlpha(0.5)),
           {.time = text.transitionTime() / speed, .tag = pace.tag, .onComplete = close});
    return root;
}

Group stageEffectAnim(const Record& event, Action onEnd) {
    if (event.absent()) return {};
    const std::string serif = event["serif"].text();
    // An event with a picture position becomes a cut-in, and the closing and the callback are left
    // to that effect.
    if (!event["image_pos"].empty())
        return skillCutInEffect({.imageNo = event["image"], .skillPos = event["image_pos"]}, CutInSide::StageEffect,
                                serif, {}, std::move(onEnd));
    const Group root = newGroup(stage()).at(screen::center);
    newBlocker(root);
    spread(newBand(root, 30), {.time = 300});
    // Closing waits for the last letter, then takes 300 ms of rest and 200 of fading.
    textEffect(root, serif, {.size = 15, .speed = 2}, [root, onEnd = std::move(onEnd)] {
        endWith(root, {.time = 200, .delay = 300, .alpha = 0}, onEnd);
    }).centeredOn(0);
    return root;
}

void showSuddenDeathBanner(Group parent, int percent, const std::string& tag) {
    const Group banner = newGroup(parent).at(screen::centerX, 20);
    setImage(banner, "image/ui/tab_battle.png").scaledBy(0.7);
    newText(banner, fmt::format("サドンデス{}%", percent), {.size = 13, .color = white});
    // The banner fades in for 300 ms, rests for 500 and fades out for 300; nobody is called back.
    const Action close = [banner, tag] { endWith(banner, {.time = 300, .delay = 500, .alpha = 0, .tag = tag}, {}); };
    tween::from(banner, {.time = 300, .alpha = 0, .tag = tag, .onComplete = close});
}

} // namespace torva::battle
