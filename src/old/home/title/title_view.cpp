/*
 * Draws the title screen and plays its entrance, in which the prompt, figures and logo come in by
 * tweens of their own and then pass into endless motions. Three groups are stacked, background,
 * logo and front, so that the tap area lies over the pictures. An early tap cuts the entrance
 * short by setting the end state by hand and starting the same endless motions; a later one runs
 * the caller's start action. At the end, dissolve covers the screen with a veil and hands control
 * back through its callback. Several callbacks capture this, so the view must not move in memory
 * while they can still run.
 */
#include "old/home/title/title_view.hpp"

#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "core/sound_player.hpp"
#include "old/home/parts/cover_screen.hpp"
#include "old/home/title/title_options.hpp"
#include "old/home/title/title_tools.hpp"
#include "platform/clock.hpp"
#include "platform/effect.hpp"
#include "platform/files.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "scenes/title/sandbox_tools.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace torva::old::home {
namespace {

// The alpha of the tap area and of the veil before it fades in: hardly visible, yet not zero.
constexpr double barelyThere = 0.02;
// Must stay shorter than the first landing of the entrance, a figure's at 1200 ms: endEntrance
// relies on no endless motion having begun yet.
constexpr double startGuardMs = 800;
constexpr double idleSpinMs = 300000;
// Counted from the start of the spin, not of the title: 5 minutes and then 30 more.
constexpr double idlePulseMs = 1800000;
constexpr std::string_view glimmerTag = "resultEffectTimer";
/// How far the figures sink and rise again once they stand.
constexpr double swayDepth = 5;

// One level of the rings: the time of a full turn, its sense as 1 or -1, and whether the third
// picture is drawn too.
struct Ring {
    double turnMs;
    double direction;
    bool withCentre;
};
constexpr Ring rings[] = {{180000, -1, true}, {30000, -1, false}, {36000, 1, false}, {36000, 1, false}};

/// A figure's endless sway once it stands in its place.
void sway(Image art, Point place) {
    // The target is absolute, so the art must already stand at its place when the motion starts.
    repeatMotionB(art, 3000, {.y = place.y + swayDepth});
}

void addRing(Group parent, const Ring& ring, double y, double flatten) {
    const Group group = newGroup(parent).at(screen::middle().x, y);
    // The group is flattened while the pictures inside it turn, so the ring seems to revolve lying
    // down. With both on the picture, the squashed shape itself would wheel round.
    group.setYScale(flatten);
    for (const char* image : {"image/ui/title/ringB.png", "image/ui/title/ringF.png", "image/ui/title/ring.png"}) {
        // The names ringB.png and ringF.png do not end in "ring.png", so just the third picture is
        // left out.
        if (!ring.withCentre && std::string_view(image).ends_with("ring.png")) continue;
        repeatMotion(setImage(group, image).scaledBy(0.5), ring.turnMs, {.rotation = 360 * ring.direction});
    }
}

} // namespace

std::string titleCallVoice(const std::vector<std::string>& speakers) {
    if (speakers.empty()) return "voice/001_TITLE.wav";
    std::string name = speakers[chance().index(speakers.size())];
    // Costumes carry their unit's number in their last three digits, and speak with its voice.
    const bool number =
        !name.empty() && std::ranges::all_of(name, [](unsigned char c) { return std::isdigit(c) != 0; });
    // Leading zeros do not count as digits here: "001023" has four that matter and becomes "023",
    // while "0012" has two and stays whole. A name of zeros alone is kept as well.
    if (number && name.find_first_not_of('0') != std::string::npos && name.size() - name.find_first_not_of('0') >= 4)
        name = name.substr(name.size() - 3);
    return "sound/document/voice/" + name + "/" + name + "_TITLE.wav";
}

TitleView::TitleView(Group root, Action onStart) {
    background_ = newGroup(root);
    logoGroup_ = newGroup(root);
    front_ = newGroup(root);
    addBackdrop();
    // Comes before the figures, which take their height from the prompt's top edge.
    addPrompt();
    addFigures();
    addLogo();
    addTexts();
    addTapArea(std::move(onStart));
    // Added after the tap area, so that the buttons lie above the large rectangle.
    addTitleOptionButton(front_);
    if (setting().sandbox) {
        addServerSwitch(front_);
        addDebugMenu(front_);
    }
}

