/*
 * Builds a full-screen overlay of banner pages laid over one another's window in a masked strip,
 * with a dot for each page. Opening adds the pages first, because the mask takes its width from
 * them, and then listens for swipes if there is more than one. A finished swipe picks a
 * neighbouring page, slides the two banners and moves the lit dot. The carousel is attached to the
 * overlay's root, which the back button removes.
 */
#include "toolkit/banner_carousel.hpp"

#include "platform/tween.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

constexpr double swipeLength = 30;

class Carousel {
public:
    explicit Carousel(Group root) : root_(root) {}

    void open(const std::vector<std::string>& banners) {
        touchOff(newRect(root_, 2 * screen::width, 2 * screen::height).at(screen::center).filled(black.withAlpha(0.5)));
        setImage(root_, "image/ui/home/banner.png").at(screen::center).scaledBy(1.45);
        strip_ = newGroup(root_).at(screen::center);
        for (const std::string& banner : banners)
            addPage(banner);
        // The last page added sets this width, which is also the length of a slide, so the banners
        // need to be equally wide. A width of 280 gives a scale of 2.8.
        strip_.setMask({.path = "image/ui/home/mask_100.png", .xScale = pageWidth_ / 100, .yScale = 10});
        showDots();
        if (pages_.size() > 1) strip_.onTouch([this](const TouchEvent& event) { return swipe(event); });

        const Image back = setImage(root_, "image/ui/back.png");
        Push(back.at(screen::width - 70 - back.getWidth() / 2, 18), [this] { root_.remove(); });
    }

private:
    struct Page {
        Image banner;
        Image activeDot;
    };

    void addPage(std::string_view path) {
        const double place = static_cast<double>(pages_.size());
        const Image banner = setImage(strip_, path);
        pageWidth_ = banner.getWidth();
        // Dots run 13 apart from x = 140, so the third page's is at 166. The lit dot is added
        // after the plain one and covers it.
        const Point dot{140 + 13 * place, screen::centerY + 60};
        setImage(root_, "image/ui/home/banner_under2.png").at(dot);
        pages_.push_back(
            {banner.at(place * pageWidth_, 0), setImage(root_, "image/ui/home/banner_under1.png").at(dot)});
    }

    void showDots() const {
        for (std::size_t i = 0; i < pages_.size(); ++i)
            pages_[i].activeDot.setVisible(i == current_);
    }

    bool swipe(const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) strip_.takeFocus();
        if (event.released()) releaseFocus();
        const Point way = event.position - event.start;
        // A drag from x = 200 to 150 with little vertical travel gives -50 and turns forwards; one
        // that strays 30 or more vertically turns nothing.
        if (event.phase == TouchPhase::Ended && std::abs(way.x) >= swipeLength && std::abs(way.y) < swipeLength)
            turn(way.x < 0);
        return true;
    }

    void turn(bool forwards) {
        // A swipe during a slide is dropped; the arriving banner's tween clears the flag.
        if (std::exchange(turning_, true)) return;
        const double side = forwards ? pageWidth_ : -pageWidth_;
        const Image leaving = pages_[current_].banner;
        // Adding size - 1 steps back without going below zero in the unsigned index: with three
        // pages, page 0 goes back to (0 + 2) % 3 = 2.
        current_ = (current_ + (forwards ? 1 : pages_.size() - 1)) % pages_.size();
        // The other pages stay where they are, out of sight: moved along, one would slide in beside the new page.
        tween::to(leaving, {.time = 600, .x = -side, .easing = Easing::InOutQuad});
        tween::to(pages_[current_].banner.at(side, 0),
                  {.time = 600, .x = 0, .easing = Easing::InOutQuad, .onComplete = [this] { turning_ = false; }});
        showDots();
    }

    Group root_;
    Group strip_;
    std::vector<Page> pages_;
    double pageWidth_ = 0;
    std::size_t current_ = 0;
    bool turning_ = false;
};

} // namespace

Group makehelp(std::vector<std::string> banners) {
    // Guarantees at least one page.
    if (banners.empty())
        banners = {"image/document/banner/coin_gacha_title.png", "image/document/banner/release_gacha_title.png"};
    const Group root = newGroup(stage());
    tween::protect(root);
    root.attach<Carousel>(root).open(banners);
    return root;
}

} // namespace torva
