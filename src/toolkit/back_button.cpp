#include "toolkit/back_button.hpp"

#include "core/layers.hpp"
#include "platform/input.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <ranges>

namespace torva {
namespace {

struct SceneBackButton {
    Image button;
};

struct BackWay {
    Node node;
    /// Set for a way that is no button: where a tap reaches it, and what the key does.
    std::optional<Point> at;
    Action onBack;
    /// False for a cover whose taps do nothing, which the key presses only to do nothing.
    bool leads = true;
    /// For a way that is no button, the control in sight that a finger points at in its place.
    Node sign;

    /// What the key does now; empty while the way is out of a tap's reach.
    [[nodiscard]] Action reachable() const {
        if (!at) return tapWouldReach(node.id()) ? pushFunc(node) : Action{};
        return tapWouldReach(node.id(), *at) ? onBack : Action{};
    }
};

struct BackWays {
    std::vector<BackWay> ways; ///< Oldest first.

    void add(BackWay way) {
        std::erase_if(ways, [](const BackWay& kept) { return !kept.node.alive(); });
        ways.push_back(std::move(way));
    }
};

} // namespace

Image setBackButton(Group parent, Action action) {
    const Image button = setImage(parent, "image/ui/back.png");
    touchOff(button.at(button.getWidth() / 2, button.getHeight() / 2));
    if (!action) return button;
    markBackWay(button);
    Push(button, [action = std::move(action)] {
        deleteNoticeWindow();
        setTouchOffRect();
        action();
    });
    return button;
}

void markBackWay(Node button) {
    perRun<BackWays>().add({.node = button});
}

void markBackWay(Node way, Point at, Action onBack) {
    perRun<BackWays>().add({.node = way, .at = at, .onBack = std::move(onBack)});
}

void pointBackWayAt(Group window, Node control) {
    const auto inside = [&](Node node) {
        for (; node.alive(); node = node.parent())
            if (node == window) return true;
        return false;
    };
    for (BackWay& way : std::ranges::reverse_view(perRun<BackWays>().ways))
        if (way.at && inside(way.node)) {
            way.sign = control;
            return;
        }
}

void onTappedOrBack(Node cover, Action action) {
    onTapped(cover, action);
    markBackWay(cover, screen::middle(), std::move(action));
}

void onBackdropTappedOrBack(Node backdrop, Action action) {
    onTapped(backdrop, action);
    markBackWay(backdrop, {2, 2}, std::move(action));
}

void holdBackKey(Node cover) {
    perRun<BackWays>().add({.node = cover, .at = screen::middle(), .onBack = [] {}, .leads = false});
}

bool pressBackWay() {
    std::vector<BackWay>& ways = perRun<BackWays>().ways;
    std::erase_if(ways, [](const BackWay& way) { return !way.node.alive(); });
    // Newest first: a window's way back stands in front of the screen's beneath it. A copy, since the action may
    // mark new ways.
    const std::vector<BackWay> newestFirst(ways.rbegin(), ways.rend());
    for (const BackWay& way : newestFirst) {
        const Action action = way.reachable();
        if (!action) continue;
        if (touchFlag(way.node) && !tapPushFlag()) action();
        return true;
    }
    return false;
}

std::optional<WayBack> newestWayBack() {
    std::vector<BackWay>& ways = perRun<BackWays>().ways;
    std::erase_if(ways, [](const BackWay& way) { return !way.node.alive(); });
    // Beside the back buttons, which stand there too, rather than in a corner of their own.
    const Point corner{screen::size().width - 20, screen::size().height - 15};
    for (const BackWay& way : std::ranges::reverse_view(ways)) {
        if (!way.leads) continue;
        if (!way.at) {
            if (tapWouldReach(way.node.id())) return WayBack{way.node, way.node.contentBounds().center()};
            continue;
        }
        for (const Point at : {corner, *way.at}) {
            if (!tapWouldReach(way.node.id(), at)) continue;
            if (way.sign.alive() && tapWouldReach(way.sign.id()))
                return WayBack{way.node, way.sign.contentBounds().center()};
            return WayBack{way.node, at};
        }
    }
    return std::nullopt;
}

void drawBackBan() {
    const Image badge = setImage(stage(), "image/ui/back_ban.png").anchored(anchor::topLeft).at(5, 5);
    if (!badge.alive()) return;
    tween::protect(badge.withScale(50 / badge.width()));
    tween::from(badge, {.time = 200, .alpha = 0});
    after(badge, 200 + 1000, [badge] { tween::fadeOutAndRemove(badge, 800); });
}

Image makeBackButton(const SceneBackButtonOptions& options, Action onPress) {
    delBackButton();
    const Image button = setImage(layers().front_ui, options.imgPath);
    button.at(options.x.value_or(screen::width - 0.12 * button.width()),
              options.y.value_or(screen::height - 0.25 * button.height()));
    Push(button, std::move(onPress));
    markBackWay(button);
    if (options.slideIn) tween::from(button, {.time = 100, .x = button.x() + 300});
    return perRun<SceneBackButton>().button = button;
}

void delBackButton() {
    perRun<SceneBackButton>().button.remove();
}

} // namespace torva
