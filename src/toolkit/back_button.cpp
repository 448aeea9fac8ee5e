#include "toolkit/back_button.hpp"

#include "core/layers.hpp"
#include "platform/input.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva {
namespace {

struct SceneBackButton {
    Image button;
};

struct BackWays {
    std::vector<Node> ways; ///< Oldest first.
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
    std::vector<Node>& ways = perRun<BackWays>().ways;
    std::erase_if(ways, [](const Node& way) { return !way.alive(); });
    ways.push_back(button);
}

bool pressBackWay() {
    std::vector<Node>& ways = perRun<BackWays>().ways;
    std::erase_if(ways, [](const Node& way) { return !way.alive(); });
    // Newest first: a window's way back stands in front of the screen's beneath it.
    for (auto way = ways.rbegin(); way != ways.rend(); ++way) {
        const Action action = pushFunc(*way);
        if (!action || !tapWouldReach(way->id())) continue;
        if (touchFlag(*way) && !tapPushFlag()) action();
        return true;
    }
    return false;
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
