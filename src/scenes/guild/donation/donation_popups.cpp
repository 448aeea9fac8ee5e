/*
 * Builds the two popups that come before a donation: one shows the chosen gifts and asks yes or
 * no, the other lets points be chosen against the coins at hand. Both return the popup at once and
 * answer later through the callbacks they were given. In the coin window each choice goes through
 * `choose`, which keeps the price, its colour and the button in step.
 */
#include "scenes/guild/donation/donation_popups.hpp"

#include "base/numbers.hpp"
#include "scenes/common/units/icon_grid.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/slider.hpp"
#include "toolkit/toast.hpp"

namespace torva::guild {
namespace {

// Its callbacks hold `this`, so it must live as long as the gauge and button that call them;
// `openCoinWindow` attaches it to their popup for that.
class CoinWindow {
public:
    CoinWindow(Popup popup, CoinRate rate, double coins) : popup_(popup), rate_(rate), coins_(coins) {}

    void open(std::function<void(int points)> onDonate) {
        addLine("所持グロー", -58).setText(formatNumber(coins_));
        addLine("1EXPあたり", -42).setText(formatNumber(rate_.price) + "グロー");
        costText_ = addLine("投入数", -26);
        pointsText_ = addLine("獲得EXP", -10);
        // With no point to be had there is no gauge, and the window stays at the price of one
        // point.
        if (rate_.mostPoints > 0)
            makeGaugeObject(popup_, rate_.mostPoints, [this](int points) { choose(points); }).at(0, 16);
        button_ = makeGeneralButton(popup_, "image/ui/Search_BTN1.png", "投入").at(0, 52);
        button_.onPress([this, onDonate = std::move(onDonate)] {
            // Tested again at the press, so a choice beyond the coins gives a notice and no
            // donation.
            if (affordable())
                onDonate(points_);
            else
                makeNotice("グローが足りません");
        });
        // Comes last because `choose` writes to the texts and the button made above.
        choose(1);
    }

private:
    // At a price of 100 and with 250 coins, 2 points pass (200) and 3 do not (300).
    [[nodiscard]] bool affordable() const { return points_ * rate_.price <= coins_; }

    Text addLine(std::string_view label, double y) const {
        newFigure(popup_, label, 11, {-12, y}, lightBlue);
        newCaption(popup_, " : ", 11, {-4, y});
        return newLabel(popup_, "", 11, {6, y});
    }

    void choose(int points) {
        // Stored first, since `affordable` reads it below.
        points_ = points;
        pointsText_.setText(std::to_string(points));
        costText_.filled(affordable() ? white : warningRed).setText(formatNumber(points * rate_.price));
        if (affordable())
            button_.resetEffect();
        else
            button_.changeEffect();
    }

    Popup popup_;
    CoinRate rate_;
    double coins_;
    int points_ = 1;
    Text costText_;
    Text pointsText_;
    Button button_;
};

} // namespace

IconKind iconKindOf(Material material) {
    return material == Material::Dinner ? IconKind::Dinner : IconKind::Equip;
}

Popup confirmOffering(Material material, const Offering& offering, Action onYes) {
    const Popup popup = makePopupWindow({.width = 300, .height = 250, .closeMode = CloseMode::CornerButton});
    // Holds its own copy of the gifts, so drawing a cell does not depend on `offering` staying
    // unchanged.
    const auto drawGift = [material, gifts = offering.gifts()](Group cell, int index) {
        const Offering::Gift& gift = gifts[index];
        // Only dishes are given in numbers; equipment gets a count of 0.
        const double count = material == Material::Dinner ? gift.selectNum : 0;
        newIcon(cell, gift.thing["no"], iconKindOf(material), {.record = gift.thing, .count = count});
    };
    newIconGrid(popup, {.area = {0, -108, 280, 120}, .pitch = {50, 50}}, static_cast<int>(offering.gifts().size()),
                drawGift);
    newCaption(popup, "獲得EXP:" + formatNumber(offering.gain()), 14, {0, 32}).filled(lightBlue);
    newCaption(popup, "投入してよろしいですか？", 12, {0, 55});
    makeGeneralButton(popup, "image/ui/Search_BTN3.png", "はい").at(60, 95).onPress(std::move(onYes));
    makeGeneralButton(popup, "image/ui/Search_BTN1.png", "いいえ").at(-60, 95).onPress([popup] {
        popup.closeWindowFunc();
    });
    return popup;
}

Popup openCoinWindow(const CoinRate& rate, double coins, std::function<void(int points)> onDonate, Action onClose) {
    const Popup popup = makePopupWindow(
        {.width = 280, .height = 150, .closeMode = CloseMode::CornerButton, .onClose = std::move(onClose)});
    popup.attach<CoinWindow>(popup, rate, coins).open(std::move(onDonate));
    return popup;
}

} // namespace torva::guild
