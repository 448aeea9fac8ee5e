/*
 * Plays guide steps one tap at a time. playGuide attaches a chain to a fresh group and shows the
 * first step at once; after that, taps on the blocker call advance() until the steps run out and
 * the end callback runs. The first-visit variant wraps that callback to save that the help was
 * seen.
 */
#include "scenes/common/guide/guide_chain.hpp"

#include "core/first_visit.hpp"
#include "core/layers.hpp"
#include "platform/tween.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

class GuideChain {
public:
    GuideChain(Group root, std::vector<GuideStep> steps, Action onEnd, GuideEnding ending)
        : root_(root), page_(newGroup(root)), steps_(std::move(steps)), onEnd_(std::move(onEnd)), ending_(ending) {
        // The page was made first, so the blocker lies in front of what the steps put on it and
        // gets the taps.
        onTapped(newBlocker(root), [this] { advance(); });
    }

    // With two steps, the call from playGuide shows the first, the first tap shows the second, and
    // the second tap ends the guide.
    void advance() {
        if (next_ < steps_.size()) return show(steps_[next_++]);
        if (ending_ == GuideEnding::Remove) root_.remove();
        // Emptied as it is taken: under Stay the blocker still gets taps, and those must not run
        // the end again.
        if (const Action onEnd = std::exchange(onEnd_, {})) onEnd();
    }

private:
    void show(const GuideStep& step) const {
        page_.removeChildren();
        if (step.onShow) step.onShow();
        if (step.blurred) newBlurredBackdrop(page_, grey(0.7)).at(screen::center);
        // The navigator is made on now_front and moved into the page, so it lies over the backdrop
        // and under the finger.
        page_.insert(makeLocalNavi(step.key, step.placement));
        if (step.finger) newGuideFinger(page_, *step.finger);
    }

    Group root_;
    Group page_;
    std::vector<GuideStep> steps_;
    std::size_t next_ = 0;
    Action onEnd_;
    GuideEnding ending_;
};

} // namespace

std::vector<GuideStep> numberedGuideSteps(std::string_view prefix, int count, const NaviPlacement& placement) {
    std::vector<GuideStep> steps;
    for (int number = 1; number <= count; ++number)
        steps.push_back({.key = fmt::format("{}{}", prefix, number), .placement = placement});
    return steps;
}

GuideStep guideBanner(std::string key) {
    return {.key = std::move(key), .placement = {}, .blurred = true};
}

Group playGuide(Owner owner, std::vector<GuideStep> steps, Action onEnd, GuideEnding ending) {
    const Group root = newGroup(layers().now_front).named("guide");
    tween::protect(root);
    root.attach<GuideChain>(root, std::move(steps), owner.bind(std::move(onEnd)), ending).advance();
    return root;
}

bool playFirstVisitGuide(Owner owner, std::string_view screen, std::vector<GuideStep> steps, Action onEnd) {
    // On this path onEnd is not called; the caller has to go on by itself.
    if (!firstVisitHelpDue(screen)) return false;
    // The saving is bound to the application and goOn alone to the caller's owner, so the mark
    // does not depend on that owner.
    playGuide(Owner::application(), std::move(steps),
              [screen = std::string(screen), goOn = owner.bind(std::move(onEnd))]() mutable {
                  markFirstVisitHelpSeen(screen);
                  goOn();
              });
    return true;
}

} // namespace torva
