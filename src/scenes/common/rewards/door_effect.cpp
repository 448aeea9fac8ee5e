/*
 * Plays the door presentation as a chain of steps. `play` builds the whole scene and starts the
 * parts' descent; from there each step starts the next through a tween's end or a timer: landing,
 * lightning, zoom, unlocking, opening and a closing flash, after which the presentation is removed
 * and the caller's action runs. The skip button jumps to the flash from anywhere. Most durations
 * are scaled by the player's chosen speed when a step begins, so a change of speed takes hold from
 * the next step on. The hints, drawn beforehand, decide the colours and extras.
 */
#include "scenes/common/rewards/door_effect.hpp"

#include "core/game_state.hpp"
#include "core/sound_player.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/rewards/door_hints.hpp"
#include "scenes/common/rewards/presentation.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/movieclip.hpp"
#include "toolkit/press.hpp"

#include <algorithm>
#include <fmt/format.h>

#include <span>

namespace torva {
namespace {

constexpr double doorY = 25;
constexpr double wallY = 40;
constexpr int boltFrames = 25;
/// The outer wall's rim as it shows over the white ground, and how far its reach on the portrait screen overlaps the
/// rim: deep enough to fill the rounded corners, short of the wall's inner face.
constexpr Color wallRim = rgb(60, 64, 75);
// With `wallReach` it sets a strip's height, 600 + 50 = 650.
constexpr double wallRimOverlap = 50;
constexpr double wallReach = 600;

// Flies from `from` to `to`. The signs in `mirror` flip the one set of frames to suit each corner,
// and `turn` is in degrees.
struct Bolt {
    Point from, to, mirror;
    double turn;
};
// `strike` pairs these by index with the animations that `addBolts` makes, so both must keep the
// same order.
constexpr Bolt bolts[] = {{{screen::centerX - 1100, screen::height + 1000}, {-100, 185}, {1, 1}, 40},
                          {{screen::centerX + 700, screen::height + 1000}, {100, 185}, {-1, 1}, -40},
                          {{-43, -1000}, {-33, -170}, {1, -1}, -11},
                          {{23, -1000}, {33, -170}, {-1, -1}, 11}};

// clang-format off
constexpr Point outerOutline[] = {{0, -100}, {16, -18}, {0, -80}, {-35, -15}, {-23, -35}, {0, -45}, {-15, -15},
                                  {-150, 0}, {-15, 15}, {0, 45}, {-23, 35}, {-35, 15}, {0, 80}, {16, 18}, {0, 100}};
// Both outlines are lists of steps, each relative to the last, and not of places. The outer spark
// starts at (130, 130), climbs 308 and comes down at (-134, 130); the inner one goes the other
// way, from (-85, 100) over to (84, 100). Each list's vertical steps add up to zero.
constexpr Point innerOutline[] = {{0, -63}, {-10, -9}, {0, -55}, {18, -7}, {17, -25}, {0, -25}, {11, -13},
                                  {97, 0}, {11, 13}, {0, 25}, {17, 25}, {18, 7}, {0, 55}, {-10, 9}, {0, 63}};
// clang-format on

int chosenSpeed() {
    // Anything but 2 or 3, an unset value included, counts as 1, so the button's picture and the
    // pace have just three cases.
    const int speed = USER_DATA()["gachaSpeed"].integer();
    return speed == 2 || speed == 3 ? speed : 1;
}

/// A duration at the chosen speed.
double paced(double time) {
    // Speeds 1, 2 and 3 give factors of 1, 0.75 and 0.5: a step of 900 takes 900, 675 or 450.
    return time * (1.25 - 0.25 * chosenSpeed());
}

Emitter newDoorParticle(Group parent, std::string_view name, std::string_view texture, const Record& overrides = {}) {
    return newParticle(parent, fmt::format("image/gacha/particle/{}.json", name),
                       fmt::format("image/gacha/particle/{}.png", texture), {.emitterParams = overrides});
}

// Moves the spark one step, then calls itself with the rest of the path; the empty rest fades the
// spark out. The span only points at its steps, so they must outlive the whole walk, as the
// constant outlines do. Each step takes the same time whatever its length, and the 15 steps take
// 300 at speed 1.
void trace(Emitter spark, std::span<const Point> path, double stepTime) {
    if (path.empty()) {
        tween::fadeOutAndRemove(spark, 200);
        return;
    }
    tween::by(spark, {.time = stepTime, .x = path[0].x, .y = path[0].y, .onComplete = [=] {
                          trace(spark, path.subspan(1), stepTime);
                      }});
}

/// Tall enough to cover the portrait screen, in the units of the landscape box fitted across its width.
constexpr double coverHeight = 3 * screen::height;

/// Laid out on the landscape screen, whichever shape shows: `fittedToScreen` brings it onto the portrait one.
class DoorEffect {
public:
    /// Drawn into `root`, which lies inside `presentation`, or is it.
    DoorEffect(Group presentation, Group root, const DoorHints& hints, Action onEnd)
        : presentation_(presentation), root_(root), hints_(hints), onEnd_(std::move(onEnd)) {}

