/*
 * Opens modal groups over a blurred screen, fades each out only once, and keeps a list from which
 * modalShows tells whether one is still up.
 */
#include "toolkit/modal.hpp"

#include "core/layers.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

// Its presence on a root means that the fade-out has begun, so a second closeModal neither
// restarts it nor runs its own `done`.
struct Closing {};

struct OpenModals {
    std::vector<Group> roots;
};

} // namespace

Modal openModal(const ModalStyle& style) {
    const Group root = newGroup(layers().now_front).at(screen::middle());
    const Sprite backdrop = newBlurredBackdrop(root, style.tint);
    tween::protect(root);
    tween::from(root, {.time = style.fadeTime, .alpha = style.startAlpha});
    std::vector<Group>& open = perRun<OpenModals>().roots;
    // Removed roots leave the list only here, so modalShows has to test each one.
    std::erase_if(open, [](Group kept) { return !kept.alive(); });
    open.push_back(root);
    return {root, backdrop};
}

bool modalShows() {
    return std::ranges::any_of(perRun<OpenModals>().roots, [](Group root) { return root.alive(); });
}

bool closeModal(Group root, double time, Action done) {
    if (!root.alive() || root.attached<Closing>()) return false;
    root.attach<Closing>();
    newBlocker(root);
    // The fade-in may still be running and would work against the fade-out.
    tween::cancel(root);
    tween::fadeOutAndRemove(root, time, std::move(done));
    return true;
}

// Three buttons at a spacing of 90 stand at 90, 0 and -90. The count must be at least 1, as `count
// - 1` is unsigned.
double buttonX(std::size_t index, std::size_t count, double spacing) {
    return spacing * (static_cast<double>(count - 1) / 2 - static_cast<double>(index));
}

Shape newNoticePanel(Group parent, double width, double height) {
    return newRect(parent, width, height).filled(black.withAlpha(0.5)).stroked(2, {0.33, 0.67, 0.61});
}

} // namespace torva
