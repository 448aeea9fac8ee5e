#pragma once

#include "scenes/common/units/select_menu/delivery_choice.hpp"
#include "scenes/common/units/select_menu/menu_screen.hpp"

namespace torva::select_menu {

/// Lets the player pick the equipment and dishes that a delivery asks for, and hands them in.
class DeliveryJob : public MenuJob {
public:
    explicit DeliveryJob(MenuScreen& menu);

    void open() override;
    [[nodiscard]] bool isMarked(const Record& unit) const override;
    void decorate(Group tile, Icon icon, const Record& unit) const override;
    void onTap(const Record& unit) override;
    void onLockChanged() override;
    void addToPane(const PaneView& pane) override;

private:
    struct Tab {
        Icon icon;
        Text count;
    };

    void addHeader();
    void addTabs();
    void showRequirement(int index);
    void showCounts() const;
    void handIn();

    DeliveryChoice choice_;
    int current_ = 0;
    std::vector<Tab> tabs_;
    Image tabFrame_;
};

} // namespace torva::select_menu
