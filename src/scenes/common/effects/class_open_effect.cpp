/*
 * Plays the stage for a newly opened class as a chain of steps, where the completion callback of
 * one tween starts the next step: `charge`, `transform`, `changeIcon`, `celebrate` and at last
 * `finish`. The constructor builds the pictures the steps need, hidden or transparent except for
 * the former art, so the steps mostly animate what already stands there. The callbacks capture
 * `this`, which works because the object is attached to the root group that carries the pictures.
 */
#include "core/sound_player.hpp"
#include "scenes/common/effects/celebration.hpp"
#include "scenes/common/effects/growth_effects.hpp"

#include <algorithm>
#include <array>

namespace torva {
namespace {

using namespace celebration;

/// By class and gender. A class beyond the table stands as its last.
ArtPlacement placementOf(int classNo, int gender) {
    constexpr std::array<std::array<double, 2>, 10> heights{{
        {56, 60},
        {56, 60},
        {56, 60},
        {56, 60},
        {56, 60},
        {52, 56},
        {52, 56},
        {52, 56},
        {52, 56},
        {52, 56},
    }};
    // The clamp keeps the row inside the table: class 0 reads row 0, class 12 reads row 9. Class 6
    // with gender 2 reads row 5, column 1, and so stands at 56.
    return {{0, heights[std::clamp<int>(classNo, 1, heights.size()) - 1][gender == 2 ? 1 : 0]}, 0.6};
}

Image newJobIcon(Group parent, int classNo) {
    return setImage(parent, "image/ui/icon_job_" + std::to_string(classNo) + ".png")
        .at(0, 100)
        .withScale(0.65)
        .hidden();
}

class ClassOpen : Celebration {
public:
    ClassOpen(Group root, const ClassOpening& opening, Action onEnd)
        : Celebration(root, "image/ui/bg/BG_16.png", std::move(onEnd)) {
        formerArt_ = newArt(root, opening.formerClass, placementOf(opening.formerClass, opening.gender));
        // The new art and its glow share a group, so that `bounce` in `celebrate` moves both
        // together.
        newClass_ = newGroup(root);
        const ArtPlacement placement = placementOf(opening.newClass, opening.gender);
        // Both copies start fully white as well as transparent. The former art is whitened before
        // the change, so one white figure turns into another; the colours return in `celebrate`.
        glow_ = newArt(newClass_, opening.newClass, placement, 1).withAlpha(0);
        art_ = newArt(newClass_, opening.newClass, placement, 1).withAlpha(0);
        formerIcon_ = newJobIcon(root, opening.formerIconClass);
        newIcon_ = newJobIcon(root, opening.newClass);
        reveal([this] { charge(); });
    }

private:
    void charge() {
        sound().play(chargeSound);
        // The icon's arrival and the whitening both take 500 ms, so `transform` begins when the
        // former art has turned white.
        arrive(formerIcon_, 2, {.time = 500, .onComplete = [this] { transform(); }});
        whiten(formerArt_, 500);
    }

    void transform() {
        sound().play(surgeSound);
        // This pulse carries the chain to `changeIcon`; the tweens below merely run beside it.
        pulse(glow_, 1.08, {.time = 800, .iterations = 2, .onComplete = [this] { changeIcon(); }});
        pulse(formerIcon_, 1.05, {.time = 700, .iterations = 2});
        tween::to(glow_, {.time = 300, .alpha = 0.2});
        tween::to(art_, {.time = 300, .alpha = 1});
        // The new art is opaque after 300 ms, while the former one fades from 200 to 700 ms. The
        // overlap keeps the figure from vanishing in between.
        tween::to(formerArt_, {.time = 500, .delay = 200, .alpha = 0});
    }

    void changeIcon() {
        tween::to(formerIcon_, {.time = 400, .alpha = 0});
        // The icon was built hidden, so it must be shown at alpha 0 before it can fade in. With
        // its delay it ends at 400 ms, together with the former icon's fade, and grows from 0.65
        // to 1 before `celebrate` settles it at 0.8.
        tween::to(newIcon_.shown(true).withAlpha(0),
                  {.time = 100, .delay = 300, .scale = 1, .alpha = 1, .onComplete = [this] { celebrate(); }});
    }

    void celebrate() {
        sound().play(fanfareSound);
        tween::to(newIcon_, {.time = 100, .scale = 0.8});
        // Closing waits for this tween, so a tap counts once the art has its colours back.
        tween::to(art_, {.time = 500, .effect = 0, .onComplete = [this] { finish(); }});
        flareIntoHalo(glow_, 1.3, 200);
        bounce(background_);
        bounce(newClass_);
        showSparkles();
    }

    Image formerArt_;
    Group newClass_;
    Image glow_;
    Image art_;
    Image formerIcon_;
    Image newIcon_;
};

} // namespace

Group classOpenEffect(Owner owner, const ClassOpening& opening, Action onEnd) {
    const Group root = celebration::newRoot();
    root.attach<ClassOpen>(root, opening, owner.bind(std::move(onEnd)));
    return root;
}

} // namespace torva
