/*
 * Adds a sell mode to the menu, in which taps collect units in `choice_` instead of merely
 * selecting them. `offer` decides whether the mode can be entered, `setSelling` switches it and
 * starts from an empty choice each time, and `update` derives the visibility of both buttons from
 * that state.
 */
#include "scenes/common/units/select_menu/sale_job.hpp"

#include "core/text_table.hpp"
#include "toolkit/motion.hpp"

namespace torva::select_menu {
namespace {

constexpr int sellModeText = 4088;
constexpr int releaseModeText = 4089;
constexpr int cancelText = 4090;
constexpr int sellText = 4118;
constexpr int releaseText = 4119;

} // namespace

void SaleJob::open() {
    const bool boosters = menu_.type() == SelectList::Fairy;
    holding_ = boosters ? Holding::Fairy : Holding::Equip;
    toggle_ =
        makeGeneralButton(menu_.listGroup(), "image/ui/sort_buy.png", "", {.size = 10}).at(108, -116).onPress([this] {
            setSelling(!selling_);
        });
    sell_ = newPaneButton(menu_.parts().group("statusGroup"), getTextData(boosters ? releaseText : sellText))
                .at(0, 113)
                .named("sell")
                .onPress([this] { askToSell(); });
    addCountBar();
    // Needs both buttons, as it sets their text and visibility. Only boosters outside a slot menu
    // are offered at once; other lists wait for a later `offer(true)`.
    offer(boosters && !menu_.options().slot.teamNo);
    showCount(offered_);
}

void SaleJob::addCountBar() {
    const CapRaise raise = holding_ == Holding::Fairy ? menu_.options().fairyCap : menu_.options().equipCap;
    countBar_ =
        newHoldingBar(menu_.listGroup(), {.holding = holding_,
                                          .raise = raise,
                                          .question = fmt::format("クリスタルを{}消費して最大所持数を{}個増やしますか?",
                                                                  raise.cost, raise.slots),
                                          .label = "所持数",
                                          .base = "image/ui/sort_blackbase.png",
                                          .plus = "image/ui/gage_plus.png"})
            .at(3, -116);
}

void SaleJob::offer(bool offered) {
    offered_ = offered;
    setSelling(false);
}

void SaleJob::update() {
    toggle_.setVisible(offered_ && !menu_.isEmpty() && !menu_.enhancing());
    sell_.setVisible(!choice_.empty());
}

void SaleJob::setSelling(bool selling) {
    selling_ = selling;
    const int idleText = holding_ == Holding::Fairy ? releaseModeText : sellModeText;
    toggle_.setText(getTextData(selling ? cancelText : idleText));
    if (selling)
        flashing(toggle_.img(), 2000);
    else
        flashingCancel(toggle_.img());
    // Cleared on entering and on leaving, before the marks are updated, so that no tile keeps a
    // mark from the last round.
    choice_.clear();
    menu_.allowEnhancing(!selling);
    menu_.updateMarks();
    update();
}

void SaleJob::onTap(const Record& unit) {
    if (!selling_) return;
    choice_.toggle(unit);
    menu_.updateMarks();
    update();
}

void SaleJob::onLockChanged() {
    choice_.dropLocked();
    update();
}

void SaleJob::askToSell() {
    confirmSale(menu_, holding_, choice_.units(), SaleFrame::Popup, [this] {
        // Sold units leave the choice before `refresh` draws marks from it. Sell mode goes on
        // afterwards, unless the refreshed list turns out empty.
        choice_.clear();
        countBar_.update(HoldingBar::Warn::AtCap);
        if (menu_.refresh(); menu_.isEmpty()) setSelling(false);
    });
}

} // namespace torva::select_menu
