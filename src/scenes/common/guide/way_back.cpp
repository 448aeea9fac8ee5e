#include "scenes/common/guide/way_back.hpp"

#include "core/layers.hpp"
#include "core/scene_manager.hpp"
#include "platform/clock.hpp"
#include "platform/input.hpp"
#include "platform/inspection.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/guide/cast.hpp"
#include "scenes/common/guide/navigator.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/label.hpp"

#include <algorithm>
#include <array>

namespace torva {
namespace {

using enum TutorialStep;

struct Lesson {
    TutorialStep step;
    std::string_view sideScene;
    /// The scenes that lead it on, besides the home; a scene that ends a lesson speaks the next one's first lines.
    std::array<std::string_view, 3> scenes;
};

constexpr Lesson lessons[] = {
    {FirstAssignment, "team", {"mode_team"}},
    {SecondAssignment, "team", {"mode_team"}},
    {VisitTown, "town", {"mode_team", "mode_town"}},
    {FirstBattle, "quest", {"mode_quest", "mode_battle"}},
    {Craft, "quest", {"mode_quest", "mode_craft"}},
    {DrawGacha, "gacha", {"mode_gacha", "mode_craft"}},
    {Equip, "team", {"mode_gacha", "mode_team"}},
    {SecondBattle, "quest", {"mode_team", "mode_quest", "mode_battle"}},
    {Debriefing, "quest", {"mode_quest"}},
    {OpenChapters, "quest", {"mode_quest"}},
};

const Lesson* presentLesson() {
    const auto found = std::ranges::find_if(lessons, [](const Lesson& lesson) { return atTutorialStep(lesson.step); });
    return found == std::end(lessons) ? nullptr : found;
}

/// The line beside a page's way back; a window's own way, which its content surrounds, has the finger alone.
enum class Line { None, BackButton, SideMenu };

/// Long enough to read it; then it leaves the screen, where a window's buttons may come to stand, to the finger alone.
constexpr double lineTime = 5000;
constexpr double lineFadeTime = 500;

/// The line's forms, most like the navigator's first: its box with the speaker's name, and a lower one without, which
/// fits where little room is free, as below the town's lower buildings.
enum class LineForm { Named, Low };
constexpr std::array lineForms{LineForm::Named, LineForm::Low};
constexpr Size namedLineSize{250, 56};
constexpr Size lowLineSize{236, 42};
constexpr double lineTextSize = 12;
/// How far the line keeps from what it could hide, from the finger's bob and from the screen's edges.
constexpr double lineClearance = 2;
constexpr double fingerClearance = 6;
/// The step of the places tried; and how often, in frames, a line that stands looks whether something has come under
/// it, as a list that its reply fills.
constexpr double placeStep = 4;
constexpr int lineCheckFrames = 6;

[[nodiscard]] bool clearOf(const Bounds& box, const std::vector<Bounds>& taken) {
    return std::ranges::none_of(taken, [&](const Bounds& other) { return box.overlaps(other); });
}

[[nodiscard]] Bounds movedBy(const Bounds& box, Point by) {
    return {box.left + by.x, box.top + by.y, box.right + by.x, box.bottom + by.y};
}

[[nodiscard]] Bounds grownBy(const Bounds& box, double by) {
    return {box.left - by, box.top - by, box.right + by, box.bottom + by};
}

/// Where on the screen a body of that reach around its origin stands clear of all that is taken, nearest to `near`;
/// nothing when there is no such room.
[[nodiscard]] std::optional<Point> freePlace(const Bounds& reach, const std::vector<Bounds>& taken, Point near) {
    const Bounds room = grownBy(Bounds{0, 0, screen::width, screen::height}, -lineClearance);
    const Bounds padded = grownBy(reach, lineClearance);
    std::optional<Point> best;
    double bestDistance = 0;
    for (double y = room.top - reach.top; y + reach.bottom <= room.bottom; y += placeStep)
        for (double x = room.left - reach.left; x + reach.right <= room.right; x += placeStep) {
            const Point place{x, y};
            const double away = distance(movedBy(reach, place).center(), near);
            if (best && away >= bestDistance) continue;
            if (!clearOf(movedBy(padded, place), taken)) continue;
            best = place;
            bestDistance = away;
        }
    return best;
}

/// The finger's tip, which reaches 30 across and 32 up from its heel unturned, stands on the way; the hand turns
/// towards the middle of the screen, so that it stays in view in every corner.
GuideFinger fingerOn(Point tip) {
    const Point middle = screen::middle();
    const bool right = tip.x >= middle.x;
    const bool low = tip.y >= middle.y;
    if (right && low) return {.position = tip - Point{32, 30}, .rotation = 90};
    if (right) return {.position = tip - Point{30, -32}, .rotation = 0};
    if (low) return {.position = tip - Point{-30, 32}, .rotation = 180};
    return {.position = tip - Point{-32, -30}, .rotation = 270};
}

class WayBackPointer {
public:
    void start() {
        onFrame(Owner::application(), [this] { follow(); });
    }

private:
    struct Target {
        Node node;
        Point at;
        Line line = Line::None;
    };

