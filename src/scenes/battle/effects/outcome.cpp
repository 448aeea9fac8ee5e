/*
 * Plays the outcome word over a fading-in dim by stepping its frames with a tween, then fades the
 * whole group away and calls back. Blocker, dim and word share one root, so they leave together.
 */
#include "scenes/battle/effects/outcome.hpp"

#include "core/layers.hpp"
#include "core/sound_player.hpp"
#include "scenes/battle/effects/stagecraft.hpp"
#include "toolkit/press.hpp"

#include <algorithm>

namespace torva::battle {

Anim battleResultEffect(bool won, Action onEnd) {
    const Group root = newGroup(layers().now_front).at(screen::center);
    newBlocker(root);
    tween::from(newDim(root), {.time = 200, .alpha = 0});
    const Anim word = newAnim(root, won ? "image/effect/win/" : "image/effect/lose/").withScale(0.5);
    word.stopAtFrame(1);
    sound().play(won ? "sound/document/se/win_1.mp3" : "sound/document/se/lose_1.mp3");

    // Stepped by a tween of its own, so that stopping all frame animations cannot leave the battle waiting.
    const int lastFrame = std::max(word.totalFrames(), 1);
    const Action close = [root, onEnd = std::move(onEnd)] {
        endWith(root, {.time = 100, .delay = 200, .alpha = 0}, onEnd);
    };
    // With 31 frames the value runs from 1 to 31 in 30 frame times; with one frame or none the
    // time is 0.
    tween::value(root, 1, lastFrame, {.time = (lastFrame - 1) * screen::frameMs, .onComplete = close},
                 [word](double frame) { word.stopAtFrame(static_cast<int>(std::lround(frame))); });
    return word;
}

} // namespace torva::battle
