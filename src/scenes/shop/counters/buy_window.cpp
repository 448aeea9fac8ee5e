/*
 * Asks for a count of one product in a modal window and hands it to the caller. makeShopBuyWindow
 * opens the modal and attaches a BuyWindow to its root; from there choose is the one place that
 * changes the count, and it redraws both figures and the button's look with it. confirm reads the
 * same count, compares the price with what the player can spend, and either calls back and removes
 * the window or shows a notice and leaves it open.
 */
#include "scenes/shop/counters/buy_window.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/text_table.hpp"
#include "core/units.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "scenes/shop/counters/product_card.hpp"
#include "scenes/shop/page_parts.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/content_list.hpp"
#include "toolkit/label.hpp"
#include "toolkit/modal.hpp"
#include "toolkit/press.hpp"
#include "toolkit/slider.hpp"
#include "toolkit/toast.hpp"

namespace torva::shop {
namespace {

constexpr int countText = 6020;
constexpr int buyText = 6021;
constexpr int shortageText = 6022;

class BuyWindow {
public:
    BuyWindow(const Modal& modal, Product product, std::function<void(int)> onConfirm)
        : root_(modal.root), product_(std::move(product)), onConfirm_(std::move(onConfirm)) {
        // While the tutorial's pointer is on this window, the backdrop and the back key do
        // nothing, so the player cannot leave the step half done.
        onBackdropTappedOrBack(modal.backdrop, [this] {
            if (!tutorialPointerOn(root_)) closeModal(root_, 100);
        });
        makeShopItemCard(root_, product_).at(-65, -65);
        addBoxMark();
        addFigures();
        button_ = makeGeneralButton(root_, "image/ui/btn_1.png", getTextData(buyText)).at(0, 95);
        button_.onPress([this] { confirm(); });
        // Without a gauge the count stays at the 1 chosen below.
        if (product_.maxCount > 1)
            makeGaugeObject(root_, product_.maxCount, [this](int count) { choose(count); }).at(85, -55).withScale(0.7);
        // Fills the labels that addFigures left empty and sets the button's look, so both must
        // exist by now.
        choose(1);
    }

private:
    void addBoxMark() {
        if (product_.kind != ProductKind::Item || !isBox(_getMaster("item_master", product_.no))) return;
        Push(setImage(root_, "image/ui/status_formation5.png").at(-20, -103).scaledBy(-1, 1),
             [this] { showBoxContents(root_, product_.no); });
    }

    void addFigures() {
        countLabel_ = newLabel(root_, "", 14, rightOf(newLabel(root_, getTextData(countText), 14, {25, -10})));
        newRect(root_, 130, 1).at(85, 4).filled(grey(0.8));
        newCurrencyIcon(root_, product_.price.item, 20).at(35, 22);
        totalLabel_ = newLabel(root_, "", 14, rightOf(newLabel(root_, "：", 14, {47, 22})));
    }

    void choose(int count) {
        count_ = count;
        countLabel_.setText(formatNumber(count));
        totalLabel_.setText(formatNumber(total()));
        // Only the look changes: the button still takes presses, and confirm then names the
        // currency that is short.
        affordable() ? button_.resetEffect() : button_.changeEffect();
    }

    void confirm() {
        if (!affordable()) {
            const std::string currency = _getMaster("item_master", product_.price.item)["name"].text("アイテム");
            makeNotice(getTextData(shortageText, {currency}));
            return;
        }
        // Runs before the removal, because the function and the count are members of the object
        // attached to root_.
        onConfirm_(count_);
        root_.remove();
    }

    // Three pieces at 200 make 600, and a player with exactly 600 to spend can afford them.
    [[nodiscard]] double total() const { return count_ * product_.price.amount; }
    [[nodiscard]] bool affordable() const { return spendable(USER_DATA(), product_.price.item) >= total(); }

    Group root_;
    Product product_;
    std::function<void(int)> onConfirm_;
    int count_ = 1;
    Text countLabel_;
    Text totalLabel_;
    Button button_;
};

} // namespace

void makeShopBuyWindow(Owner owner, const Product& product, std::function<void(int count)> onConfirm) {
    const Modal modal = openModal();
    modal.root.attach<BuyWindow>(modal, product, owner.bind(std::move(onConfirm)));
}

} // namespace torva::shop