    void play() {
        addField();
        addDoor();
        addBolts();
        addSparks();
        // Has to exist before the first `addStreaks`, which draws into it and hangs its timer on
        // it.
        streaks_ = newGroup(door_);
        addStreaks();
        // Runs after the door's parts are in place, since it recolours the children that the door
        // has by now. The sparkle and the later smoke and light keep their own colours.
        changeColors();
        if (hints_.sparkle) addSparkle();
        const Image skip = setImage(root_, "image/ui/adv/skip.png").anchored(anchor::right).at(screen::width - 10, 25);
        Push(skip, [this] { finish(); });
        // The back key skips, where it would ask to quit over the presentation.
        markBackWay(skip);
        addSpeedButton();
        playSound(1);
        // Takes as long as the parts' descent, so the door reaches its scale just as they come to
        // rest.
        tween::to(door_, {.time = paced(900), .scale = 1.15, .onComplete = [this] { land(); }});
    }

private:
    void playSound(int number) {
        // The channel's number is known only once `play` has returned, yet its end callback must
        // be given beforehand, so both share this holder. A sound that has ended resets it, so
        // that removing the root does not stop another sound that has since taken the channel.
        const auto channel = std::make_shared<int>();
        *channel =
            sound().play(fmt::format("sound/gacha/gachaSE0{}.wav", number), {.onEnd = [channel] { *channel = 0; }});
        root_.onRemove([channel] { sound().stop(*channel); });
    }

    /// The ground and the closing flash reach far above and below the landscape box, over the whole portrait screen
    /// into which the presentation is fitted.
    static Shape newCover(Group parent) { return newRect(parent, screen::width, coverHeight).at(screen::center); }

    void addField() {
        const Shape field = newCover(root_);
        touchOff(field);
        if (hints_.goldField) flashing(field.filled({0.96, 0.82, 0.31}), 600, 0.5);
    }

    /// A part that comes down to its place.
    Image addPart(std::string_view name, double startY, double y) {
        const Image part = setImage(door_, fmt::format("image/gacha/{}.png", name)).at(0, startY);
        // Moves only the height, which leaves callers free to scale and anchor the returned image.
        tween::to(part, {.time = paced(900), .y = y});
        return part;
    }

    void addDoor() {
        // The parts are added from back to front, which puts the peeking figure between the second
        // wall and the outer one and the dangling figure before them all. The upper leaf hangs by
        // its bottom edge and the lower by its top, so both meet at `doorY`.
        door_ = newGroup(root_).at(screen::center);
        upperLeaf_ = addPart("door1", -15, doorY).scaledBy(0.5).anchored(anchor::bottom);
        lowerLeaf_ = addPart("door2", -15, doorY).scaledBy(0.5).anchored(anchor::top);
        addPart("wall1", 0, wallY).scaledBy(0.5);
        addSmoke(-1);
        addSmoke(1);
        addPart("wall2", -5, wallY);
        if (hints_.peeking) addPeekingChara();
        addOuterWall(addPart("wall3", -60, wallY));
        if (hints_.dangling) addDanglingChara();
    }

