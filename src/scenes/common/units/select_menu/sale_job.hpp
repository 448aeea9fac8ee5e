#pragma once

#include "scenes/common/units/sale_window.hpp"
#include "scenes/common/units/select_menu/menu_screen.hpp"

namespace torva::select_menu {

/// Sells equipment or releases boosters, several at a time, and shows how many are held.
class SaleJob : public MenuJob {
public:
    using MenuJob::MenuJob;

    void open() override;
    void update() override;
    [[nodiscard]] bool isMarked(const Record& unit) const override { return choice_.contains(unit); }
    void onTap(const Record& unit) override;
    void onLockChanged() override;

    /// Shows or hides the sell button, and leaves sell mode.
    void offer(bool offered);
    void showCount(bool shown) const { countBar_.setVisible(shown); }

private:
    void addCountBar();
    void setSelling(bool selling);
    void askToSell();

    Holding holding_ = Holding::Equip;
    bool offered_ = false;
    bool selling_ = false;
    SaleChoice choice_;

    Button toggle_;
    Button sell_;
    HoldingBar countBar_;
};

} // namespace torva::select_menu
