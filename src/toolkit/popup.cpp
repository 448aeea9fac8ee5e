/*
 * Builds popups as a group in the now_front layer with a PopupState attached, which holds the
 * options, the parts and the closing logic. The blurred capture lies in another layer, so it does
 * not go with the group and is cleared when the backdrop is removed. A tap on the backdrop closes
 * at once, the button and the back key go through pressClose, and closeWindowFunc shrinks the
 * popup first. These ways share closing_, so a close under way is not begun again.
 */
#include "toolkit/popup.hpp"

#include "core/layers.hpp"
#include "platform/input.hpp"
#include "platform/tween.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/press.hpp"
#include "toolkit/window.hpp"

namespace torva {
namespace {

void clearBlur() {
    layers().front_blur.removeChildren();
}

class PopupState {
public:
    PopupState(Popup root, PopupOptions options) : root_(root), options_(std::move(options)) {}

    void addBackdrop(double darkness) {
        // Taken while the popup's group is still empty, so the popup does not appear in its own
        // blur.
        capture_ = captureScreen(layers().front_blur).at(screen::middle()).withEffect(effect::gaussianBlur());
        // Reaches 1.75 screen sizes to each side of the popup, so it covers the screen also when
        // the popup stands off centre.
        backdrop = newRect(root_, 3.5 * screen::width, 3.5 * screen::height).filled(black.withAlpha(darkness));
        // The backdrop goes however the popup ends, also when a caller merely empties it.
        backdrop.onRemove(clearBlur);
        backdrop.setHitTestable(true);
        touchOff(backdrop);
        tween::from(backdrop, {.time = 20, .alpha = 0});
    }

    void addFrame() {
        if (options_.style >= 1)
            frame = makeGeneralWindow(root_, {.width = size().width, .height = size().height, .style = options_.style});
        else
            frame = newRect(root_, size().width, size().height).filled({0.17, 0.11, 0, 0.8});
        touchOff(frame);
    }

    void addWaysToClose() {
        // Such a popup gets no button, tap or back key; it stays until closeWindowFunc is called
        // or it is removed.
        if (options_.closeMode == CloseMode::ByCaller) return;
        onTapped(backdrop, [this] {
            // Passes closeAction by. The check keeps onClose from running twice when a tap comes
            // during the closing motion.
            if (!closing_) closeAtOnce();
        });
        closeButton = setImage(root_, "image/ui/Win_chat_etc_close.png").scaledBy(0.9);
        const Point corner{size().width / 2, size().height / 2};
        // For a window of 400 by 300 and a button of 80 by 40 this gives (-160, 175): flush with
        // the window's left edge and 5 below it.
        if (options_.closeMode == CloseMode::BottomButton)
            closeButton.at(closeButton.getWidth() / 2 - corner.x, corner.y + closeButton.getHeight() / 2 + 5);
        else
            closeButton.at(corner.x - 15, 12 - corner.y);
        Push(closeButton, [this] { pressClose(); });
        markBackWay(closeButton);
        // The device's back key closes the frontmost popup as its button does, rather than ask to leave the game. A
        // question that stands over the popup takes the key as a tap would, and the popup stays.
        onKey(root_, [this](const KeyEvent& event) {
            if (event.name != "back") return false;
            if (event.phase != KeyPhase::Up) return true;
            if (tapWouldReach(root_.id(), frame.contentBounds().center()))
                pressClose();
            else
                (void)pressBackWay();
            return true;
        });
    }

    void closeAnimated() {
        if (std::exchange(closing_, true)) return;
        // Through closeWindowFunc the blur is still there and would otherwise stay until the
        // motion ends.
        capture_.setVisible(false);
        newBlocker(root_);
        // An opening motion still under way would work against the closing one.
        tween::cancel(root_);
        tween::to(root_, {.time = 100,
                          .xScale = 0.8 * root_.xScale(),
                          .yScale = 0.8 * root_.yScale(),
                          .alpha = 0,
                          .onComplete = [this] { closeAtOnce(); }});
    }

    [[nodiscard]] Size size() const { return {options_.width, options_.height}; }

    Shape backdrop;
    Node frame;
    Image closeButton;
    Action closeAction;

private:
    void pressClose() {
        if (closing_) return;
        clearBlur();
        // The action is copied, since it may replace itself through setCloseAction while it runs.
        // closing_ stays unset here: whether the popup closes is up to the action.
        if (const Action replaced = closeAction)
            replaced();
        else if (options_.closeMode == CloseMode::BottomButton)
            closeAnimated();
        else
            closeAtOnce();
    }