void TitleView::addBackdrop() const {
    const Point middle = screen::middle();
    coverScreen(setImage(background_, "image/ui/title/bg.png").at(middle));
    setImage(background_, "image/ui/title/tower2.png").scaledBy(0.6).at(middle.x, middle.y - 40);
    setImage(background_, "image/ui/title/tower.png").scaledBy(0.5).at(middle.x, middle.y - 30);
    double y = middle.y - 120;
    // The levels stand 60 apart, from 120 above the middle to 60 below it, each squashed to a
    // quarter of its height.
    for (const Ring& ring : rings) {
        addRing(background_, ring, y, 0.25);
        y += 60;
    }
    const Image ringEx = setImage(background_, "image/ui/title/ringEx.png").scaledBy(0.5).at(middle.x, middle.y + 40);
    repeatMotionB(ringEx, 2000, {.y = ringEx.y() - 5});
    // The shade is dark at its top and clear at its foot. Turned over, it darkens the ground towards the screen's
    // foot and fades out above, with no edge crossing the figures.
    const Image front = setImage(background_, "image/ui/title/Front.png").scaledBy(1, -1);
    // The picture is flipped by a negative scale, so any sign is dropped from its height before
    // half of it lifts the centre off the screen's foot.
    front.at(middle.x, screen::size().height - std::abs(front.getHeight()) / 2);
    repeatMotionB(front, 3000, {.y = front.y() + 3, .xScale = front.xScale() * 1.01});
    for (const char* kind : {"titlebg1", "titlebg2", "titlebg3", "titlebg4"}) {
        const std::string folder = std::string("image/effect/") + kind + "/" + kind;
        newParticle(background_, folder + ".json", folder + ".png").at(middle);
    }
}

void TitleView::addFigures() {
    struct Figure {
        const char* image;
        double x;
        double fromX;
        double delay;
    };
    const Point middle = screen::middle();
    // The middle figure comes first and therefore lies behind the two at its sides. The delays
    // stagger the landings at 1200, 1700 and 2200 ms.
    const Figure figures[] = {{"image/ui/title/live2d/3/001.png", middle.x, 0, 0},
                              {"image/ui/title/live2d/2/001.png", middle.x + 78, 20, 500},
                              {"image/ui/title/live2d/1/001.png", middle.x - 78, -10, 1000}};
    // The figures stand in front of the tower with their feet clear of the start prompt below them, even at the
    // lowest point of their sway.
    constexpr double figureScale = 0.6;
    constexpr double clearance = 4;
    for (const Figure& figure : figures) {
        const Image art = setImage(background_, figure.image).scaledBy(figureScale);
        // An art 500 high is 300 when scaled, so its centre stands 4 + 5 + 150 = 159 above the
        // prompt's top. Its feet are then 9 clear of it, and 4 at the lowest point of the sway.
        const double y = promptTop() - clearance - swayDepth - art.height() * art.yScale() / 2;
        art.at(figure.x + figure.fromX, y + 20);
        art.withAlpha(0);
        const Point place{figure.x, y};
        // Kept so that endEntrance can put the figure in its place without waiting for the tween.
        figures_.push_back({art, place});
        tween::to(
            art,
            {.time = 1200, .delay = figure.delay, .x = place.x, .y = place.y, .alpha = 1, .onComplete = [art, place] {
                 sway(art, place);
             }});
    }
    // The folder is listed when the timer fires, not when it is set.
    after(background_, 1500,
          [] { sound().play(titleCallVoice(files::list("sound/document/voice", Folder::Documents))); });
}

void TitleView::addLogo() {
    const Size shown = screen::size();
    logoImg_ = setImage(logoGroup_, "image/logo.png");
    // A picture without width would divide by zero, so it keeps its scale. Otherwise the logo
    // fills 70% of the screen: 320 * 0.7 / 640 = 0.35 for a picture 640 wide.
    if (logoImg_.width() > 0) logoImg_.withScale(shown.width * 0.7 / logoImg_.width());
    const double y = shown.height - 80 - logoImg_.height() * logoImg_.yScale() / 2;
    logoImg_.at(shown.width / 2, y + 5).withAlpha(0);
    // The resting height, kept for endEntrance, since the logo itself starts 5 lower.
    logoY_ = y;
    tween::to(logoImg_, {.time = 1600,
                         .y = y,
                         .alpha = 1,
                         .easing = Easing::OutCirc,
                         .tag = std::string(logoTransTag),
                         .onComplete = [this] { glimmerLogo(); }});
    // Left alone long enough, the logo starts to play.
    logoGroup_.at(0, 0);
    after(logoGroup_, idleSpinMs, [group = logoGroup_, logo = logoImg_] {
        // The group moves to the logo's place and the logo to the group's origin, so the spin
        // turns about the logo's centre and not the screen's corner. The group goes first because
        // it reads the logo's y before that is set to 0.
        group.at(screen::middle().x, logo.y()).withAlpha(1);
        logo.at(0, 0);
        repeatMotion(group, 200, {.rotation = 360}, logoTransTag);
        after(group, idlePulseMs, [logo] {
            tween::to(logo, {.time = 300, .scale = 0.05, .tag = std::string(logoTransTag), .onComplete = [logo] {
                                 repeatMotionB(logo, 300, {.scale = 0.6}, logoTransTag);
                             }});
        });
    });
}

double TitleView::promptTop() const {
    // The prompt is placed by its centre: at a height of 50 and a scale of 0.8, its top lies 20
    // above its y.
    return prompt_.y() - prompt_.height() * prompt_.yScale() / 2;
}

