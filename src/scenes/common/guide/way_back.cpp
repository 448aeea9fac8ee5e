#include "scenes/common/guide/way_back.hpp"

#include "core/layers.hpp"
#include "core/scene_manager.hpp"
#include "platform/clock.hpp"
#include "platform/input.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/guide/navigator.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "toolkit/back_button.hpp"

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

constexpr NaviPlacement linePlace{.speaker = {-180, 20}, .box = Point{-60, 118}};
/// Long enough to read it; then it leaves the page's foot, where a window's buttons stand, to the finger alone.
constexpr double lineTime = 5000;
constexpr double lineFadeTime = 500;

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
        const Group line = makeLocalNavi(target.line == Line::BackButton ? "wayBack-1" : "wayBack-2", linePlace);
        group_.insert(line);
        after(line, lineTime, [line] { tween::fadeOutAndRemove(line, lineFadeTime); });
    }

    Group group_;
    Image finger_;
    Target shown_;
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