    /// The outer wall covers the landscape screen; on the taller portrait one its rim runs on above and below it, in
    /// the colour that the rim takes over the white ground, so that the ground shows only through the doorway.
    void addOuterWall(Image wall) {
        if (screen::size().width >= screen::width) return;
        const double half = wall.getHeight() / 2;
        const double width = wall.getWidth() + 2 * wallReach;
        const double height = wallReach + wallRimOverlap;
        for (const double side : {-1.0, 1.0}) {
            // Each strip reaches from 50 inside the wall's edge to 600 beyond it. It starts at the
            // wall's present height and moves for the same time, so no gap opens during the
            // descent.
            const double offset = side * (half - wallRimOverlap + height / 2);
            const Shape rim = newRect(door_, width, height).filled(wallRim).at(0, wall.y() + offset);
            tween::to(rim, {.time = paced(900), .y = wallY + offset});
        }
    }

    void addSmoke(double side) {
        const Emitter smoke =
            newDoorParticle(door_, "gachaSmoke", "kemuri", Record::map({{"gravityx", -60 * side}, {"gravityy", 120}}))
                .at(80 * side, -80);
        // Kept still for a moment, then run for 1200 at speed 1 and removed. The timers hang on
        // the emitter itself.
        smoke.stop();
        after(smoke, paced(50), [smoke] {
            smoke.start();
            after(smoke, paced(1200), [smoke] { smoke.remove(); });
        });
    }

    void addPeekingChara() {
        const Image chara = setImage(door_, "image/gacha/chara/korvenel.png").scaledBy(0.8).at(160, 10).rotated(-3);
        // This drop ends at 1000, before the bob below begins to change the height at 1250. These
        // times are not scaled by the chosen speed.
        tween::by(chara, {.time = 1000, .y = 60});
        playInTurn(chara, {{.time = 200, .delay = 150, .x = 70, .rotation = -40},
                           {.time = 300, .x = 120, .rotation = 0},
                           {.time = 150, .delay = 600, .y = 75, .easing = Easing::ContinuousLoop},
                           {.time = 3000, .delay = 200, .x = 150}});
    }

    void addDanglingChara() {
        // The negative vertical scale turns the figure upside down.
        tween::by(setImage(door_, "image/gacha/chara/ruo.png").scaledBy(0.8, -0.8).at(-20, -340),
                  {.time = 2000, .delay = 400, .y = 120, .easing = Easing::ContinuousLoop});
    }

    void addBolts() {
        std::vector<std::string> frames;
        // The picture files are numbered from 1, so the last one, 25, is included.
        for (int frame = 1; frame <= boltFrames; ++frame)
            frames.push_back(fmt::format("image/gacha/kaminari/{}.png", frame));
        for (const Bolt& bolt : bolts) {
            const Anim strike = newAnim(door_, frames).scaledBy(0.5 * bolt.mirror.x, 0.5 * bolt.mirror.y);
            // Hidden until `strike` shows and plays them.
            strike.blended(Blend::Add).rotated(bolt.turn).hidden().setFillColor(hints_.boltColor);
            bolts_.push_back(strike);
        }
    }

    void addSparks() {
        const Record yellow = Record::map({{"startColorRed", 1},
                                           {"startColorGreen", 1},
                                           {"startColorBlue", 0},
                                           {"finishColorRed", 1},
                                           {"finishColorGreen", 1},
                                           {"finishColorBlue", 0},
                                           {"startColorVarianceRed", 1},
                                           {"startColorVarianceGreen", 1}});
        outerSpark_ = newDoorParticle(door_, "gachaSpark", "spark", yellow).at(130, 130);
        innerSpark_ = newDoorParticle(door_, "gachaSpark", "spark", yellow).scaledBy(0.2).at(-85, 100);
        // Both wait here until `strike` starts them and sends them along their outlines.
        outerSpark_.stop();
        innerSpark_.stop();
    }

    void addStreaks() {
        // Half the screen's height in the door's own units. Dividing by the door's scale keeps the
        // streaks starting just beyond the visible edges while the door grows.
        const double edge = screen::centerY / door_.yScale();
        for (int i = 0; i < 3; ++i) {
            addStreak(-edge - 20, 1);
            addStreak(edge + 70, -1);
        }
        // Renews itself for as long as the group lives; removing `streaks_` in `unlock` ends the
        // loop. With six streaks every 60, each lasting 500, around fifty are alive at a time.
        after(streaks_, paced(60), [this] { addStreaks(); });
    }

