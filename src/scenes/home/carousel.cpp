/*
 * Shows one page at a time through a masked opening and slides the strip that holds the pages by
 * one step, on a timer or at a swipe. The carousel is attached to the strip and must have been
 * given its pages and dots before start runs. At rest the strip is at x 0 with the shown page at 0
 * and the others parked. Each slide ends in showPage, which restores that state.
 */
#include "scenes/home/carousel.hpp"

#include "platform/tween.hpp"
#include "toolkit/image.hpp"

namespace torva::home {
namespace {

constexpr double parkedX = 1000;
constexpr double slideTime = 350;
constexpr double turnInterval = 5000;
constexpr double swipeLength = 30;

/// The way that the strip moves.
enum class Turn { Next = -1, Previous = 1 };

class Carousel {
public:
    Carousel(Group strip, double step) : strip_(strip), step_(step) {}

    void addPage(Group page, Node dot) { pages_.push_back({page, dot}); }

    void start() {
        if (!pages_.empty()) showPage(0);
        if (pages_.size() > 1) every(strip_, turnInterval, [this] { slide(Turn::Next); });
        strip_.onTouch([this](const TouchEvent& event) {
            if (pages_.size() > 1) swipe(event);
            return true;
        });
    }

private:
    struct Page {
        Group content;
        Node dot;
    };

    void swipe(const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) strip_.takeFocus();
        if (!event.released()) return;
        releaseFocus();
        const Point travel = event.position - event.start;
        // A swipe goes at least 30 sideways and less than 30 up or down: a travel of (-40, 10)
        // turns to the next page, (-40, 35) does nothing.
        if (std::abs(travel.x) >= swipeLength && std::abs(travel.y) < swipeLength)
            slide(travel.x < 0 ? Turn::Next : Turn::Previous);
    }

    void slide(Turn turn) {
        // A turn asked for while the strip still moves is dropped, not queued, because shown_
        // changes only when the slide ends.
        if (slide_.active()) return;
        // Adding the size less 1 steps back without taking the unsigned index below zero: with 4
        // pages and page 0 shown, Previous gives (0 + 3) % 4 = 3, and Next from page 3 gives 0.
        const std::size_t coming = (shown_ + (turn == Turn::Next ? 1 : pages_.size() - 1)) % pages_.size();
        const double travel = step_ * static_cast<int>(turn);
        // The page moves along with the strip, so it starts at the opposite of the travel: with a
        // step of 450, Next takes the strip to -450 and the page waits at 450, which brings it to
        // the middle.
        pages_[coming].content.setX(-travel);
        slide_ =
            tween::to(strip_, {.time = slideTime, .x = travel, .onComplete = [this, coming] { showPage(coming); }});
    }

    void showPage(std::size_t index) {
        shown_ = index;
        strip_.setX(0);
        for (std::size_t each = 0; each < pages_.size(); ++each) {
            pages_[each].content.setX(each == index ? 0 : parkedX);
            pages_[each].dot.setVisible(each == index);
        }
    }

    Group strip_;
    double step_;
    std::vector<Page> pages_;
    std::size_t shown_ = 0;
    Tween slide_;
};

} // namespace

void addCarousel(Group parent, int pageCount, const CarouselStyle& style, const DrawPage& drawPage) {
    const Group dots = newGroup(parent).at(style.dots);
    const Group window = newGroup(parent).at(style.window);
    window.setMask({.path = "image/mask/mask_100.png", .xScale = style.maskScale.x, .yScale = style.maskScale.y});
    const Group strip = newGroup(window);
    auto& carousel = strip.attach<Carousel>(strip, style.step);
    for (int index = 0; index < pageCount; ++index) {
        const Point place{15.0 * index, 23};
        setImage(dots, style.dotOff).anchored(style.dotAnchor).at(place);
        const Group page = newGroup(strip);
        drawPage(page, index);
        carousel.addPage(page, setImage(dots, style.dotOn).anchored(style.dotAnchor).at(place));
    }
    // The dots stand 15 apart, so a long row is squeezed to a width of 145: one that is 290 wide
    // gets the scale 0.5.
    if (dots.width() > 150) dots.setXScale(145 / dots.width());
    carousel.start();
}

} // namespace torva::home
