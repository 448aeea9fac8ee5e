/*
 * Shows a row of banner pictures through a mask, one at a time, with a dot for each.
 * makeBannerCarousel picks the list and attaches a Carousel to a group of its own; build lays out
 * the row and, for two banners or more, starts the timer and the swipe handler. Both of these lead
 * to slide, which moves the pictures and turns the ring, whose index ties pictures and dots
 * together. A tap goes to followBanner instead.
 */
#include "old/home/hub/home_carousel.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "old/home/hub/home_requests.hpp"
#include "old/home/hub/home_scene.hpp"
#include "old/home/parts/scene_links.hpp"
#include "old/home/rules/home_rules.hpp"
#include "platform/tween.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <cmath>

namespace torva::old::home {
namespace {

constexpr double bannerScale = 0.68;
constexpr double slideMs = 600;
constexpr double waitMs = 3200;
constexpr double swipeDistance = 30;
constexpr double dotStep = 13;
constexpr int unionLevel = 10;

Record defaultBanners() {
    return Record::list({Record::map({{"img", "image/ui/home/coinBanner.png"}, {"link", "gacha"}}),
                         Record::map({{"img", "image/ui/home/rereaseBanner.png"}, {"link", "gacha"}})});
}

void followBanner(HomeScene& scene, const Record& banner) {
    switch (bannerLink(banner)) {
    case BannerLink::None: return;
    case BannerLink::News: return scene.newsWindow();
    case BannerLink::Union:
        // The reply can come after this function has returned, so the lambda keeps its own clone
        // of the link case. Entry needs both a joinCheck other than 0 and level 10: level 9 gets
        // the notice.
        return checkUnionGate(scene, [linkcase = banner["linkcase"].clone()](const Reply& reply) {
            if (reply.refused()) return void(makeNotice(reply.errorText()));
            if (!reply["joinCheck"].is(0) && USER_DATA()["level"].integer() >= unionLevel)
                leadTo("mode_union", Record::map({{"case", linkcase}}));
            else
                makeNotice("現在ユニオンの\n設立・加入はできません。");
        });
    case BannerLink::Scene:
        leadTo("mode_" + banner["link"].text(), Record::map({{"case", banner["linkcase"]}}));
        return;
    }
}

class Carousel {
public:
    Carousel(HomeScene& scene, std::vector<Record> banners)
        : scene_(scene), banners_(std::move(banners)), ring_(static_cast<int>(banners_.size())) {}

    void build(Group root) {
        root_ = root;
        strip_ = newGroup(root);
        dots_ = newGroup(root);
        const Point area = bannerArea();
        double x = 0;
        for (std::size_t i = 0; i < banners_.size(); ++i) {
            const Group holder = newGroup(strip_).at(area.x + x, area.y);
            const Image picture = setImage(holder, banners_[i]["img"].text()).scaledBy(bannerScale);
            holder.setName("banner." + std::to_string(i + 1));
            // The first picture's width becomes the step for the whole row and the width of the
            // mask, so the pictures need to be equally wide.
            if (i == 0) distance_ = picture.getWidth();
            x += distance_;
            holder.onTap([this, i](const TapEvent&) {
                followBanner(scene_, banners_[i]);
                return true;
            });
            holders_.push_back(holder);
            // Centres the dots under the banners: two stand at -6.5 and 6.5 from the middle, three
            // at -13, 0 and 13.
            const Point dot{area.x + (static_cast<double>(i) - (banners_.size() - 1) / 2.0) * dotStep,
                            area.y + bannerAreaSize().height / 2 + 3};
            lit_.push_back(setImage(dots_, "image/ui/home/banner_under1.png").scaledBy(0.5).at(dot));
            unlit_.push_back(setImage(dots_, "image/ui/home/banner_under2.png").scaledBy(0.5).at(dot));
        }
        strip_.setMask({.path = "image/ui/home/mask_100.png",
                        .position = area,
                        .xScale = distance_ / 100,
                        .yScale = bannerAreaSize().height / 100});
        showDots();
        // A single banner has nowhere to slide, so it gets neither timer nor swipes; its tap is
        // already set.
        if (banners_.size() < 2) return;
        wait();
        listenForSwipes();
    }

