/*
 * Shows banners in turn and moves a lit dot along with them. A tap and a repeating timer both end
 * in change, which fades the banner out; showNext then swaps the picture and the dot and fades
 * back in.
 */
#include "scenes/shop/gacha/banner_slides.hpp"

#include "platform/clock.hpp"
#include "platform/tween.hpp"
#include "toolkit/image.hpp"

#include <fmt/format.h>

namespace torva::shop::gacha {
namespace {

constexpr Point bannerPlace{screen::centerX - 100, 145};
constexpr Point firstDot{screen::centerX - 130, 298};
constexpr double dotStep = 15;

class BannerSlides {
public:
    BannerSlides(Group root, std::vector<std::string> names) : root_(root), names_(std::move(names)) {}

    void start() {
        banner_ = setImage(root_, path()).at(bannerPlace);
        // The light list is empty only on the first pass, so just the first dot starts lit. Three
        // names put dots at 0, 15 and 30 from firstDot.
        for (Point place = firstDot; lights_.size() < names_.size(); place.x += dotStep) {
            setImage(root_, "image/ui/banner_off.png").at(place);
            lights_.push_back(setImage(root_, "image/ui/banner_on.png").at(place).shown(lights_.empty()));
        }
        if (names_.size() < 2) return;
        banner_.onTap([this](const TapEvent&) { return change(), true; });
        after(root_, 1000, [this] { every(root_, 5000, [this] { change(); }); });
    }

private:
    [[nodiscard]] std::string path() const { return fmt::format("image/document/gacha/info/{}.png", names_[shown_]); }

    void change() {
        // A call during either fade is dropped, so a tap close to the timer cannot skip a banner.
        if (!fade_.active()) fade_ = tween::to(banner_, {.alpha = 0, .onComplete = [this] { showNext(); }});
    }

    void showNext() {
        lights_[shown_].setVisible(false);
        // After the last of three, index 2, this gives 3 % 3 = 0.
        shown_ = (shown_ + 1) % names_.size();
        lights_[shown_].setVisible(true);
        banner_.setPath(path());
        fade_ = tween::to(banner_, {.alpha = 1});
    }

    Group root_;
    std::vector<std::string> names_;
    Image banner_;
    std::vector<Image> lights_;
    std::size_t shown_ = 0;
    Tween fade_;
};

} // namespace

void addBannerSlides(Group parent, std::vector<std::string> names) {
    // start reads the first name at once, so an empty list must stop here.
    if (names.empty()) return;
    const Group root = newGroup(parent);
    root.attach<BannerSlides>(root, std::move(names)).start();
}

} // namespace torva::shop::gacha