    void follow() {
        const std::optional<Target> target = due() ? find() : std::nullopt;
        if (!target || !group_.alive() || !(target->node == shown_.node) || target->line != shown_.line) {
            group_.remove();
            if (target) show(*target);
        } else if (!(target->at == shown_.at)) {
            // A way that moves, as a button that slides in, keeps its line.
            finger_.remove();
            finger_ = newGuideFinger(group_, fingerOn(target->at));
            shown_ = *target;
        }
        keepLineClear();
    }

    /// Not while the scene changes, nor while a lesson's own pointer stands; its lines and stories cover the ways
    /// back.
    [[nodiscard]] static bool due() {
        if (gm().switching() || gm().inEarlierGeneration() || tutorialPointerShows()) return false;
        return lessonWaitsElsewhere(gm().nowViewName());
    }

    [[nodiscard]] static std::optional<Target> find() {
        if (const std::optional<WayBack> way = newestWayBack()) {
            const bool backButton = way->node.name() == "back";
            return Target{way->node, way->at, backButton ? Line::BackButton : Line::None};
        }
        const std::optional<std::string_view> scene = sideSceneOfLesson();
        const Node button = scene ? sideMenuButton(*scene) : Node{};
        if (!button.alive() || !tapWouldReach(button.id())) return std::nullopt;
        return Target{button, button.contentBounds().center(), Line::SideMenu};
    }

    void show(const Target& target) {
        shown_ = target;
        group_ = newGroup(layers().touch_effect).named("wayBack");
        finger_ = newGuideFinger(group_, fingerOn(target.at));
        if (target.line == Line::None) return;
        lineEnds_ = elapsedMs() + lineTime;
        placeLine();
    }

    /// The line stands in the free room nearest the finger, in the first form that finds some; where none does, as
    /// over a list that fills the screen, the finger stands alone.
    void placeLine() {
        std::vector<Bounds> taken = inspection::inSight(group_);
        taken.push_back(grownBy(finger_.contentBounds(), fingerClearance));
        for (const LineForm form : lineForms) {
            const Group line = newLine(form);
            const std::optional<Point> place = freePlace(line.contentBounds(), taken, shown_.at);
            if (!place) {
                line.remove();
                continue;
            }
            line_ = line.at(*place).shown(true);
            after(line_, std::max(0.0, lineEnds_ - elapsedMs()),
                  [line = line_] { tween::fadeOutAndRemove(line, lineFadeTime); });
            return;
        }
    }

    /// Hidden, around its origin, at the screen's top left.
    [[nodiscard]] Group newLine(LineForm form) {
        if (!lines_.present()) lines_ = loadNaviLines("guide");
        const Record said = lines_[shown_.line == Line::BackButton ? "wayBack-1" : "wayBack-2"];
        const std::string text = spokenText(said);
        const Group line = newGroup(group_).hidden().named("navi");
        if (form == LineForm::Named) {
            newNaviBox(line, {}, namedLineSize, speakerName(said["speaker"].integer()), text);
            return line;
        }
        const Bounds edge = Bounds::around({}, lowLineSize);
        setImage(line, "image/ui/adv_base.png").sized(lowLineSize.width, lowLineSize.height);
        newParagraph(line, text, lineTextSize, {edge.left + 12, edge.top + 6}, lowLineSize.width - 24)
            .fitHeight(lowLineSize.height - 10);
        return line;
    }

    /// A screen may fill in under the line while it stands: it moves to room that is still free, or leaves.
    void keepLineClear() {
        if (!line_.alive() || line_.alpha() < 1 || ++framesShown_ % lineCheckFrames != 0) return;
        if (clearOf(grownBy(line_.contentBounds(), lineClearance), inspection::inSight(group_))) return;
        line_.remove();
        placeLine();
    }

    Group group_;
    Image finger_;
    Group line_;
    Target shown_;
    Record lines_;
    double lineEnds_ = 0;
    int framesShown_ = 0;
};

} // namespace

bool lessonWaitsElsewhere(std::string_view scene) {
    const Lesson* lesson = presentLesson();
    // The game's own scenes alone, which the developer tools' benches are not.
    if (!lesson || !scene.starts_with("mode_") || scene == "mode_home") return false;
    return std::ranges::find(lesson->scenes, scene) == lesson->scenes.end();
}

std::optional<std::string_view> sideSceneOfLesson() {
    const Lesson* lesson = presentLesson();
    if (!lesson) return std::nullopt;
    return lesson->sideScene;
}

void keepPointingTheWayBack() {
    perRun<WayBackPointer>().start();
}

} // namespace torva
