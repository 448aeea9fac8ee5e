/*
 * Fills a dialog that asks whether to spend an amount of an item, and reports a shortage when the
 * player owns too little. `costCheckWindow` opens the frame, attaches a `CostCheck` to it and
 * calls `open`, which draws the message, the item row and the offer. The offer (two amounts and
 * the buttons) depends on the cost, so each change of cost throws it away and builds it again. The
 * plus and minus controls change the cost within the limits that `raise` and the lower bound of 1
 * set.
 */
#include "toolkit/cost_check.hpp"

#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "core/units.hpp"
#include "toolkit/button.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva {
namespace {

// Scales both sides by one factor, so the width follows the height: an image 36 high asked for at
// 18 gets a scale of 0.5. An image that reports no height stays as it is, which avoids a division
// by zero.
Image addImageOfHeight(Group parent, std::string_view path, double height) {
    const Image image = setImage(parent, path);
    return image.height() > 0 ? image.withScale(height / image.height()) : image;
}

// Attached to the window that it fills. Its handlers capture `this`, so the drawing waits for
// `open`, after the object has its final place.
class CostCheck {
public:
    // Both stocks are read once, here. What the player gains or spends while the window stands
    // does not change the offer.
    CostCheck(CheckWindow window, Owner owner, int itemNo, int cost, std::function<void(int)> onConfirm,
              CostCheckOptions options)
        : window_(window), owner_(std::move(owner)), itemNo_(itemNo), cost_(cost), owned_(spendableCount(itemNo)),
          stamina_(itemCount(ITEM_STAMINA)), onConfirm_(std::move(onConfirm)), options_(std::move(options)) {}

    void open(std::string_view message) {
        // Must come before `showMessage`, which draws with this color. On a shortage the caller's
        // message gives way to one that names the item.
        if (isShort()) messageColor_ = rgb(255, 40, 20);
        showMessage(isShort() ? _getMaster("item_master", itemNo_)["name"].text() + "が足りません"
                              : std::string(message));
        addItemRow();
        showOffer();
        if (!options_.numChange) return;
        addControl("image/ui/volume_plus.png", 110, [this] { raise(); });
        addControl("image/ui/volume_minus.png", -110, [this] {
            // The cost never goes below 1 by this control.
            if (cost_ > 1) changeCost(cost_ - 1);
        });
    }

private:
    [[nodiscard]] bool isShort() const { return owned_ < cost_; }

    void showMessage(std::string_view message) {
        message_.remove();
        message_ = newText(window_, message, {.size = 10, .color = messageColor_}).at(0, -30).fitWidth(250);
    }

    void addItemRow() {
        setImage(window_, "image/ui/common/fight_drop_bg.png").sized(240, 20);
        addImageOfHeight(window_, itemIconPath(itemNo_), 18).at(-80, 0);
        addImageOfHeight(window_, "image/ui/Battle_btn_Speed_2.png", 13);
    }

    void showOffer() {
        offer_.remove();
        offer_ = newGroup(window_);
        addAmount(owned_, -42, white);
        if (isShort()) {
            addAmount(owned_, 42, {1, 0.2, 0.1});
            addButton("閉じる", 0, rgb(51, 51, 51), {});
        } else {
            // Left stands what is owned, right what would remain: with 10 owned and a cost of 3,
            // 10 and 7.
            addAmount(owned_ - cost_, 42, white);
            addButton("いいえ", -57, rgb(90, 110, 133), options_.cancelFunc);
            // Reads `cost_` when pressed, so the callback gets the amount as last changed.
            addButton("はい", 57, rgb(133, 90, 90), [this] { owner_.bind(onConfirm_)(cost_); });
        }
    }

    void addAmount(double amount, double x, Color color) {
        drawNumOld(
            offer_, amount,
            {.position = {x, 0}, .align = Align::Center, .prefix = "lv_", .step = 8.8, .scale = 0.5, .color = color});
    }

    void addButton(std::string_view label, double x, Color fill, Action then) {
        // The button's bottom edge lies near 42 + 30 * 0.85 / 2 = 54.75, inside the lower band,
        // which `costCheckWindow` puts at 65.
        makeRectButton(offer_, label, {.width = 70, .height = 30, .fill = fill, .size = 13})
            .at(x, 42)
            .scaledBy(0.85)
            .onPress([this, then = Action(owner_.bind(std::move(then)))] {
                // The window starts to close before the answer runs. The answer is bound to the
                // owner, the closing is not.
                window_.endFunc();
                then();
            });
    }

    void addControl(std::string_view image, double x, Action action) {
        const Group control = newGroup(window_).at(x, 0);
        // The nearly invisible rectangle widens the touch area around the small icon.
        newRect(control, 40, 40).withAlpha(0.01);
        setImage(control, image).withScale(0.6);
        Push(control, std::move(action));
    }

    // Tests the next cost, not the present one. With `useStamina` 5 and 12 in stock, going from 2
    // to 3 needs 15 and brings the notice. The stamina test comes first, so its notice also shows
    // where `limitTimes` would refuse silently. The last test stops the cost at what is owned.
    void raise() {
        const double next = cost_ + 1.0;
        if (options_.useStamina && stamina_ < *options_.useStamina * next) return makeNoticeWindow("燃料が足りません");
        if (options_.limitTimes && *options_.limitTimes < next) return;
        if (cost_ < owned_) changeCost(cost_ + 1);
    }

    void changeCost(int cost) {
        cost_ = cost;
        showOffer();
        // `getTextData` is called directly, not through `owner_.bind`, hence the test that the
        // owner still lives.
        if (options_.getTextData && owner_.alive()) showMessage(options_.getTextData(cost_));
    }

    CheckWindow window_;
    Owner owner_;
    int itemNo_;
    int cost_;
    double owned_;
    double stamina_;
    std::function<void(int)> onConfirm_;
    CostCheckOptions options_;
    Color messageColor_ = white;
    Text message_;
    Group offer_;
};

} // namespace

double spendableCount(int itemNo) {
    if (itemNo != ITEM_NO_DIA_FREE) return itemCount(itemNo);
    SetUserData();
    return USER_DATA()["totalDia"].number();
}

CheckWindow costCheckWindow(Owner owner, int itemNo, int cost, std::string_view message,
                            std::function<void(int cost)> onConfirm, CostCheckOptions options) {
    const CheckWindow window =
        makeGeneralCheckWindow({.upperY = -50, .lowerY = 65, .bgCancel = options.bgCancel, .color = grey(0.5)});
    window.attach<CostCheck>(window, owner, itemNo, cost, std::move(onConfirm), std::move(options)).open(message);
    return window;
}

} // namespace torva
