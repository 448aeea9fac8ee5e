/*
 * Draws the farm's plots and crops, and plays the harvest. `plantField` returns the crop groups it
 * made, and `playHarvest` takes them to pull them up in turn and send a yield icon from each
 * place. The steps are timed by delays counted from one start, so the durations in the helpers and
 * the sums in `playHarvest` depend on each other. A harvested crop removes its own group, so the
 * list can't be played twice.
 */
#include "scenes/town/farm/crop_field.hpp"

#include "core/layers.hpp"
#include "core/sound_player.hpp"
#include "platform/runtime.hpp"
#include "scenes/common/rewards/presentation.hpp"
#include "toolkit/image.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::town {
namespace {

// The field holds 3 + 5 + 4 + 5 + 4 = 21 plots.
constexpr int plotsPerRow[] = {3, 5, 4, 5, 4};
constexpr Size plotPitch{110, 24};

/// The long rows start at x -200, the others at `start.x`.
std::vector<Point> fieldPlaces(Point start) {
    // For a start at x -146, a row of four stands at -146, -36, 74 and 184, and a row of five at
    // -200, -90, 20, 130 and 240.
    std::vector<Point> places;
    for (double y = start.y; const int count : plotsPerRow) {
        for (int column = 0; column < count; ++column)
            places.push_back({(count == 5 ? -200 : start.x) + column * plotPitch.width, y});
        y += plotPitch.height;
    }
    return places;
}

struct Sprout {
    double x;
    double scale;
    double from; ///< It sways between these two angles.
    double to;
    bool mirrored = false;
};

// Each turn starts the next with the two angles swapped, so the swaying has no end of its own.
void sway(Image sprout, double to, double back) {
    tween::to(sprout, {.time = 1500, .rotation = to, .easing = Easing::InOutSine, .onComplete = [=] {
                           sway(sprout, back, to);
                       }});
}

void addSprout(Group crop, const Sprout& look) {
    const double side = look.mirrored ? -1 : 1;
    const Image sprout = setImage(crop, "image/ui/farm_stamina.png").anchored(anchor::bottom).at(look.x, 0);
    sprout.scaledBy(side * 0.5, 0.7).rotated(look.from);
    // Mirroring is a negative x scale, so start and goal carry the same sign and the sprout
    // doesn't flip over while it settles. `[=]` copies the `Sprout`, as the swaying begins after
    // the caller's temporary is gone.
    tween::to(sprout, {.time = 500,
                       .xScale = side * look.scale,
                       .yScale = look.scale,
                       .easing = Easing::OutElastic,
                       .onComplete = [=] { sway(sprout, look.to, look.from); }});
}

Group newCrop(Group field) {
    const Group crop = newGroup(field).named("crop");
    const int drawn = chance().between(-5, 5);
    // A swing of 0 would leave the middle sprout still, so 5 takes its place. A draw of 3 sways
    // from 3 to -3.
    const double swing = drawn == 0 ? 5 : drawn;
    const double lean = chance().between(12, 15);
    addSprout(crop, {-13, 0.2, -10, -13, true});
    addSprout(crop, {0, 0.4, swing, -swing});
    addSprout(crop, {14, 0.25, lean, lean - 5});
    return crop;
}

/// A larger harvest is louder and longer.
struct HarvestSize {
    int bounces;
    std::string_view soundSuffix;
};

// None or one gives 1 bounce, 2 to 10 give 3, and 11 or more give 5. The suffix picks both sound
// files: 7 crops play `se_farm-2.mp3`, then `se_farm2-2.mp3` a second later.
HarvestSize sizeOfHarvest(std::size_t crops) {
    if (crops <= 1) return {1, ""};
    return crops <= 10 ? HarvestSize{3, "-2"} : HarvestSize{5, "-3"};
}

void playSounds(Owner owner, std::string_view suffix) {
    sound().play(fmt::format("sound/document/se/se_farm{}.mp3", suffix));
    after(owner, 1000, [suffix] { sound().play(fmt::format("sound/document/se/se_farm2{}.mp3", suffix)); });
}

// One bounce takes 100 + 100 ms, which matches the interval of 200, so each ends as the next is
// due.
void bounce(Owner owner, Node farmhouse, int times) {
    const auto once = [farmhouse] {
        playInTurn(farmhouse, {{.time = 100, .xScale = 0.47, .yScale = 0.43, .tag = "repeat"},
                               {.time = 100, .scale = artScale, .tag = "repeat"}});
    };
    after(owner, 800, [=] { every(owner, 200, once, times); });
}

void burst(Group effects, Point place, double delay) {
    after(effects, delay, [=] {
        const Emitter dust = newParticle(effects, "image/effect/W_farm/farm.json", "image/effect/W_farm/tex.png");
        tween::fadeOutAndRemove(dust.at(place).withAlpha(0.6).withScale(0.3), 1300);
    });
}

// Counted from `delay`, the crop squats for 100 ms, then stretches and rises. At 350 the sprouts
// flash and fade, at 450 the crop tips over and drops, and 200 ms later it is removed. `ground` is
// read first because the crop's y changes on the way.
void pullUp(Group crop, double delay) {
    const double ground = crop.y();
    playInTurn(crop, {{.time = 100, .delay = delay, .yScale = 0.4},
                      {.time = 400, .y = ground - 40, .yScale = 1, .easing = Easing::OutQuad}});
    const Tween turning = tween::to(crop, {.time = 1000, .delay = delay, .rotation = 60});
    after(crop, delay + 350, [crop] {
        for (const Node sprout : crop.children()) {
            sprout.setEffect(effect::brightness(1));
            tween::to(sprout, {.time = 400, .alpha = 0, .effect = 0});
        }
    });
    after(crop, delay + 450, [=] {
        // Otherwise the slower turn to 60 degrees would still be running against the turn to 90.
        turning.cancel();
        tween::to(crop, {.time = 400, .rotation = 90});
        tween::to(crop, {.time = 200, .y = ground, .alpha = 0, .onComplete = [crop] { crop.remove(); }});
    });
}

// x and y run as separate tweens, which makes the path an arc. The goals are positions within
// `effects`, so icons from all plots meet at x 160, y -20.
void flyYield(Group effects, Point place) {
    const Group flight = newGroup(effects).at(place);
    const Emitter spark = newParticle(flight, "image/effect/W_farm/farm2.json", "image/effect/W_farm/tex.png");
    tween::to(spark.withAlpha(0.5).withScale(0.1), {.time = 300, .delay = 900, .alpha = 0});
    tween::to(setImage(flight, "image/ui/tabigate.png").scaledBy(0.6),
              {.time = 1200, .alpha = 0, .easing = Easing::InQuad});
    tween::to(flight, {.time = 1000, .x = 160});
    playInTurn(flight, {{.time = 400, .y = -70, .easing = Easing::OutQuad}, {.time = 800, .y = -20}});
}

} // namespace

