/*
 * Places the banner corner on the home screen: a base picture and, when there are banners, a
 * carousel with an arrow on each side. Each page of the carousel draws one banner, whose tap
 * follows the link in its own record.
 */
#include "scenes/home/banners.hpp"

#include "scenes/home/carousel.hpp"
#include "scenes/home/links.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"

namespace torva::home {
namespace {

void addBanner(Group page, const Record& banner) {
    // The handler holds its own Record, as it runs long after the caller's reference has ended.
    setImage(page, banner["image_path"].text()).sized(187.5, 56.25).onTap([banner](const TapEvent&) {
        followServerLink(banner);
        return true;
    });
}

/// `outwards` is -1 on the left and 1 on the right.
void addArrow(Group parent, double x, double outwards) {
    // The picture is mirrored for the right side: `outwards` of 1 gives a horizontal scale of
    // -0.4, and -1 gives 0.4. The sway below also goes outwards, by 3.
    const Image arrow = setImage(parent, "image/ui/gacha_select.png").scaledBy(-0.4 * outwards, 0.4).at(x, 0);
    repeatMotionB(arrow, 1000, {.x = x + 3 * outwards});
}

} // namespace

Group addBanners(Group parent, const std::vector<Record>& banners) {
    const Group corner = newGroup(parent).at(screen::width - 87, screen::height - 33).withScale(1.1).named("banners");
    setImage(corner, "image/ui/home_banner_base.png").at(-18, -5).scaledBy(0.92);
    // With no banners the base still shows, but without pages, dots or arrows.
    if (banners.empty()) return corner;

    // The dots stand on their line, which is the screen's bottom edge.
    addCarousel(corner, static_cast<int>(banners.size()),
                {.window = {-17.5, -5},
                 .maskScale = {1.9, 1},
                 .step = 200,
                 .dots = {-105, 6},
                 .dotAnchor = anchor::bottom,
                 .dotOff = "image/ui/home_banner_page1.png",
                 .dotOn = "image/ui/home_banner_page2.png"},
                [&](Group page, int index) { addBanner(page, banners[index]); });
    // Both arrows stand 85 from the base's centre at -18: -18 + 85 = 67 and -18 - 85 = -103.
    addArrow(corner, 67, 1);
    addArrow(corner, -103, -1);
    return corner;
}

} // namespace torva::home
