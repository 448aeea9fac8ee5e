#pragma once

#include "core/units.hpp"
#include "scenes/team/growth/growth_parts.hpp"

#include <map>

namespace torva::team {

/// What the enhancement window hands the tab that it builds.
struct EnhancePage {
    /// Empty, around the middle of a panel of 220 by 290 units. It goes when any tab is built again.
    Group content;
    Record chara;
    /// The window's own copy: a rank-up and an update replace its rows `now_rank`, `next_rank` and `break_up_master`.
    Record detail;
    /// Tells the window's opener of a success, and builds the tab again.
    Action changed;
    /// The kind that the skill tab lists, which outlasts its rebuilding. It is the window's.
    SkillType& skillList;
};

void drawTrainingPage(const EnhancePage& page);
void drawAffectionPage(const EnhancePage& page);
void drawUpdatePage(const EnhancePage& page);
void drawSkillPage(const EnhancePage& page);
void drawRankPage(const EnhancePage& page);

/// The character's statuses, each beside what it would become, in the panel's upper half.
class StatusBlock {
public:
    explicit StatusBlock(const EnhancePage& page);

    /// The line above the rows. Gives the text behind its arrow.
    Text addLevelLine(std::string_view from, std::string_view to) const;
    /// By status type.
    void preview(const Record& gains) const;

private:
    Group root_;
    Record status_;
    std::map<std::string, Text> previews_;
};

inline constexpr std::string_view decideImage = "image/ui/btn_search3.png";
Button addDecideButton(Group content, Action onPress);

} // namespace torva::team