// Plots are laid in a pass of their own, so no plot covers a crop. With 7 crops the first row gets
// 3 and the second 4; a number above 21 fills the field and the rest is not drawn.
std::vector<Group> plantField(Group field, int crops) {
    for (const Point place : fieldPlaces({-146, -10}))
        setImage(field, "image/ui/farm_field.png").at(place).scaledBy(0.9);
    std::vector<Group> planted;
    for (const Point place : fieldPlaces({-150, -5}))
        if (std::ssize(planted) < crops) planted.push_back(newCrop(field).at(place));
    return planted;
}

void playHarvest(Group field, const std::vector<Group>& crops, Node farmhouse, Action onEnd) {
    const Group effects = newGroup(field);
    const Node blocker = newBlocker(layers().now_front);
    const HarvestSize size = sizeOfHarvest(crops.size());
    playSounds(effects, size.soundSuffix);
    bounce(effects, farmhouse, size.bounces);

    double turn = 0;
    for (const Group crop : crops) {
        ++turn;
        burst(effects, crop.position(), 30 * turn);
        pullUp(crop, 20 * turn);
        // The place is taken now, because the crop will have moved, and may be gone, when the icon
        // starts.
        after(effects, 250 + 20 * turn, [effects, place = crop.position()] { flyYield(effects, place); });
    }

    // 250 ms to the first icon's base delay plus 1000 ms of sideways flight. With 21 crops this is
    // 1250 + 420 = 1670, and `onEnd` runs at 3070; with none they are 1250 and 2650.
    const double lastArrival = 1250 + 20 * turn;
    after(effects, lastArrival, [farmhouse] {
        tween::cancel(farmhouse);
        tween::to(farmhouse, {.time = 100, .scale = artScale});
    });
    after(effects, lastArrival + 1400, [=] {
        effects.remove();
        // The blocker goes before `onEnd`, so that a window opened there can be pressed.
        blocker.remove();
        onEnd();
    });
}

} // namespace torva::town
