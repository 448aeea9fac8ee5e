/*
 * Builds a horizontal row of gacha logos in which one is current and the others stand smaller and
 * dimmed. addLogoRow attaches a LogoRow to the group it moves, adds the logos and then lays a
 * swipe catcher over the view. A swipe changes current_, rescales the two logos concerned and
 * shifts the whole row by one step; a tap on a logo runs its own action.
 */
#include "scenes/shop/gacha/logo_row.hpp"

#include "platform/scroll_widget.hpp"
#include "platform/tween.hpp"
#include "toolkit/image.hpp"

#include <fmt/format.h>

#include <cmath>

namespace torva::shop::gacha {
namespace {

constexpr double logoStep = 170;
constexpr double swipeDistance = 30;
constexpr double sideScale = 0.7;
constexpr double sideAlpha = 0.5;

class LogoRow {
public:
    explicit LogoRow(Group row) : row_(row) {}

    void addLogo(const Gacha& gacha, bool isNew, Action onTap) {
        const bool first = logos_.empty();
        const Group group = newGroup(row_).at(10 + logoStep * static_cast<double>(logos_.size()), 30);
        const Image image = setImage(group, fmt::format("image/document/gacha/logo/{}.png", gacha.logo));
        // Logos after the first start aside, with the image itself shrunk.
        if (!first) image.scaledBy(sideScale).withAlpha(sideAlpha);
        image.onTap([onTap = std::move(onTap)](const TapEvent&) { return onTap(), true; });
        // The mark belongs to the group, so it scales with the logo but is not dimmed with the
        // image.
        if (isNew) setImage(group, "image/ui/batch2.png").at(60, -60);
        // The group's scale multiplies the image's: the first goes between 1 and 0.7, the others
        // between 0.7 * 1.4 = 0.98 and 0.7 * 1.
        logos_.push_back({group, image, first ? 1 : 1.4, first ? sideScale : 1});
    }

    void addSwipeCatcher(Group parent) {
        const Shape catcher = newRect(parent, 3000, 3000).filled(black).withAlpha(0.01);
        catcher.onTouch([this, catcher](const TouchEvent& touch) {
            if (touch.phase == TouchPhase::Began) catcher.takeFocus();
            if (touch.released()) releaseFocus();
            // A touch that ends in another phase gives up the focus but moves nothing.
            if (touch.phase == TouchPhase::Ended) swipe(touch.position - touch.start);
            return true;
        });
    }

private:
    struct Logo {
        Group group;
        Image image;
        double currentScale; ///< Of the group, when the logo is the current one and when it is not.
        double asideScale;
    };

    void swipe(Point way) {
        // The row moves relative to where it is, so a second swipe during a move would leave it
        // between two logos. A way of (-40, 10) counts as forward; (-40, 35) is too steep.
        if (move_.active() || std::abs(way.x) < swipeDistance || std::abs(way.y) >= swipeDistance) return;
        const bool forward = way.x < 0;
        // Adding to current_ instead of subtracting from the size keeps an empty row from wrapping
        // round; it returns here in both directions.
        if (forward ? current_ + 1 >= logos_.size() : current_ == 0) return;
        showAs(logos_[current_], false);
        current_ = forward ? current_ + 1 : current_ - 1;
        showAs(logos_[current_], true);
        move_ = tween::by(row_, {.x = forward ? -logoStep : logoStep, .easing = Easing::OutBack});
    }

    static void showAs(const Logo& logo, bool current) {
        tween::to(logo.group, {.scale = current ? logo.currentScale : logo.asideScale, .easing = Easing::OutBack});
        tween::to(logo.image, {.alpha = current ? 1 : sideAlpha, .easing = Easing::OutBack});
    }

    Group row_;
    std::vector<Logo> logos_;
    std::size_t current_ = 0;
    Tween move_;
};

} // namespace

void addLogoRow(Group parent, double y, const std::vector<Gacha>& gachas, const Record& badges,
                const OnChooseGacha& onChoose) {
    const ScrollWidget view =
        newScrollWidget(parent, {.size = {580, 350}, .axis = ScrollAxis::Horizontal, .locked = true}).at(170, 130);
    const Group group = newGroup(view.content()).at(screen::centerX, y);
    LogoRow& row = group.attach<LogoRow>(group);
    for (const Gacha& gacha : gachas)
        row.addLogo(gacha, badges[gacha.no].number() > 0, [onChoose, gacha] { onChoose(gacha); });
    row.addSwipeCatcher(view.content());
}

} // namespace torva::shop::gacha
