/*
 * Builds a row of equally wide pictures behind a mask one page in size and slides the row so that
 * one page shows. The timer and the touch handler share one StripState and both go through turn(),
 * which ignores a request while a slide runs. The state sits in a shared_ptr because both
 * callbacks outlive addPageStrip().
 */
#include "old/commerce/page_strip.hpp"

#include "platform/clock.hpp"
#include "platform/tween.hpp"
#include "toolkit/image.hpp"

#include <memory>

namespace torva::old::commerce {
namespace {

constexpr double turnEveryMs = 3200;
constexpr double turnMs = 600;
constexpr double swipeLength = 30;

struct StripState {
    Group strip;
    PageStripOptions options;
    std::size_t count = 0;
    std::size_t page = 0;
    bool turning = false;
    Timer timer;

    void turn(int step) {
        if (turning || !strip.alive()) return;
        turning = true;
        // Adding count before the cast keeps a step of -1 from going negative: with 3 pages, page
        // 0 and step -1 give (0 + 3 + 2) % 3 = 2, the last page. Both callers run only with two or
        // more pages, so count is not zero here.
        page = (page + count + static_cast<std::size_t>(step + static_cast<int>(count))) % count;
        if (options.onTurn) options.onTurn(page);
        tween::to(strip, {.time = turnMs,
                          .x = -static_cast<double>(page) * options.page.width,
                          .easing = Easing::InOutQuad,
                          .onComplete = [this] { turning = false; }});
    }

    void wait(const std::shared_ptr<StripState>& self) {
        // The old timer goes first, or two would turn the strip side by side.
        timer.cancel();
        timer = every(strip, turnEveryMs, [self] { self->turn(1); });
    }
};

} // namespace

void addPageStrip(Group frame, const std::vector<std::string>& pictures, const PageStripOptions& options) {
    const Group host = newGroup(frame);
    const Group strip = newGroup(host);
    double x = 0;
    for (const std::string& picture : pictures) {
        setImage(strip, picture).sized(options.page.width, options.page.height).at(x, 0);
        x += options.page.width;
    }
    // The scale is the page size over 100, so a page 250 wide gives 2.5.
    host.setMask({.path = "image/ui/home/mask_100.png",
                  .xScale = options.page.width / 100,
                  .yScale = options.page.height / 100});
    auto state = std::make_shared<StripState>(StripState{.strip = strip, .options = options, .count = pictures.size()});
    const bool turns = pictures.size() > 1;
    if (turns) state->wait(state);
    frame.onTouch([frame, state, turns](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) frame.takeFocus();
        if (event.released()) releaseFocus();
        if (event.phase != TouchPhase::Ended) return true;
        const Point way = event.position - event.start;
        // A move of (-40, 10) turns forward and (40, 10) back; (40, 50) is too steep for a swipe
        // and too long for a tap, so it does nothing.
        if (std::abs(way.x) >= swipeLength && std::abs(way.y) < swipeLength) {
            if (!turns) return true;
            state->turn(way.x < 0 ? 1 : -1);
            state->wait(state);
        } else if (std::abs(way.x) < swipeLength && std::abs(way.y) < swipeLength && state->options.onTap) {
            state->options.onTap(state->page);
        }
        return true;
    });
}

} // namespace torva::old::commerce
