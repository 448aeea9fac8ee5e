#pragma once

#include "core/reply.hpp"
#include "toolkit/image.hpp"
#include "toolkit/scroll_view.hpp"

/// Small pieces that the scenes of this feature have in common.
namespace torva::quest {

inline constexpr std::string_view homeMusic = "sound/document/bgm/home.mp3";
/// The fill of an alert's second way out.
inline constexpr Color secondChoiceColor{0.35, 0.43, 0.52};

struct SceneGroups {
    Group bg;
    Group main;
};

/// Both stand over a black ground.
[[nodiscard]] SceneGroups newSceneGroups(Group root);
/// A black rectangle over the whole screen, for a parent at the screen's origin.
Shape newShade(Group parent, double alpha);
/// Adds "image/document/bg/<name>.png" at the screen's centre.
Image addBackground(Group parent, const Record& name);

/// Switches to the scene and says why this one could not be shown.
void leaveWithError(std::string_view scene, const Reply& reply);
/// At a scene's end: gives up the keyboard and lets the screen sleep.
void releaseDevice();

/// A group for the rows of a list, with its origin at the middle of the list's top edge. Once it is filled,
/// `makeScrollable` puts it into a view of that size.
[[nodiscard]] Group newListContent(Group parent, Point top);
ScrollView makeScrollable(Group content, Size size, const ScrollBar& bar = {});

} // namespace torva::quest
