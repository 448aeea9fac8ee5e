#pragma once

#include "toolkit/image.hpp"

/// Showing the player what to press. All places are screen positions.
namespace torva {

/// Unturned, the finger points up and to the right. It is mirrored first and turned then.
enum class FingerFlip { None, Horizontal, Vertical, Both };

struct GuideFinger {
    Point position;
    double rotation = 0;
    FingerFlip flip = FingerFlip::None;
};

/// The bobbing finger alone.
Image newGuideFinger(Group parent, const GuideFinger& finger);
/// The point of the screen on which the tip of that finger rests, turned and mirrored as it is drawn; nothing for an
/// image that is no guide's finger.
[[nodiscard]] std::optional<Point> guideFingerTip(Node image);

struct TutoPointer {
    Point hole;
    double xScale = 1;            ///< The hole is 64 units across at scale 1.
    std::optional<double> yScale; ///< As `xScale` when not given.
    std::string mask = "mask_c";  ///< Round; "mask_r" is a rectangle.
    /// Below and to the left of the hole's centre when not given.
    std::optional<double> fingerX;
    std::optional<double> fingerY;
    double rotation = 0;
    FingerFlip flip = FingerFlip::None;
};

/// A dark veil that lets touches through its hole alone, with the finger, in place of the one before. It stands on
/// `now_front`, and so ends with the scene, unless the caller moves it into a group of its own.
Group makeTutoPointCiecle(const TutoPointer& pointer);
void removeTutoPointer();
[[nodiscard]] bool tutorialPointerShows();
/// Takes the pointer, veil and finger, out of sight while a question stands over the screen, so that no finger points
/// at the question's answers, and puts it back.
void setTutorialPointerHidden(bool hidden);

/// Whether the tutorial's pointer stands in front of that window, and so shows the one way on from it. A window that
/// the pointer is not on keeps its ways out during the tutorial too, since a player may have strayed into it.
[[nodiscard]] bool tutorialPointerOn(Node window);

} // namespace torva