    void addStreak(double y, double direction) {
        const Image streak = setImage(streaks_, "image/gacha/particle/particle_texture.png").at(0, y).withAlpha(0.21);
        streak.sized(screen::width, 1).blended(Blend::Add).setYScale(0.2);
        // Drawn in a statement of its own, since C++ leaves open the order in which two draws
        // within one call would run.
        const int green = chance().between(153, 255);
        streak.setFill(rgb(0, green, chance().between(153, 255)));
        tween::to(streak, {.time = paced(500),
                           .y = y + direction * chance().between(50, 150),
                           .alpha = 0,
                           .onComplete = [streak] { streak.remove(); }});
    }

    void changeColors() {
        if (hints_.colors == DoorColors::Plain) return;
        for (const Node part : door_.children())
            part.setEffect(hints_.colors == DoorColors::Grey ? effect::grayscale() : effect::invert());
    }

    void addSparkle() {
        newFolderParticle(door_, "generic3",
                          Record::map({{"sourcePositionVariancex", screen::width},
                                       {"sourcePositionVariancey", screen::height},
                                       {"finishParticleSizeVariance", 60}}));
    }

    void addSpeedButton() {
        // Reads the stored speed at each call, so the picture follows the setting after a press.
        const auto markPath = [] { return fmt::format("image/ui/battle/battle_speed{}.png", chosenSpeed()); };
        const Group button = newGroup(root_).at(5, 25).named("gachaSpeed");
        setImage(button, "image/ui/battle/battle_speedbase.png").anchored(anchor::left);
        const Image mark = setImage(button, markPath()).anchored(anchor::left).at(10, 0);
        Push(button, [mark, markPath] {
            // Goes 1, 2, 3 and back to 1. Steps already under way keep their pace.
            USER_DATA().set("gachaSpeed", chosenSpeed() % 3 + 1);
            mark.setPath(markPath());
        });
    }

    void land() {
        playSound(2);
        // A short jolt on landing, at whose end the lightning strikes.
        tween::by(door_,
                  {.time = paced(50), .y = -5, .easing = Easing::ContinuousLoop, .onComplete = [this] { strike(); }});
    }

    void strike() {
        if (hints_.ajar) {
            upperLeaf_.setRotation(4);
            lowerLeaf_.setRotation(2);
        }
        // Each bolt is first put where it ends, because `from` moves a node to the place where it
        // stands.
        for (std::size_t i = 0; i < bolts_.size(); ++i)
            tween::from(bolts_[i].shown(true).play().at(bolts[i].to),
                        {.time = paced(750), .x = bolts[i].from.x, .y = bolts[i].from.y});
        // Not scaled, so the sound comes 350 after the strike at any speed, whereas the bolts take
        // from 750 down to 375.
        after(root_, 350, [this] { playSound(3); });
        outerSpark_.start();
        innerSpark_.start();
        trace(outerSpark_, outerOutline, paced(20));
        trace(innerSpark_, innerOutline, paced(20));
        // The wait leaves time for the bolts and the sparks. The door then draws back from 1.15 to
        // 1.035 before the zoom.
        tween::to(door_,
                  {.time = paced(150), .delay = paced(1200), .scale = 0.9 * door_.xScale(), .onComplete = [this] {
                       zoomIn();
                   }});
    }

    void zoomIn() {
        // The scale of 3 is absolute, while the height is taken from where the door stands now.
        tween::to(
            door_,
            {.time = paced(700), .y = door_.y() - 100, .scale = 3, .easing = Easing::OutSine, .onComplete = [this] {
                 unlock();
             }});
    }

