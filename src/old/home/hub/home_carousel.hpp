#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

#include <vector>

namespace torva::old::home {

class HomeScene;

/// The place of the banners at the lower left of the hub, and their size there.
[[nodiscard]] Point bannerArea();
[[nodiscard]] Size bannerAreaSize();
/// A shield over the banner area, so that taps there never reach the secretary.
void addBannerShield(Group parent);

/// The order of a carousel's banners, apart from the display.
class BannerRing {
public:
    explicit BannerRing(int count) : count_(count) {}
    [[nodiscard]] int current() const { return current_; }
    [[nodiscard]] int count() const { return count_; }
    /// The banner that comes next or before, round the ring.
    [[nodiscard]] int neighbour(bool next) const { return (current_ + (next ? 1 : count_ - 1)) % count_; }
    void turn(bool next) { current_ = neighbour(next); }

private:
    int count_;
    int current_ = 0;
};

/// The banners of the reply of 5000, or the two fixed ones when it has none: one at a time, sliding on every 3200 ms
/// and by swipes, each tap following its link.
void makeBannerCarousel(HomeScene& scene, const Record& banners);

/// Whether a touch that moved so far is a swipe, and which way: 1 to the next banner, -1 to the one before, 0 none.
[[nodiscard]] int swipeDirection(double dx, double dy);

} // namespace torva::old::home
