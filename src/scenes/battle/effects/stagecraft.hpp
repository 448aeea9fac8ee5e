#pragma once

#include "base/record.hpp"
#include "platform/tween.hpp"
#include "toolkit/image.hpp"

/// The pieces that the battle's presentation effects are made of.
namespace torva::battle {

/// Where a figure's art stands, from a list [x, y, scale] of which any member may be missing.
struct Placement {
    Point position;
    double scale = 0.5;

    [[nodiscard]] static Placement of(const Record& list);
    [[nodiscard]] static Placement of(const Record& list, Placement fallback);
};

Image newPlacedArt(Group parent, std::string_view path, Placement placement);

/// A monster's picture, or for a name that is no number a character's.
[[nodiscard]] std::string monsterArtPath(const Record& imageNo);
[[nodiscard]] std::string backgroundPath(std::string_view name);

/// Black over the whole screen, for a parent at the screen's centre.
Shape newDim(Group parent, double opacity = 0.5);
/// A black band across the screen.
Shape newBand(Group parent, double height, double opacity = 0.5);
/// Lets the band grow from a sliver to its width.
void spread(Node band, Motion motion);

struct StreakStyle {
    double scale = 1;
    double fadeMs = 800;
    Record emitterParams;
};
/// The streaks of light behind a cut-in, which fade from the start.
Group addStreaks(Group parent, const StreakStyle& style);

/// Runs the motion as the effect's last, then removes the effect and calls back.
void endWith(Group effect, Motion motion, Action onEnd);

} // namespace torva::battle