    void unlock() {
        // Ends the streaks together with the timer that renews them.
        streaks_.remove();
        playSound(4);
        playSound(5);
        // Not scaled: at speed 1 the smoke bursts before the leaves part at 250, at speed 3 after
        // they have begun to part at 125. The leaf's height is read at the burst, so the smoke
        // goes by where the leaf is then.
        after(root_, 200, [this] {
            for (int burst = 0; burst < 2; ++burst)
                newDoorParticle(door_, "gacha8", "kemuri").scaledBy(0.75, 0.5).at(0, upperLeaf_.y() + 50);
        });
        for (const Image leaf : {upperLeaf_, lowerLeaf_})
            tween::to(leaf, {.time = paced(100), .scale = 1.03 * leaf.xScale()});
        after(root_, paced(100), [this] { open(); });
    }

    void open() {
        // Gold ground picks another emitter, but the texture is the same for both.
        const Emitter light = newDoorParticle(door_, hints_.goldField ? "gachalight3" : "gachalight2", "gachalight2");
        tween::from(light.scaledBy(0.25).at(0, doorY),
                    {.time = paced(500), .delay = paced(150), .alpha = 0, .easing = Easing::InCirc});
        if (hints_.extraLight) newDoorParticle(door_, "gachalight1", "tiri").at(0, doorY);
        for (const auto& [leaf, way] : {std::pair{upperLeaf_, -100}, {lowerLeaf_, 100}})
            tween::by(leaf, {.time = paced(300), .delay = paced(150), .y = way, .easing = Easing::InCirc});
        // Repeats the leaves' delay and time, then holds the open door for 1000 more; a change to
        // one needs the other. At speed 1 this makes 1450, at speed 3 it makes 725.
        after(root_, paced(150 + 300 + 1000), [this] { finish(); });
    }

    void finish() {
        // The skip button and the timer in `open` can both lead here. The first one wins, as a
        // second flash would run `onEnd_` again.
        if (std::exchange(finished_, true)) return;
        const Shape flash = newCover(root_);
        // The flash lies over the buttons and takes the touches while it fades in.
        touchOff(flash);
        tween::from(flash, {.time = 400, .alpha = 0.01, .onComplete = [this] {
                                presentation_.remove();
                                onEnd_();
                            }});
    }

    Group presentation_;
    Group root_;
    // A copy, because the steps read it long after the constructor's argument may be gone.
    DoorHints hints_;
    Action onEnd_;

    Group door_;
    Image upperLeaf_;
    Image lowerLeaf_;
    std::vector<Anim> bolts_;
    Emitter outerSpark_;
    Emitter innerSpark_;
    Group streaks_;
    bool finished_ = false;
};

// Keeps the root of the latest effect, which `newGachaEffect` hands to `replacePresentation`.
struct RunningDoorEffect {
    Group root;
};

/// The presentation is laid out for the landscape screen. On the earlier generation's portrait screen it is fitted in
/// across the whole width, over a dark ground that takes every touch, so that nothing beneath can be reached while it
/// plays; its ground, bolts and smoke fill the screen above and below the door, and the screen's edges cut them.
Group fittedToScreen(Group presentation) {
    const Size shown = screen::size();
    if (shown.width >= screen::width) return presentation;
    // Added before the fitted group, so it lies beneath it.
    touchOff(newRect(presentation, shown.width, shown.height).at(screen::middle()).filled(black));
    // For a landscape layout of 480 x 320 on a screen of 320 x 480, the scale is 2/3 and the top
    // about 133.
    const double scale = shown.width / screen::width;
    const double top = (shown.height - screen::height * scale) / 2;
    const Group fitted = newGroup(presentation).at(0, top).withScale(scale);
    // The clip is in the fitted group's own units, hence the divisions. In that example it runs
    // from -200 for a height of 720, which is the whole screen and within the 960 of
    // `coverHeight`.
    fitted.setClip({0, -top / scale, screen::width, shown.height / scale});
    return fitted;
}

} // namespace

void newGachaEffect(Owner owner, const Record& result, Action onEnd) {
    makeGlobalMenu(MenuMode::Del);
    const Group root = replacePresentation(perRun<RunningDoorEffect>().root);
    // On a landscape screen both groups are the same one; on a portrait screen the effect draws
    // into the fitted group but removes the outer one, dark ground included. The ending action is
    // bound to `owner`.
    root.attach<DoorEffect>(root, fittedToScreen(root), drawDoorHints(result, chance()), owner.bind(std::move(onEnd)))
        .play();
}

} // namespace torva