    // Puts the current banner in place and the coming one beside it, then moves the whole row by
    // one step. With the area at x 110 and a step of 200, next sets the coming banner to 310 and
    // brings it to 110. A call during a running slide is dropped, as it would reposition moving
    // pictures.
    void slide(bool next) {
        if (sliding_) return;
        sliding_ = true;
        const Point area = bannerArea();
        holders_[ring_.current()].setX(area.x);
        const int coming = ring_.neighbour(next);
        holders_[coming].setX(area.x + (next ? distance_ : -distance_));
        const double by = next ? -distance_ : distance_;
        for (const Group& holder : holders_)
            tween::to(holder,
                      {.time = slideMs, .x = holder.x() + by, .easing = Easing::InOutQuad, .onComplete = [this] {
                           sliding_ = false;
                       }});
        // Turned as the slide starts, once both indexes have been used, so the dots already show
        // the coming banner while it moves.
        ring_.turn(next);
        showDots();
    }

private:
    void showDots() {
        for (int i = 0; i < ring_.count(); ++i) {
            lit_[i].setVisible(i == ring_.current());
            unlit_[i].setVisible(i != ring_.current());
        }
    }

    // A tween with nothing to change serves as the timer. The old one is cancelled first, so that
    // a swipe restarts the full 3200 ms and two timers do not run side by side. The 600 ms of the
    // slide count towards the wait.
    void wait() {
        waiting_.cancel();
        waiting_ = tween::to(root_, {.time = waitMs, .onComplete = [this] {
                                         slide(true);
                                         wait();
                                     }});
    }

    void listenForSwipes() {
        root_.onTouch([this](const TouchEvent& event) {
            if (event.phase == TouchPhase::Began) {
                root_.takeFocus();
            } else if (event.released()) {
                if (const int direction =
                        swipeDirection(event.position.x - event.start.x, event.position.y - event.start.y)) {
                    slide(direction > 0);
                    wait();
                }
            }
            return true;
        });
    }

    HomeScene& scene_;
    std::vector<Record> banners_;
    BannerRing ring_;
    Group root_, strip_, dots_;
    std::vector<Group> holders_;
    std::vector<Image> lit_, unlit_;
    double distance_ = 0;
    bool sliding_ = false;
    Tween waiting_;
};

} // namespace

Point bannerArea() {
    return {110, 372};
}

Size bannerAreaSize() {
    return {212, 62};
}

// Invisible yet hit-testable, the shape takes touches and taps and ends them by returning true. It
// has to lie beneath the carousel, or it would swallow the banners' taps as well.
void addBannerShield(Group parent) {
    const Shape shield = newRect(parent, 220, 100).at(bannerArea().x, bannerArea().y - 10);
    shield.setAlpha(0);
    shield.setHitTestable(true);
    shield.onTouch([](const TouchEvent&) { return true; });
    shield.onTap([](const TapEvent&) { return true; });
}

// A swipe needs at least 30 across and less than 30 up or down: (-40, 10) gives 1, (40, 10) gives
// -1, and both (-29, 0) and (-40, 30) give 0.
int swipeDirection(double dx, double dy) {
    if (std::abs(dx) < swipeDistance || std::abs(dy) >= swipeDistance) return 0;
    return dx < 0 ? 1 : -1;
}

void makeBannerCarousel(HomeScene& scene, const Record& banners) {
    std::vector<Record> list = banners.isCollection() ? banners.valuesByKey() : std::vector<Record>{};
    if (list.empty()) list = defaultBanners().values();
    const Group root = newGroup(scene.mainGroup());
    root.setName("carousel");
    root.attach<Carousel>(scene, std::move(list)).build(root);
}

} // namespace torva::old::home
