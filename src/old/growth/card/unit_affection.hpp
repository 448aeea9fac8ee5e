#pragma once

#include "core/reply.hpp"
#include "old/common/slider.hpp"
#include "old/growth/card/card_state.hpp"
#include "platform/tween.hpp"

namespace torva::old::growth {

/// The affection heart of the unit scene and its candy window: the level and the progress within it, candies fed
/// to the unit, and the panel of a level gained with its reward.
class UnitAffection {
public:
    explicit UnitAffection(CardState& state) : state_(state) {}

    void buildHeart(Point at);
    /// At a selection; shown only when the unit takes affection and the server shows it.
    void refresh();

private:
    struct Heart {
        Group group;
        Group inside; ///< Masked: its mask's place is the liquid's level.
        Group liquid;
        Tween fill;  ///< The liquid's rise after a feed.
        Group level; ///< The level in sprite digits, centred.
        double digitScale = 1;
        Text progress;
    };

    /// `shownScale` is the scale that the heart is shown at: its figures keep their size on the screen.
    Heart makeHeart(Group parent, Point at, double swayX, double swayTime, double tiltTime, double shownScale = 1);
    void setHeart(const Heart& heart, double percent, int level) const;
    static void drawLevel(const Heart& heart, int level);
    void openCandyWindow();
    void useCandy(int count);
    void onFed(const Reply& reply);
    void openLevelUp(const Reply& reply, Shape veil);

    CardState& state_;
    Heart heart_;
    Heart windowHeart_;
    Group window_;
    Button use_;
    GaugeObject picker_;
};

} // namespace torva::old::growth
