#pragma once

#include "platform/tween.hpp"
#include "scenes/common/effects/art_placement.hpp"

/// What the growth effects are made of.
namespace torva {

/// A full-screen stage with a background and sparkles, which is revealed from black. It belongs to its root group.
class Celebration {
public:
    Celebration(Group root, std::string_view background, Action onEnd);

protected:
    /// Covers what has been built, and fades the cover out.
    void reveal(Action next) const;
    void showSparkles() const;
    /// The title shrinks into place.
    void showTitle(std::string_view path, Action next = {}) const;
    /// From now on a tap closes the stage.
    void finish() const;

    const Group root_;
    const Image background_;

private:
    const Node sparkles_;
    const Action onEnd_;
};

namespace celebration {

inline constexpr const char* chargeSound = "sound/document/se/se_breakup01.mp3";
inline constexpr const char* surgeSound = "sound/document/se/se_breakup02.mp3";
inline constexpr const char* fanfareSound = "sound/document/se/se_breakup03.mp3";
inline constexpr const char* plainStar = "image/ui/icon_star_1.png";
inline constexpr double starScale = 0.75;

/// The root of a stage: at the screen's centre above every layer, swallowing all input.
[[nodiscard]] Group newRoot();
/// Hidden until it is faded in.
Node newSparkles(Group parent);
/// Lets a tap on `target` remove the group and call back.
void closeOnTap(Group group, Node target, Action onEnd);

/// A character's picture, whitened by that share.
Image newArt(Group parent, const Record& charaNo, const ArtPlacement& placement, double whiteness = 0);
/// The same, where the character's master places it.
Image newCharaArt(Group parent, const Record& chara, double whiteness = 0);
/// The hidden star in that place, counted from 1, of a centred row.
Image newStar(Group parent, std::string_view path, int place, int places);

/// Shows a hidden object, which comes from `factor` times its size while it fades in.
void arrive(Node target, double factor, Motion motion);
/// Shows the star of that place, a little after the one before it.
void popStar(Node star, int place, Action next = {});
void whiten(Image art, double time, Action next = {});
/// Swells to the factor and back.
void pulse(Node target, double factor, Motion motion);
void bounce(Node target);
/// Flares a white copy of the art up once, and leaves it standing as a halo.
void flareIntoHalo(Image glow, double factor, double time);

} // namespace celebration
} // namespace torva
