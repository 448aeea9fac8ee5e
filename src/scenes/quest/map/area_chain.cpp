/*
 * Draws a run's areas as a chain of nodes joined by lines, and a token that walks one step along
 * it. The constructor takes what it needs from the run, including the walk's destination, so no
 * reference to the run is kept. A press on the next node just calls `onNextNode`; starting the
 * walk is a separate call.
 */
#include "scenes/quest/map/area_chain.hpp"

#include "platform/tween.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"

namespace torva::quest {
namespace {

// Shared by the rocking and the walking tween, so that one pause or resume takes hold of both.
constexpr const char* walkTag = "next";
constexpr std::string_view litNode = "image/ui/Adventure_icon_L_on.png";

void addLineTo(Group chain, Point node, int area) {
    const double downwards = area % 2 == 1 ? 1 : -1;
    setImage(chain, "image/ui/Adventure_line.png")
        .at(node + Point{-45, 30 * downwards})
        .scaledBy(1, downwards)
        .toBack();
}

Image newNode(Group chain, const Run& run, int area) {
    // Tested first, so the last area keeps its boss icon even when it is next. With five areas and
    // area 3 next, 1 to 3 are lit, 4 is off and 5 is the boss.
    if (area == run.areaCount()) return setImage(chain, "image/ui/Adventure_icon_boss.png");
    if (area > run.nextArea()) return setImage(chain, "image/ui/Adventure_icon_L_off.png");
    const Image node = setImage(chain, litNode);
    flashing(node, 2000, 1);
    return node;
}

void addNextArrow(Group chain, Point node) {
    const Image arrow = setImage(chain, "image/ui/Search_Next_icon.png").anchored(anchor::top).at(node.x, node.y - 80);
    repeatMotionB(arrow, 500, {.y = arrow.y() + 10, .xScale = 0.52, .yScale = 0.47});
}

} // namespace

AreaChain::AreaChain(Group parent, const Run& run, Action onNextNode) : destination_(run.tokenPlace(run.nextArea())) {
    const Group chain = newGroup(parent).at(screen::centerX - 30, screen::centerY);
    setImage(chain, litNode).at(-20, 42);
    for (int area = 1; area <= run.areaCount(); ++area) {
        const Image node = newNode(chain, run, area).at(run.nodePlace(area));
        addLineTo(chain, node.position(), area);
        // Needs a next area between 1 and `areaCount()`, since the press and the arrow below are
        // attached to this node.
        if (area == run.nextArea()) nextNode_ = node.named("nextNode");
    }
    Push(nextNode_, std::move(onNextNode));
    addNextArrow(chain, nextNode_.position());
    token_ = setImage(chain, run.party["gender"].is(1) ? "image/ui/Search_Player2.png" : "image/ui/Search_Player.png");
    token_.at(run.tokenPlace(run.cleared)).scaledBy(0.7).named("token");
}

void AreaChain::setPressable(bool pressable) const {
    setTouchFlag(nextNode_, pressable);
}

void AreaChain::startWalk(Action onArrival) const {
    repeatMotionB(token_, 250, {.rotation = 20}, walkTag);
    tween::to(token_, {.time = 1000,
                       .delay = 500,
                       .x = destination_.x,
                       .y = destination_.y,
                       .tag = walkTag,
                       .onComplete = std::move(onArrival)});
}

void AreaChain::pauseWalk() const {
    tween::pause(walkTag);
}

void AreaChain::resumeWalk() const {
    tween::resume(walkTag);
}

} // namespace torva::quest