void TitleView::addPrompt() {
    const Point middle = screen::middle();
    prompt_ = setImage(background_, "image/ui/title/TAPtoStart.png").scaledBy(0.8).at(middle.x, middle.y + 40);
    prompt_.withAlpha(0.01);
    // The pulse starts once the prompt is in full view, 3000 ms after it is made.
    tween::to(prompt_, {.time = 500, .delay = 2500, .alpha = 1, .onComplete = [this] { pulsePrompt(); }});
}

void TitleView::pulsePrompt() const {
    repeatMotionB(prompt_, 1200, {.alpha = 0.2});
}

void TitleView::addTexts() const {
    std::string version = "ver " + setting().AppVersion;
    if (setting().sandbox) version += "[開発用]　接続先：" + title::selectedServerName();
    // Without an account, or with a number that is not positive, the label stands alone. The test
    // also keeps an empty UID from being dereferenced.
    const std::string id = "ID：" + (UID().value_or(-1) > 0 ? std::to_string(*UID()) : std::string());
    newText(background_, version, {.size = 9, .color = white}).anchored(anchor::topLeft).at(6, 6);
    newText(background_, id, {.size = 9, .color = white}).anchored(anchor::topLeft).at(6, 18);
}

void TitleView::glimmerLogo() const {
    logoImg_.setEffect(effect::crystallize(1000));
    // Both tweens, of 800 and 1200 ms, are over before the next round, so they do not pile up.
    every(logoImg_, 3000, [logo = logoImg_] {
        tween::to(logo, {.time = 800, .effect = 80, .easing = Easing::ContinuousLoop, .tag = std::string(glimmerTag)});
        tween::to(logo,
                  {.time = 1200, .alpha = 0.85, .easing = Easing::ContinuousLoop, .tag = std::string(glimmerTag)});
    });
}

void TitleView::addTapArea(Action onStart) {
    const Size shown = screen::size();
    // Leaves a strip of 50 free at the top and at the bottom: on a screen 568 high, it reaches
    // from 50 to 518.
    const Shape area =
        newRect(front_, shown.width, shown.height - 100).anchored(anchor::topLeft).at(0, 50).named("start");
    area.withAlpha(barelyThere);
    // A tap while the guard is closed is no start: it ends the entrance at once, and the next tap starts.
    Push(area, [this, onStart = std::move(onStart)] { entering_ ? endEntrance() : onStart(); });
    // The timer and endEntrance both clear the flag, and nothing sets it again, so it does not
    // matter which comes first.
    after(area, startGuardMs, [this] { entering_ = false; });
}

void TitleView::endEntrance() {
    entering_ = false;
    for (const EnteringFigure& figure : figures_) {
        // The cancelled tween was to start the sway when it landed, so the sway is started by hand
        // below. The logo's glimmer and the prompt's pulse are handled alike.
        tween::cancel(figure.art);
        figure.art.at(figure.place).withAlpha(1);
        sway(figure.art, figure.place);
    }
    tween::cancel(logoImg_);
    // The entrance moves the logo only in y, so its x is already right.
    logoImg_.at(logoImg_.x(), logoY_).withAlpha(1);
    glimmerLogo();
    tween::cancel(prompt_);
    prompt_.withAlpha(1);
    pulsePrompt();
}

void TitleView::dissolve(Action onCovered) const {
    sound().play("sound/titlestart.wav");
    tween::cancel(logoTransTag);
    // A spin that was cancelled midway leaves the group at an angle, which would tilt the copies
    // too.
    logoGroup_.setRotation(0);
    constexpr int copies = 5;
    for (int i = 1; i <= copies; ++i) {
        const Image copy =
            setImage(logoGroup_, "image/logo.png").withScale(logoImg_.xScale()).at(logoImg_.x(), logoImg_.y());
        copy.withAlpha(0.5);
        // Each copy takes 500 ms longer than the one before, from 1500 to 3500, so they part from
        // the logo, which is gone after 1000.
        tween::to(copy, {.time = 1000.0 + 500 * i, .scale = 0.12, .alpha = 0, .easing = Easing::OutCubic});
    }
    tween::to(logoImg_, {.time = 1000, .scale = 0.12, .alpha = 0, .easing = Easing::OutCubic});

    const Size shown = screen::size();
    // Reaches 100 beyond each edge of the screen, and lies above the buttons because it joins the
    // front group last.
    const Shape veil = newRect(front_, shown.width + 200, shown.height + 200).at(screen::middle());
    veil.withAlpha(barelyThere);
    touchOff(veil);
    // Opaque after 500 + 800 = 1300 ms, which is when the callback runs; the slower copies are
    // still shrinking beneath it.
    tween::to(veil, {.time = 800, .delay = 500, .alpha = 1, .onComplete = std::move(onCovered)});
}

} // namespace torva::old::home
