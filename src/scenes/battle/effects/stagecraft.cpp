/*
 * Provides the shared parts of battle effects: placed art, black dims and bands, light streaks,
 * and the closing step that removes an effect before it calls back.
 */
#include "scenes/battle/effects/stagecraft.hpp"

#include "toolkit/particle.hpp"

#include <fmt/format.h>

namespace torva::battle {

Placement Placement::of(const Record& list) {
    return of(list, {});
}

// Members fall back one by one: a list [40] over a fallback of (10, 20) at 0.5 gives (40, 20) at
// 0.5.
Placement Placement::of(const Record& list, Placement fallback) {
    return {{list[1].number(fallback.position.x), list[2].number(fallback.position.y)}, list[3].number(fallback.scale)};
}

Image newPlacedArt(Group parent, std::string_view path, Placement placement) {
    return setImage(parent, path).at(placement.position).withScale(placement.scale);
}

// 12 gives "image/document/monster/mns_12.png".
std::string monsterArtPath(const Record& imageNo) {
    return fmt::format("image/document/{}{}.png", imageNo.asNumber() ? "monster/mns_" : "chara/", imageNo.text());
}

std::string backgroundPath(std::string_view name) {
    return fmt::format("image/document/bg/{}.png", name);
}

Shape newDim(Group parent, double opacity) {
    return newBand(parent, screen::height, opacity);
}

Shape newBand(Group parent, double height, double opacity) {
    return newRect(parent, screen::width, height).filled(black.withAlpha(opacity));
}

// Overwrites the motion's `xScale`, while its time, delay and callback stay the caller's.
void spread(Node band, Motion motion) {
    band.setXScale(0.01);
    motion.xScale = 1;
    tween::to(band, std::move(motion));
}

Group addStreaks(Group parent, const StreakStyle& style) {
    const Emitter streaks = newParticle(parent, "image/effect/cutin/cutin.json", "image/effect/cutin/cutin.png",
                                        {.emitterParams = style.emitterParams});
    // This only fades the streaks; they remain in the parent until something removes them.
    tween::to(streaks.scaledBy(style.scale), {.time = style.fadeMs, .alpha = 0});
    return streaks;
}

void endWith(Group effect, Motion motion, Action onEnd) {
    // Replaces an `onComplete` already in the motion, so whatever must follow belongs in `onEnd`.
    motion.onComplete = [effect, onEnd = std::move(onEnd)] {
        effect.remove();
        if (onEnd) onEnd();
    };
    tween::to(effect, std::move(motion));
}

} // namespace torva::battle