    void closeAtOnce() {
        // Set before onClose, so that a closeWindowFunc called from there does nothing. The popup
        // still exists when onClose begins.
        closing_ = true;
        if (options_.onClose) options_.onClose();
        root_.remove();
    }

    Popup root_;
    PopupOptions options_;
    Sprite capture_;
    bool closing_ = false;
};

Popup newPopupRoot(Point position) {
    const Popup popup(newGroup(layers().now_front).at(position).id());
    tween::protect(popup);
    return popup;
}

// These are the values the window starts from, because they go to tween::from: SlideUp begins 20
// lower and rises to its place.
Motion openingOf(Node window, PopupTransition mode) {
    switch (mode) {
    case PopupTransition::SlideUp: return {.time = 150, .y = window.y() + 20, .alpha = 0.2, .easing = Easing::OutBack};
    case PopupTransition::Unfold: return {.time = 150, .yScale = 0.4, .alpha = 0.8, .easing = Easing::OutBack};
    case PopupTransition::Zoom: break;
    }
    return {.time = 120, .scale = 0.7, .alpha = 0.2, .easing = Easing::OutCirc};
}

Motion closingOf(Node window, PopupTransition mode) {
    if (mode == PopupTransition::Zoom) return {.time = 100, .scale = 1.05, .alpha = 0, .easing = Easing::OutSine};
    // Relative to the present scales, so a window scaled differently in x and y keeps its
    // proportions.
    return {.time = 80,
            .xScale = 1.03 * window.xScale(),
            .yScale = 1.03 * window.yScale(),
            .alpha = 0,
            .easing = Easing::OutSine};
}

} // namespace

Shape Popup::bg() const {
    const auto* state = attached<PopupState>();
    return state ? state->backdrop : Shape();
}

Node Popup::window() const {
    const auto* state = attached<PopupState>();
    return state ? state->frame : Node();
}

Node Popup::closeBt() const {
    const auto* state = attached<PopupState>();
    return state ? state->closeButton : Image();
}

Bounds Popup::pos() const {
    const Node frame = window();
    return Bounds::around({},
                          frame.alive() ? Size{frame.getWidth(), frame.getHeight()} : Size{getWidth(), getHeight()});
}

double Popup::getWidth() const {
    const auto* state = attached<PopupState>();
    return state ? state->size().width : 0;
}

double Popup::getHeight() const {
    const auto* state = attached<PopupState>();
    return state ? state->size().height : 0;
}

void Popup::setCloseAction(Action action) const {
    if (auto* state = attached<PopupState>()) state->closeAction = std::move(action);
}

void Popup::closeWindowFunc() const {
    if (auto* state = attached<PopupState>()) state->closeAnimated();
}

Popup makePopupWindow(PopupOptions options) {
    const Popup popup = newPopupRoot(options.position);
    // Read before the options are moved into the state.
    const bool opening = options.opening;
    auto& state = popup.attach<PopupState>(popup, std::move(options));
    state.addBackdrop(0.8);
    state.addFrame();
    state.addWaysToClose();
    if (opening) makePopupWindowTransition(popup);
    return popup;
}

Popup makePopupPresentWindow(PopupOptions options) {
    const Popup popup = newPopupRoot(options.position);
    // Only a nearly clear backdrop, with no frame and no way to close it, whatever closeMode says:
    // the caller fills the popup and ends it.
    popup.attach<PopupState>(popup, std::move(options)).addBackdrop(0.01);
    return popup;
}

void makePopupWindowTransition(Node window, PopupTransition mode, Action done) {
    Motion motion = openingOf(window, mode);
    motion.onComplete = std::move(done);
    tween::from(window, std::move(motion));
}

// Only plays the motion; removing the window is left to done.
void closePopupWindowTransition(Node window, PopupTransition mode, Action done) {
    Motion motion = closingOf(window, mode);
    motion.onComplete = std::move(done);
    tween::protect(window);
    tween::to(window, std::move(motion));
}

Sprite newBlurredBackdrop(Group parent, Color tint) {
    const Sprite backdrop = captureScreen(parent).withEffect(effect::gaussianBlur()).filled(tint);
    touchOff(backdrop);
    return backdrop;
}

} // namespace torva
