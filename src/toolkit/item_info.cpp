/*
 * Opens the popup of an item or a unit and adds its buttons and, on request, a gauge for choosing
 * a count. The CountGauge and the Opening are attached to the popup node, so ItemInfoPopup itself
 * holds no state: count and reload look them up there. The contents come from drawItemDetails or
 * drawRoleDetails, depending on which master knows the number.
 */
#include "toolkit/item_info.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/units.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/item_details.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

constexpr double itemHeight = 200;
constexpr double roleHeight = 280;

/// What a popup was opened with, for its `reload`.
struct Opening {
    Owner owner;
    Record no;
    ItemInfoOptions options;
};

// Keeps the chosen count, from 1 up to maxNum, and redraws the texts, the fill and the knob from
// it. The touch and button callbacks hold `this`, so the object must stay where it was built for
// as long as they can run.
class CountGauge {
public:
    CountGauge(Group popup, CountGaugeOptions options) : options_(std::move(options)) {
        addPriceLine(newGroup(popup).at(0, 65));
        addGauge(newGroup(popup).at(0, options_.posY));
        Push(setImage(popup, "image/ui/base/add_42.png").at(125, options_.posY).scaledBy(0.8), [this] {
            if (count_ < options_.maxNum) step(1);
        });
        Push(setImage(popup, "image/ui/base/sub_43.png").at(-125, options_.posY).scaledBy(0.8), [this] {
            if (count_ > 1) step(-1);
        });
        // Comes after addPriceLine, which creates the two texts that it writes to.
        showCount();
    }

    [[nodiscard]] int count() const { return count_; }

private:
    void addPriceLine(Group line) {
        const double priceX = options_.infoY;
        for (const double x : {-65.0, priceX})
            setImage(line, "image/ui/common/fight_drop_bg.png").at(x, 0);
        newLabel(line, options_.numText, 8, {-115, 0});
        countText_ = newLabel(line, "", 8, {-25, 0}).anchored(anchor::right);
        newLabel(line, options_.priceText, 8, {priceX - 50, 0});
        setImage(line, itemIconPath(options_.icon)).at(priceX, 0).sized(18, 18);
        totalText_ = newLabel(line, "", 8, {priceX + 10, 0});
    }

    void addGauge(Group gauge) {
        // Half the width of the widened gauge. The gauge is centred on its group, so its ends lie
        // at -reach_ and reach_.
        reach_ = setImage(gauge, "image/ui/common/gauge_bg.png").scaledBy(1.2, 1).getWidth() / 2;
        fill_ = setImage(gauge, "image/ui/common/gauge_main.png").anchored(anchor::left).at(-reach_, 0);
        fill_.setXScale(0.001);
        knob_ = setImage(gauge, "image/ui/battle/skillbutton/fight_skill_gear2.png").at(-reach_, 0).scaledBy(1.2);
        gauge.onTouch([this, gauge](const TouchEvent& event) {
            if (event.phase == TouchPhase::Began) gauge.takeFocus();
            if (event.released())
                releaseFocus();
            else
                dragTo(gaugeShare(gauge.contentToLocal(event.position).x + reach_, 2 * reach_));
            return true;
        });
    }

    void dragTo(double share) {
        // Each count owns an equal stretch of the gauge: with a maxNum of 10, a share of 0.55
        // gives floor(6.5) = 6, and a share of 1 gives 11, which is cut to 10. The inner std::max
        // keeps the upper bound from falling below 1, which std::clamp requires.
        count_ = std::clamp(floorToInt(options_.maxNum * share + 1), 1, std::max(options_.maxNum, 1));
        show(share);
    }

    // Does not check the range itself; the two buttons do so before they call it.
    void step(int change) {
        count_ += change;
        show(gaugeShare(count_, options_.maxNum));
    }

    void show(double share) {
        // The factor 1.2 * artScale is the x scale of the gauge's background, so a full share
        // fills it from end to end. The lower limit keeps the scale above zero.
        fill_.setXScale(1.2 * artScale * std::max(share, 0.01));
        knob_.setX(reach_ * (2 * share - 1));
        showCount();
    }

    void showCount() {
        countText_.setText(fmt::format("{}個", count_));
        totalText_.setText(formatNumber(options_.price * count_));
    }

    CountGaugeOptions options_;
    int count_ = 1;
    double reach_ = 0;
    Text countText_;
    Text totalText_;
    Image fill_;
    Image knob_;
};

void addButtons(Popup popup, Owner owner, const ItemInfoOptions& options) {
    const int count = static_cast<int>(options.button.size());
    const double spacing = popup.getWidth() / (count + 1);
    const std::function<void(int)> onButton = owner.bind(options.onButton);
    for (int k = 1; k <= count; ++k) {
        // The buttons divide the width evenly: two in a popup 300 wide stand at -50 and 50.
        const Group button = newGroup(popup).at(k * spacing - popup.getWidth() / 2, popup.getHeight() / 2 - 30);
        const Image face = setImage(button, "image/ui/bag/bag_button.png").scaledBy(1.3);
        // Grey is only a look: the button is still pressed and reports its number. A greyButton of
        // 0 matches none.
        if (k == options.greyButton) face.changeEffect();
        newText(button, options.button[k - 1], {.size = 15, .color = white}).fitWidth(35);
        Push(button, [onButton, k] { onButton(k); });
    }
}

} // namespace

int ItemInfoPopup::count() const {
    const auto* gauge = attached<CountGauge>();
    return gauge ? gauge->count() : 1;
}

ItemInfoPopup ItemInfoPopup::reload(std::optional<ItemInfoOptions> options) const {
    const auto* opening = attached<Opening>();
    if (!opening) return {};
    ItemInfoOptions next = std::move(options).value_or(opening->options);
    next.position = opening->options.position;
    next.height = opening->options.height;
    next.onButton = opening->options.onButton;
    // Copied out before remove, because `opening` points into the popup that is about to go.
    const Opening reopened{opening->owner, opening->no, std::move(next)};
    remove();
    return itemInfo(reopened.owner, reopened.no, reopened.options);
}

ItemInfoPopup itemInfo(Owner owner, const Record& no, ItemInfoOptions options) {
    const bool item = itemDetailsSource(no).row.present();
    if (!item && _getMaster("role_master", no).absent()) return {};
    const double height = options.height.value_or(item ? itemHeight : roleHeight);
    const Popup popup = makePopupWindow(
        {.position = options.position, .height = height, .closeMode = CloseMode::CornerButton, .style = 2});
    if (item)
        drawItemDetails(popup, no, height, options);
    else
        drawRoleDetails(popup, no);
    // The buttons and the gauge read the options, so both come before the move into Opening.
    addButtons(popup, owner, options);
    if (options.countGauge) popup.attach<CountGauge>(popup, *options.countGauge);
    popup.attach<Opening>(Opening{owner, no, std::move(options)});
    return ItemInfoPopup(popup.id());
}

} // namespace torva
