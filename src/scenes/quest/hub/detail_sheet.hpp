#pragma once

#include "scenes/quest/hub/prizes.hpp"
#include "toolkit/button.hpp"

/// The parts of the panels that describe a stage or a floor.
namespace torva::quest {

namespace text {
inline constexpr int prepare = 2001;
inline constexpr int obtainable = 2003;
inline constexpr int cost = 2006;
inline constexpr int attemptsLeft = 2007;
inline constexpr int noMoreSorties = 2008;
inline constexpr int sortie = 2009;
inline constexpr int details = 2010;
inline constexpr int rewards = 2012;
inline constexpr int firstRewards = 7044;
} // namespace text

inline constexpr double sheetWidth = 280;

/// A group that fades in.
Group newFadingGroup(Group parent);
Shape newDivider(Group parent, double y, double width = sheetWidth);

/// Title, description and prizes between three growing lines, in a group that fades in and takes the rest.
Group newDetailSheet(Group parent, std::string_view title, std::string_view description, const Prizes& prizes);

/// "出撃準備", with the attempts that are left beside it.
class StartButton {
public:
    StartButton() = default;
    StartButton(Group sheet, double y, Action onPress);

    void setGreyed(bool greyed) const;
    void showAttempts(int times) const;

private:
    Button button_;
    Text attempts_;
};

} // namespace torva::quest
