#pragma once

#include "scenes/common/units/select_menu/menu_screen.hpp"

namespace torva::select_menu {

/// Puts a character into a team, a booster, a piece or an avatar onto a character, or a dish into a team's slot.
class SlotJob : public MenuJob {
public:
    using MenuJob::MenuJob;

    [[nodiscard]] Action unsetAction() override;
    [[nodiscard]] bool isBusy(const Record& unit) const override;
    void decorate(Group tile, Icon icon, const Record& unit) const override;
    void addToPane(const PaneView& pane) override;

private:
    [[nodiscard]] const SlotOptions& slot() const { return menu_.options().slot; }
    [[nodiscard]] int charaNo() const { return menu_.options().charaNo.value_or(0); }
    [[nodiscard]] bool isAway(const Record& away, const Record& unit) const;

    void addAvatarButton(const PaneView& pane);
    void pressSet(const Record& unit);
    void advanceTutorial() const;
    /// Sends the unit's id, or `noUnit`.
    void assign(int id);
    void finish() const;
};

} // namespace torva::select_menu
