/*
 * Shows waiting marks and holds the charge hook. setInfomation keeps one overlay per run and
 * replaces it at each call, with a pulsing message beside the same turning mark that newLoadingImg
 * gives to other groups. chargeFunc runs the hook that setChargeFunc stored last, or nothing when
 * there is none.
 */
#include "toolkit/waiting_marks.hpp"

#include "core/layers.hpp"
#include "platform/runtime.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/window.hpp"

namespace torva {
namespace {

struct WaitingOverlay {
    Group root;
};

struct ChargeHook {
    Action run;
};

Group newTurningMark(Group parent, double period, double labelSize) {
    const Group mark = newGroup(parent);
    repeateRotation(setImage(mark, "image/ui/setparty/reload.png"), period, Easing::Linear);
    newText(mark, "Loading...", {.size = labelSize, .outline = outlineFull});
    return mark;
}

void addPulsingMessage(Group window, std::string_view message) {
    constexpr double widest = 180;
    const Text text = newText(window, message, {.size = 13, .outline = outlineFull});
    // Measured before the squeeze: a message 200 wide moves right by 20, away from the turning
    // mark at the left, and shrinks to 180.
    text.at(text.getWidth() >= widest ? 20 : 0, 0).fitWidth(widest);
    tween::to(text, {.time = 1300, .alpha = 0.1, .easing = Easing::ContinuousLoop, .iterations = forever});
}

} // namespace

bool setInfomation(std::string_view message) {
    Group& overlay = perRun<WaitingOverlay>().root;
    overlay.remove();
    // The word "del" only takes the old overlay down and returns true; any other message puts up a
    // new one and returns false.
    if (message == "del") return true;

    constexpr double width = screen::width - 60;
    overlay = newGroup(layers().front_ui);
    touchOff(overlay);
    newRect(overlay, screen::width, screen::height).at(screen::center).filled(black.withAlpha(0.5));
    const Group window =
        makeGeneralWindow(overlay, {.width = width, .height = 50}).at(screen::centerX, screen::centerY - 10);
    addPulsingMessage(window, message);
    newTurningMark(window, 1100, 9).at(20 - width / 2, 0);
    makePopupWindowTransition(window);
    return false;
}

Group newLoadingImg(Group parent) {
    return newTurningMark(parent, 1000, 10);
}

void setChargeFunc(Owner owner, Action hook) {
    // There is one slot, so a new hook replaces the one before it.
    perRun<ChargeHook>().run = owner.bind(std::move(hook));
}

void chargeFunc() {
    // A copy, since the hook may install another.
    if (const Action run = perRun<ChargeHook>().run) run();
}

} // namespace torva
