/*
 * Collects the units marked for a sale, works out what they bring and asks before sending the
 * request. A confirmation builds one of two frames and attaches a window object to its content
 * group; that object draws the icons, totals and buttons, and keeps the units until the answer.
 * Yes sends their ids, while No only closes the frame. Marked units are recognised by id, and
 * locked ones are turned away when they are toggled.
 */
#include "scenes/common/units/sale_window.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "core/text_table.hpp"
#include "core/units.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/units/icon_grid.hpp"
#include "scenes/common/units/owned_units.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/label.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/toast.hpp"

namespace torva {
namespace {

constexpr int exclusiveCoinNo = 31000;
constexpr int lockedText = 4113;

// Its buttons, its grid and the reply handler all hold `this`, which is why it is attached to the
// content group instead of being a local of confirmSale.
class SaleWindow {
public:
    SaleWindow(Group content, Holding holding, std::vector<Record> units, Action close, Action onSold)
        : content_(content), holding_(holding), units_(std::move(units)), close_(std::move(close)),
          onSold_(std::move(onSold)) {}

    void open(SaleFrame frame) {
        const SaleTotals totals = saleTotals(holding_, units_);
        addIcons();
        if (frame == SaleFrame::CheckWindow) {
            addTotal(ITEM_NO_COIN, totals.coins, -85);
            addTotal(exclusiveCoinNo, totals.exclusiveCoins, 25);
        } else {
            // The single total adds both sums under the ordinary coin icon: 300 and 20 show as
            // 320.
            addTotal(ITEM_NO_COIN, totals.coins + totals.exclusiveCoins, -25);
        }
        // Worn equipment only brings up this warning; the sale can still go ahead.
        if (totals.anyWorn)
            newText(content_, "装備中のものが含まれています", {.size = 10, .color = rgb(255, 70, 70)}).at(0, 43);
        newText(content_, verb() + "してよろしいですか？", {.size = 12, .color = white}).at(0, 59);
        addButton("はい", 50, rgb(132, 89, 89)).onPress([this] { sell(); });
        addButton("いいえ", -50, rgb(89, 109, 132)).onPress(close_);
    }

private:
    // Boosters are released and equipment is sold. The question and the notice afterwards share
    // the word, so they cannot disagree.
    [[nodiscard]] std::string verb() const { return holding_ == Holding::Fairy ? "契約解除" : "売却"; }

    void addIcons() {
        const IconKind kind = holding_ == Holding::Fairy ? IconKind::Fairy : IconKind::Equip;
        // The grid draws cells again as the player scrolls, so the callback reads `units_` by
        // index each time. The list must therefore keep its order and length while the window is
        // open.
        newIconGrid(content_,
                    {.area = {0, -106, 280, 120}, .pitch = {50, 50}, .topMargin = 4, .scroll = scrollbar::thin()},
                    static_cast<int>(units_.size()), [this, kind](Group cell, int index) {
                        newIcon(cell, units_[index]["no"], kind, {.record = units_[index]});
                    });
    }

    void addTotal(int currency, double amount, double x) const {
        setImage(content_, itemIconPath(currency)).sized(15, 15).at(x, 26);
        newLabel(content_, formatNumber(amount), 12, {x + 12, 26}).fitWidth(70);
    }

    Button addButton(std::string_view label, double x, Color fill) const {
        return makeRectButton(content_, label, {.width = 70, .height = 26, .fill = fill}).at(x, 87);
    }

    void sell() {
        std::vector<int> ids;
        // The request carries bare ids; `holding_` goes with them to tell which kind they belong
        // to.
        std::ranges::transform(units_, std::back_inserter(ids), unitId);
        requestSale(content_, holding_, ids, onSuccess([this](const Reply&) {
                        makeNotice(verb() + "しました");
                        makeGlobalMenuUpdate();
                        close_();
                        onSold_();
                    }));
    }

    Group content_;
    Holding holding_;
    std::vector<Record> units_;
    Action close_;
    Action onSold_;
};

} // namespace

// Compares ids, not objects, so a newer record of the same unit still matches. A piece and a
// booster could have equal ids, so one choice should hold a single kind.
bool SaleChoice::contains(const Record& unit) const {
    return std::ranges::find(units_, unitId(unit), unitId) != units_.end();
}

void SaleChoice::toggle(const Record& unit) {
    // Checked before the search, so a unit that was locked after being marked is not unmarked by a
    // tap; dropLocked takes it out.
    if (refuseIfLocked(unit)) return;
    if (const auto marked = std::ranges::find(units_, unitId(unit), unitId); marked != units_.end())
        units_.erase(marked);
    else
        units_.push_back(unit);
}

void SaleChoice::dropLocked() {
    std::erase_if(units_, isLocked);
}

// Boosters bring ordinary coins only. Two pieces priced 100 and 250, the second limited to one
// character, give coins = 100 and exclusiveCoins = 250. An empty list gives zeros.
SaleTotals saleTotals(Holding holding, const std::vector<Record>& units) {
    const bool boosters = holding == Holding::Fairy;
    SaleTotals totals;
    for (const Record& unit : units) {
        // A master already attached to the record is preferred; the table is the fallback, chosen
        // by kind because the two number their entries separately.
        const Record master = unit["master"].orElse(_getMaster(boosters ? "fairy_master" : "equip_master", unit["no"]));
        (!boosters && exclusiveWearer(unit) > 0 ? totals.exclusiveCoins : totals.coins) += master["price"].number();
        totals.anyWorn = totals.anyWorn || wearerOf(unit);
    }
    return totals;
}

// The two frames are closed in different ways, one through its endFunc and the other by removal,
// so `close` hides the difference from SaleWindow.
void confirmSale(Owner owner, Holding holding, std::vector<Record> units, SaleFrame frame, Action onSold) {
    Group content;
    Action close;
    if (frame == SaleFrame::CheckWindow) {
        const CheckWindow window = makeGeneralCheckWindow({.upperY = -100, .lowerY = 120});
        content = newGroup(window).at(0, 10);
        close = [window] { window.endFunc(); };
    } else {
        const Popup popup = makePopupWindow(
            {.position = screen::center, .width = 300, .height = 250, .closeMode = CloseMode::CornerButton});
        content = newGroup(popup);
        close = [popup] { popup.remove(); };
    }
    content.attach<SaleWindow>(content, holding, std::move(units), close, owner.bind(std::move(onSold))).open(frame);
}

// Callers stop when this gives true, as the player has been told already.
bool refuseIfLocked(const Record& unit) {
    if (isLocked(unit)) makeNotice(getTextData(lockedText));
    return isLocked(unit);
}

} // namespace torva
