/*
 * Holds the steps that full-screen effects are composed of: a base class for the common frame and
 * free functions for single motions. Motions work relative to the scale a picture already has, and
 * are chained through the actions passed to them. A blocker on the root swallows taps until
 * `finish` lays another on top, which closes the effect.
 */
#include "scenes/common/effects/celebration.hpp"

#include "core/game_state.hpp"
#include "scenes/common/rewards/presentation.hpp"
#include "toolkit/press.hpp"

namespace torva {

Celebration::Celebration(Group root, std::string_view background, Action onEnd)
    : root_(root), background_(setImage(root, background)), sparkles_(celebration::newSparkles(root)),
      onEnd_(std::move(onEnd)) {}

// The black sheet hides only what was added before it, so call this once the pictures are in
// place.
void Celebration::reveal(Action next) const {
    tween::fadeOutAndRemove(newRect(root_, screen::width, screen::height).filled(black), 300, std::move(next));
}

void Celebration::showSparkles() const {
    tween::to(sparkles_, {.time = 200, .alpha = 1});
}

void Celebration::showTitle(std::string_view path, Action next) const {
    celebration::arrive(setImage(root_, path).at(0, 105), 2, {.time = 200, .onComplete = std::move(next)});
}

void Celebration::finish() const {
    celebration::closeOnTap(root_, newBlocker(root_), onEnd_);
}

namespace celebration {

Group newRoot() {
    const Group root = newGroup(stage()).at(screen::center);
    newBlocker(root);
    tween::protect(root);
    return root;
}

Node newSparkles(Group parent) {
    return newFolderParticle(parent, "gahcaresult4").withScale(2, 1).withAlpha(0);
}

void closeOnTap(Group group, Node target, Action onEnd) {
    onTapped(target, [group, onEnd = std::move(onEnd)] {
        group.remove();
        onEnd();
    });
}

Image newArt(Group parent, const Record& charaNo, const ArtPlacement& placement, double whiteness) {
    return placement.draw(parent, "image/document/chara/chr_" + charaNo.text() + ".png")
        .withEffect(effect::brightness(whiteness));
}

Image newCharaArt(Group parent, const Record& chara, double whiteness) {
    const Record no = chara["no"].orElse(355);
    return newArt(parent, no, ArtPlacement::from(_getMaster("chara_master", no)["enhance_pos"]), whiteness);
}

Image newStar(Group parent, std::string_view path, int place, int places) {
    // Centred on the row: five places stand at -80, -40, 0, 40 and 80. Dividing by 2.0 keeps the
    // half that an even count needs.
    return setImage(parent, path).at(40 * (place - (places + 1) / 2.0), 50).withScale(starScale).hidden();
}

// Animates from the altered state to the present one, so the target must already have its final
// scale and opacity: a factor of 2.8 shrinks it into place, 0.1 grows it.
void arrive(Node target, double factor, Motion motion) {
    motion.scale = target.xScale() * factor;
    motion.alpha = 0;
    target.setVisible(true);
    tween::from(target, std::move(motion));
}

void popStar(Node star, int place, Action next) {
    arrive(star, 0.1, {.time = 300, .delay = 200.0 + 50 * place, .onComplete = std::move(next)});
}

void whiten(Image art, double time, Action next) {
    tween::to(art, {.time = time, .delay = 200, .effect = 1, .onComplete = std::move(next)});
}

// The looping easing returns to the start within each iteration, so the target ends at the scale
// it began with.
void pulse(Node target, double factor, Motion motion) {
    motion.scale = target.xScale() * factor;
    motion.easing = Easing::ContinuousLoop;
    tween::to(target, std::move(motion));
}

void bounce(Node target) {
    const double rest = target.xScale();
    const auto settle = [target, rest] { tween::to(target, {.time = 200, .scale = rest}); };
    tween::to(target, {.time = 200, .scale = rest * 1.08, .easing = Easing::OutBounce, .onComplete = settle});
}

// By the easing of `pulse` the glow's opacity climbs to 0.2 and falls back to 0; only then does
// `stay` show it in full as a blurred halo.
void flareIntoHalo(Image glow, double factor, double time) {
    const auto stay = [glow] { glow.withAlpha(1).withEffect(effect::zoomBlur(0.1)); };
    pulse(glow.withAlpha(0), factor, {.time = time, .alpha = 0.2, .onComplete = stay});
}

} // namespace celebration
} // namespace torva
