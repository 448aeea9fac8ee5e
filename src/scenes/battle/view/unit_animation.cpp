/*
 * Steps a frame animation on a timer and reports its hits and its end through callbacks.
 * playUnitAnimation places the picture, starts the sound and attaches a Playback to the picture.
 * From there awaitStep and step lead to each other through a 20 ms tween until the frames run out;
 * end then removes the picture and calls onEnd. The battle is held by reference and must outlive
 * the playback.
 */
#include "scenes/battle/view/unit_animation.hpp"

#include "core/sound_player.hpp"
#include "platform/tween.hpp"
#include "scenes/battle/rules/display_rules.hpp"
#include "scenes/battle/view/battle_hold.hpp"
#include "toolkit/movieclip.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace torva::battle {
namespace {

constexpr double stepMs = 20;
constexpr int framesPerStep = 2;

class Playback {
public:
    Playback(Anim anim, const Battle& battle, UnitAnimation animation)
        : anim_(anim), battle_(battle), hitFrames_(fitHitFrames(std::move(animation.hitFrames), anim.totalFrames())),
          onHit_(std::move(animation.onHit)), onEnd_(std::move(animation.onEnd)) {}

    void awaitStep() {
        tween::to(anim_, {.time = stepMs, .tag = battleTag, .onComplete = [this] { step(); }});
    }

private:
    void step() {
        // The speed is read anew at each step, so a change takes hold in the middle of an effect:
        // level 2 advances 4 frames per step.
        for (int left = framesPerStep * battle_.speedLevel(); left > 0; --left) {
            if (frame_ >= anim_.totalFrames()) return end();
            // A hit fires as its frame is left, once for each time that frame is listed. The last
            // frame is never left, so hits can fire only on frames 1 to totalFrames() - 1.
            for (auto hits = std::ranges::count(hitFrames_, frame_); hits > 0; --hits)
                onHit_();
            anim_.stopAtFrame(++frame_);
        }
        awaitStep();
    }

    void end() {
        anim_.remove();
        onEnd_();
    }

    Anim anim_;
    const Battle& battle_;
    std::vector<int> hitFrames_;
    Action onHit_;
    Action onEnd_;
    int frame_ = 1;
};

/// Blows are drawn for the player's side and mirrored for the other.
double facingOf(const UnitAnimation& animation) {
    const Effect::Kind kind = animation.effect.kind;
    const bool directed = kind == Effect::Kind::Attack || kind == Effect::Kind::Damage;
    return directed && animation.side == Side::Enemy ? -1 : 1;
}

} // namespace

void playUnitAnimation(Group unit, const Battle& battle, UnitAnimation animation) {
    const Effect& effect = animation.effect;
    const Anim anim = newAnim(unit, fmt::format("image/document/battleEffect/{}/", effect.name));
    anim.at(animation.position).rotated(effect.rotation).withScale(-0.5 * facingOf(animation), 0.5).stopAtFrame(1);
    sound().play(fmt::format("sound/document/se/{}.mp3", effect.name));
    // `animation` is moved last, because `effect` refers into it.
    anim.attach<Playback>(anim, battle, std::move(animation)).awaitStep();
}

} // namespace torva::battle
