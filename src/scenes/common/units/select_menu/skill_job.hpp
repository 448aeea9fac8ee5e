#pragma once

#include "scenes/common/units/select_menu/menu_screen.hpp"

namespace torva::select_menu {

/// Fills one skill slot of a protagonist class, and learns and raises its skills for skill points.
class SkillJob : public MenuJob {
public:
    using MenuJob::MenuJob;

    void open() override;
    [[nodiscard]] Action unsetAction() override;
    void decorate(Group tile, Icon icon, const Record& skill) const override;
    void addToPane(const PaneView& pane) override;

private:
    [[nodiscard]] SkillSlotOptions& slot() const { return menu_.options().skill; }

    void levelUp(Record skill);
    void takeLevel(Record skill, const Reply& result);
    /// Puts the skill into the slot, or empties the slot of that skill's kind.
    void setSlot(Record skill, bool filled);

    Text points_;
};

} // namespace torva::select_menu
