/*
 * Holds what both opening sequences draw and time alike: the icons of a drop, the conversion
 * smoke, and the stage on which a box shakes, bursts and fades. The box's animation is started
 * whole in the stage's constructor as overlapping delayed tweens, so a sequence only has to line
 * its own steps up with the stage's time constants. The buttons stay without effect until the
 * sequence calls `makeReady`; a press then removes the stage and reports the chosen exit.
 */
#include "scenes/common/rewards/box_stage.hpp"

#include "core/layers.hpp"
#include "core/sound_player.hpp"
#include "core/text_table.hpp"
#include "platform/tween.hpp"
#include "scenes/common/rewards/presentation.hpp"
#include "toolkit/button.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

constexpr int finishText = 5009;
constexpr int againText = 5010;
constexpr int convertedText = 5015;
constexpr Easing smooth = Easing::InOutQuad;

// `flight` and `settle` are distances added to the ray's place, while `turn` is the rotation that
// it ends at.
struct Ray {
    double x, scale;
    Point flight;
    double settle, turn;
};
constexpr Ray rays[] = {{-5, 0.35, {-90, -90}, 10, -80},
                        {-2, 0.2, {-65, -130}, 5, -80},
                        {0, 0.1, {-35, -150}, 0, -80},
                        {2, 0.25, {70, -150}, 0, 80},
                        {5, 0.35, {90, -90}, 10, 80}};

// `drift` is a place within the smoke's group, not a distance.
struct Puff {
    double scale;
    Point drift;
    double driftTime, spin;
};
constexpr Puff puffs[] = {{0.12, {-13, -13}, 2000, 180},
                          {0.12, {13, 13}, 1500, 250},
                          {0.09, {10, -10}, 100, 180},
                          {0.09, {-10, 10}, 1500, 120}};

} // namespace

// `row_` has to stay declared before `look_`: members are initialised in that order, and `kind()`
// reads the row.
BoxDrop::BoxDrop(Record row) : row_(std::move(row)), look_(rewardLook(kind(), row_["itemNo"])) {}

Icon BoxDrop::addIcon(Group parent, bool counted) const {
    return newIcon(parent, look_.no, look_.icon,
                   {.record = row_["itemInfo"].orElse(look_.master),
                    .count = counted ? row_["num"].number() : 0,
                    .showInfo = true});
}

// Meant for a converted drop, whose row carries the duplicate fields. `duplicateType` must hold
// the number of an `IconKind`, as it is cast directly.
Icon BoxDrop::addConvertedIcon(Group parent) const {
    return newIcon(parent, row_["duplicateNo"], static_cast<IconKind>(row_["duplicateType"].integer()),
                   {.record = row_["duplicateInfo"], .count = row_["duplicateNum"].number(), .showInfo = true});
}

void addConversionNote(Group parent, Point position, double width) {
    newText(parent, getTextData(convertedText), {.size = 8, .outline = outlineFull}).at(position).fitWidth(width);
}

// The puffs wait for 600. The group fades in until 1100 and out from 1200 to 2200, so the two
// fades never overlap.
void playConversionSmoke(Group parent, Point position) {
    constexpr double wait = 600;
    const Group smoke = newGroup(parent).at(position).withAlpha(0);
    for (const Puff& puff : puffs) {
        const Image image = setImage(smoke, "image/ui/Craft_smoke.png").withScale(puff.scale);
        tween::to(
            image,
            {.time = puff.driftTime, .delay = wait, .x = puff.drift.x, .y = puff.drift.y, .easing = Easing::OutBack});
        tween::to(image, {.time = 1500, .delay = wait, .rotation = puff.spin, .easing = Easing::OutBack});
    }
    tween::to(smoke, {.time = 500, .delay = wait, .alpha = 1, .easing = smooth});
    tween::to(smoke, {.time = 1000, .delay = 2 * wait, .alpha = 0, .easing = smooth});
}

Group BoxStage::newLayer() {
    // On the layer of the windows, so that the popup of a drop opens above it.
    return newGroup(layers().now_front).at(screen::center);
}

BoxStage::BoxStage(Group root, const BoxOpening& opening, OnBoxExit onExit)
    : root_(root), boxNo_(opening.boxNo), left_(opening.left), onExit_(std::move(onExit)) {
    newBlocker(root_);
    setImage(root_, "image/document/bg/BG_13.png");
    veil_ = newRect(root_, 2 * screen::width, 2 * screen::height).filled(black).withAlpha(0.7);
    addBox();
    sound().play("sound/document/se/se_box.mp3");
    // The background is left out, so it is what remains behind the drops once veil and box are
    // gone.
    for (const Node fading : {Node(veil_), Node(box_)})
        tween::to(fading, {.time = fadeDuration, .delay = fadeTime, .alpha = 0, .easing = smooth});
}

