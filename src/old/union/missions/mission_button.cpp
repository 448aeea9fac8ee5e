#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/union/missions/missions.hpp"
#include "old/union/rules/mission_rules.hpp"
#include "platform/clock.hpp"
#include "toolkit/countdown.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"

#include <fmt/format.h>

namespace torva::old::unions {
namespace {

constexpr Point missionButtonAt{-104, -128};

/// The thirteen steps of the guide: the key's number, where the speaker stands and what is pointed at.
struct GuideStep {
    Point speaker; ///< x, and y below the screen's centre.
    bool mirrored;
    std::optional<Point> target; ///< The ring's centre in the hub.
    bool ring;                   ///< A turning ring over the target's own.
    bool ringTurns;
};

std::vector<GuideStep> guideSteps() {
    // The rings of the hub's buildings, 45 left of and 40 below each building, and of the board's button.
    const Point notice{0, 100}, home{-45, -80}, board{70, -85}, build{-120, 30}, shop{25, 60};
    const Point mission{missionButtonAt.x - 22, missionButtonAt.y + 28};
    std::vector<GuideStep> steps;
    steps.push_back({{80, 20}, false, std::nullopt, false, false});
    steps.push_back({{80, 20}, false, notice, false, false});
    steps.push_back({{80, 20}, false, home, true, true});
    steps.push_back({{80, 20}, false, board, true, true});
    for (int i = 0; i < 3; ++i)
        steps.push_back({{240, 40}, true, build, true, false});
    for (int i = 0; i < 2; ++i)
        steps.push_back({{280, 190}, true, shop, true, true});
    for (int i = 0; i < 4; ++i)
        steps.push_back({{280, 20}, true, mission, true, true});
    return steps;
}

class UnionGuide {
public:
    explicit UnionGuide(UnionScene& scene) : scene_(scene), steps_(guideSteps()) {}

    void step(int n) {
        marks_.removeChildren();
        if (n >= static_cast<int>(steps_.size())) return finish();
        const GuideStep& shown = steps_[static_cast<std::size_t>(n)];
        const Point middle = screen::middle();
        // The bubble stays in the front layer, in the screen's own places.
        const Group navi = makeLocalNavi(fmt::format("union1st-{}", n), {shown.speaker.x, middle.y + shown.speaker.y},
                                         {.mirrored = shown.mirrored});
        if (shown.target) {
            const Point at = *shown.target;
            const Image arrow = setImage(marks_, "image/ui/tutorial/arrow.png").sized(30, 36).at(at.x, at.y - 44);
            if (n == 1) repeatMotionB(arrow, 1000, {.y = at.y - 39, .alpha = 0.3});
            if (shown.ring) {
                const Image ring = setImage(marks_, "image/ui/union/union_circle.png").sized(62, 62).at(at);
                if (shown.ringTurns) repeatMotion(ring, 20000, {.rotation = -360});
            }
        }
        // The catcher stands on the stage, over every layer: it goes with the line it waits on and with the scene, and
        // is bound to this visit, so that it never steps the guide of a hub that has gone.
        const Node catcher = guideCatcher(Owner(scene_).bind([this, n] { step(n + 1); }));
        navi.onRemove([catcher] { catcher.remove(); });
    }

    void start() {
        marks_ = newGroup(scene_.windowGroup);
        step(0);
    }

private:
    void finish() {
        removeLocalNavi();
        marks_.remove();
        markFirstVisitHelpSeen("union");
    }

    UnionScene& scene_;
    std::vector<GuideStep> steps_;
    Group marks_;
};

} // namespace

void keepCounting(UnionScene& scene, Text text) {
    after(text, 1000, [&scene, text] {
        if (!text.alive()) return;
        text.setText(makeCountDownC(secondsLeft(scene.chapterData, scene.unionInfo, wallClock())));
        keepCounting(scene, text);
    });
}

void addMissionButton(UnionScene& scene, Group hub) {
    const Group button = newGroup(hub).at(missionButtonAt);
    const Image picture = setImage(button, "image/ui/union/union_mission.png").sized(76, 64);
    const Image ring = setImage(button, "image/ui/union/union_circle.png").sized(50, 50).at(-22, 28);
    const Image label = setImage(button, "image/ui/union/mission.png").sized(56, 22).at(-22, 28);
    repeatMotionB(picture, 2000, {.xScale = picture.xScale() * 1.03, .yScale = picture.yScale() * 1.03});
    repeatMotion(ring, 10000, {.rotation = 360});
    flashing(ring, 2000, 0.3);
    const Record open = scene.missionOpen;
    if (open.is(3)) {
        for (const Image& part : {picture, ring, label})
            part.changeEffect();
        setImage(button, "image/ui/union/R009_down.png").sized(40, 30).at(22, 26);
        newText(button, "工事中", {.size = 20, .color = white, .outline = outlineFull}).rotated(30);
        return;
    }
    if (open.is(1) && isExactlyTrue(scene.unionInfo["now_challenge"])) {
        label.setFill(rgb(255, 230, 60));
        flashing(label, 2000, 0.5);
        newRect(button, 80, 30).filled(black).withAlpha(0.6).at(0, -44);
        newText(button, "制限時間", {.size = 8, .color = white}).at(0, -53);
        scene.missionLimitTime =
            newText(button, makeCountDownC(secondsLeft(scene.chapterData, scene.unionInfo, wallClock())),
                    {.size = 11, .color = rgb(250, 220, 120), .outline = outlineFull})
                .at(0, -39);
        keepCounting(scene, scene.missionLimitTime);
    }
    Push(picture, [&scene] { missionStartWindow(scene); });
}

void startUnionGuide(UnionScene& scene) {
    if (!firstVisitHelpDue("union")) return;
    scene.windowGroup.attach<UnionGuide>(scene).start();
}

} // namespace torva::old::unions
