#pragma once

#include "toolkit/image.hpp"

/// How the stage announces what was found. `front` is the visit's `searchGroup`; emptying it ends the announcement.
namespace torva::search {

/// How long the banner of an item stays.
inline constexpr double findBannerTime = 1500;

/// A line typed out on a black band across the top. It begins `lead` to the left of the middle.
void showCaption(Group front, std::string_view text, double lead);
/// Whether a caption needs to begin further to the left.
[[nodiscard]] bool isLongCaption(std::string_view text);
void showGainCaption(Group front, std::string_view name);

/// Fades the picture in as it rises from where it stands.
void fadeUp(Image picture, Action onRisen = {});

/// An item or a gem, with its count and its caption.
void showFindBanner(Group front, int no, int count);

} // namespace torva::search