Image BoxStage::addPart(std::string_view part) {
    // Box 3 tries image/document/box/box1_3.png for the part "box1" and falls back to
    // image/ui/box1.png. This is decided for each part, so a box may have only some pictures of
    // its own.
    const std::string own = fmt::format("image/document/box/{}_{}.png", part, boxNo_);
    return setImage(box_, setImageCheck(own) ? own : fmt::format("image/ui/{}.png", part));
}

void BoxStage::addBox() {
    // The parts are added from back to front: the glow and the rays come between the box and its
    // lid, so they seem to burst from inside.
    box_ = newGroup(root_).at(0, 60).withScale(0.5);
    addPart("box1").anchored(anchor::bottom);
    const Image glow = addPart("boxlight1").anchored(anchor::bottom).at(-3, -110).withAlpha(0);
    addRays();
    const Image lid = addPart("box2").at(0, -130);
    const Image ribbon = addPart("boxribbon").at(0, -110);

    // Shakes until 200, when the squash below sets in; the two change different properties of the
    // same group.
    playInTurn(box_,
               {{.time = 50, .delay = 50, .rotation = 8}, {.time = 50, .rotation = -8}, {.time = 50, .rotation = 0}},
               smooth);
    // The box stands at a scale of 0.5: it is pressed to 0.4 by 600, stretches to 0.6 by 750 and
    // is back at 0.5 by 900. The lid leaves at 700, in the middle of the stretch.
    playInTurn(box_,
               {{.time = 400, .delay = 200, .yScale = 0.4}, {.time = 150, .yScale = 0.6}, {.time = 150, .yScale = 0.5}},
               smooth);
    tween::to(ribbon, {.time = 200, .delay = 600, .alpha = 0, .easing = smooth});
    tween::to(glow, {.time = 200, .delay = 750, .scale = 0.6, .alpha = 1, .easing = smooth});
    const Tween flight =
        tween::by(lid, {.time = 300, .delay = lidTime, .y = -130, .rotation = -10, .easing = Easing::OutQuart});
    // The flight would last until 1000. It is cancelled at 830, as otherwise both tweens would
    // move the lid's height at the same time.
    tween::by(lid, {.time = 300, .delay = 830, .y = 25, .easing = smooth, .onStart = [flight] { flight.cancel(); }});
    tween::to(lid, {.time = 300, .delay = 830, .rotation = -3, .alpha = 0, .easing = smooth});
}

void BoxStage::addRays() {
    for (const Ray& ray : rays) {
        const Image image = addPart("boxlight2").at(ray.x, -120).withScale(ray.scale);
        tween::by(image, {.time = 500, .delay = lidTime, .x = ray.flight.x, .easing = smooth});
        tween::to(image, {.time = 600, .delay = lidTime, .rotation = ray.turn, .easing = smooth});
        // The rise is a tween apart from the sideways flight, so that cancelling it at 900 lets
        // the ray settle while it still drifts outwards until 1200.
        const Tween rise = tween::by(image, {.time = 500, .delay = lidTime, .y = ray.flight.y, .easing = smooth});
        tween::by(image,
                  {.time = 500, .delay = 900, .y = ray.settle, .easing = smooth, .onStart = [rise] { rise.cancel(); }});
    }
}

void BoxStage::addButtons(Group panel) {
    const auto add = [&](std::string_view image, int text, double x, BoxExit exit) {
        makeGeneralButton(panel, image, getTextData(text), {.size = 15}).at(x, 100).scaledBy(0.8).onPress([this, exit] {
            leave(exit);
        });
    };
    add("image/ui/Search_BTN1.png", finishText, -80, BoxExit::Finish);
    // Without boxes left there is only the finishing button, which keeps its place at the left.
    if (left_ > 0) add("image/ui/Search_BTN3.png", againText, 80, BoxExit::Again);
}

void BoxStage::dismissBox() {
    // Only the parts go; the group itself stays.
    box_.removeChildren();
    tween::to(veil_, {.time = fadeDuration, .alpha = 0, .easing = smooth});
}

void BoxStage::leave(BoxExit exit) {
    // The buttons exist from the start on a transparent panel, so an early press can arrive and
    // must do nothing.
    if (!ready_) return;
    tween::cancelAll();
    root_.remove();
    if (onExit_) onExit_(exit);
}

} // namespace torva
