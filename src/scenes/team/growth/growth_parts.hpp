#pragma once

#include "scenes/common/windows/full_screen_window.hpp"
#include "scenes/team/growth/rules/feeding.hpp"
#include "toolkit/button.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/layout.hpp"

/// The small pieces that the growth screens share.
namespace torva::team {

inline constexpr Color headingColor = rgb(255, 230, 60);
inline constexpr Color raisedColor = rgb(0, 255, 255);
inline constexpr Color shortColor = rgb(255, 70, 70);

/// Builds a screen layout into the window, beneath its back button.
Layout loadWindowLayout(FullScreenWindow window, std::string_view name);

/// White text whose right edge stands at the point.
Text newFigure(Group parent, std::string_view text, double size, Point right);

/// A caption, an item's small icon and a figure in a line of 150 units from `left`. Gives the figure.
Text addItemLine(Group parent, std::string_view caption, int itemNo, std::string_view figure, Point left);

/// A gauge of 140 units with "next:" at its right. Gives the fill.
WipeGauge addExpGauge(Group parent, double share, std::string_view next, Point center);

/// Makes a decide button read "最大" in grey.
void markAtTop(Button button);

/// Shows a status as a step of growth would leave it.
void showRaisedStatus(Text preview, const Record& value, const Record& gain);

enum class Unowned { Toast, Grey };
/// The items side by side around the parent's origin, each with its stock and its name.
void addFeedChoices(Group parent, const std::vector<FeedItem>& items, Unowned unowned,
                    std::function<void(const FeedItem&)> onChoose);

/// Darkens the screen and plays the frames of that folder once, with the level-up sound.
void playLevelUpAnimation(Owner owner, std::string_view folder, Action onEnd);

/// Tells what a new affection level has brought, from the `lv_up_info` of a gift's reply.
void showAffectionUnlock(const Record& unlock);

} // namespace torva::team
