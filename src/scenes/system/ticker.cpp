/*
 * Scrolls one line of text over a band near the top of the stage, starting again from the right
 * each time it has left on the left. The per-run root tells whether a ticker is running: an empty
 * message removes it, and any other message builds one only if none is alive.
 */
#include "scenes/system/ticker.hpp"

#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/image.hpp"
#include "toolkit/text.hpp"

namespace torva::system_views {
namespace {

constexpr double tickerY = 70;
constexpr double tickMs = 5;
// 0.3 units every 5 ms make 60 units a second.
constexpr double unitsPerTick = 0.3;

struct Ticker {
    Group root;
};

void addBand(Group root) {
    const Image band =
        setImage(root, "image/ui/common/option_btn.png").at(screen::centerX, tickerY).scaledBy(1.6, 0.9).withAlpha(0.8);
    tween::from(band, {.time = 100, .delay = 50, .yScale = 0.1});
}

void addMessage(Group root, std::string_view message) {
    const Text text =
        newText(root, message, {.size = 9, .color = white}).anchored(anchor::left).at(screen::width + 50, tickerY);
    every(text, tickMs, [text] {
        text.moveBy(-unitsPerTick, 0);
        // The text is anchored at its left edge, so one 300 wide restarts once x falls below -350,
        // fully out of sight.
        if (text.x() < -(text.getWidth() + 50)) text.setX(screen::width + 100);
    });
}

} // namespace

void updateTicker(std::string_view message) {
    Group& root = perRun<Ticker>().root;
    if (message.empty()) return root.remove();
    if (root.alive()) return;
    root = newGroup(stage());
    tween::protect(root);
    addBand(root);
    addMessage(root, message);
}

} // namespace torva::system_views
