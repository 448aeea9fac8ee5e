/*
 * Plays the filling of a character's next star as a chain of animations, each step started by the
 * completion of the one before. The stars pop in, the glow pulses, a new star falls onto its empty
 * slot, and the picture regains its colours before a tap can close the effect. The run is attached
 * to its root group and goes with it.
 */
#include "core/sound_player.hpp"
#include "scenes/common/effects/celebration.hpp"
#include "scenes/common/effects/growth_effects.hpp"

#include <algorithm>

namespace torva {
namespace {

using namespace celebration;

class BreakUp : Celebration {
public:
    BreakUp(Group root, const Record& chara, Action onEnd)
        : Celebration(root, "image/ui/bg/BG_16.png", std::move(onEnd)), glow_(newCharaArt(root, chara, 1)),
          art_(newCharaArt(root, chara)), level_(std::clamp(chara["break_level"].integer(1), 1, slots)),
          newStar_(newStar(root, filledStar, level_, slots)) {
        reveal([this] { showSlots(); });
    }

private:
    static constexpr int slots = 5;
    static constexpr const char* filledStar = "image/ui/icon_star_2.png";

    void showSlots() {
        sound().play(chargeSound);
        // At level 3, places 1 and 2 are filled, 3 is remembered as the slot to fill, and 4 and 5
        // stay plain. Only the last star carries the callback, so the surge starts once.
        for (int place = 1; place <= slots; ++place) {
            const Image star = newStar(root_, place < level_ ? filledStar : plainStar, place, slots);
            if (place == level_) emptySlot_ = star;
            popStar(star, place, place == slots ? Action([this] { surge(); }) : Action());
        }
        whiten(art_, 800);
    }

    void surge() {
        sound().play(surgeSound);
        pulse(glow_.withAlpha(0.2), 1.05, {.time = 600, .iterations = 2, .onComplete = [this] { dropNewStar(); }});
    }

    void dropNewStar() {
        // The star drops for 700 ms but takes 900 to lose its whiteness, so the celebration begins
        // while it still shines.
        tween::to(newStar_.withEffect(effect::brightness(1)), {.time = 900, .effect = 0});
        arrive(newStar_, 2.8, {.time = 700, .onComplete = [this] { celebrate(); }});
    }

    void celebrate() {
        sound().play(fanfareSound);
        tween::to(emptySlot_, {.time = 400, .scale = 2.2 * starScale, .alpha = 0});
        tween::to(art_, {.time = 500, .effect = 0, .onComplete = [this] { finish(); }});
        flareIntoHalo(glow_, 1.15, 500);
        bounce(root_);
        showSparkles();
        showTitle("image/ui/breakup_text.png");
    }

    const Image glow_;
    const Image art_;
    // Must stay declared before `newStar_`, whose initializer reads it.
    const int level_;
    const Image newStar_;
    Image emptySlot_;
};

} // namespace

void breakUpEffect(Owner owner, const Record& chara, Action onEnd) {
    const Group root = celebration::newRoot();
    root.attach<BreakUp>(root, chara, owner.bind(std::move(onEnd)));
}

} // namespace torva
