#pragma once

#include "scenes/common/units/select_menu/sale_job.hpp"

namespace torva::select_menu {

/// The player's items, materials, dishes, gems and equipment under five tabs; boxes can be opened.
class BagJob : public MenuJob {
public:
    BagJob(MenuScreen& menu, SaleJob& sale) : MenuJob(menu), sale_(sale) {}

    void open() override;
    void addToPane(const PaneView& pane) override;

private:
    enum class Tab { Items, Materials, Dishes, Gems, Equipment };

    void addTabs();
    void choose(Tab tab);
    void showEquipTypes();
    /// What a box's sequence runs when the player is done with it.
    [[nodiscard]] Action wayBack() const;

    SaleJob& sale_;
    std::vector<Button> tabs_;
    Group arrow_;
};

} // namespace torva::select_menu
