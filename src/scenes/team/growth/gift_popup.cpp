/*
 * Asks for the unit's detail to learn the gift item, then opens a popup with a slider for the
 * count and a button that sends it. An accepted gift leaves the popup open and reads the stock
 * again, so several gifts can follow one another until none is left.
 */
#include "scenes/team/growth/gift_popup.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "scenes/team/growth/growth_parts.hpp"
#include "scenes/team/growth/growth_requests.hpp"
#include "scenes/team/requests.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/slider.hpp"

namespace torva::team {
namespace {

class GiftPopup {
public:
    GiftPopup(Popup popup, Record chara, int candyNo, Action onGiven)
        : popup_(popup), chara_(std::move(chara)), candyNo_(candyNo), onGiven_(std::move(onGiven)) {}

    void open() {
        candy_ = newIcon(popup_, candyNo_, IconKind::Item).at(0, -56);
        count_ = newText(popup_, "1", {.size = 18, .color = white}).at(0, -8).named("count");
        slider_ = makeGaugeObject(popup_, 1, [this](int count) { count_.setText(std::to_string(count)); });
        slider_.at(0, 22).withScale(0.78);
        give_ = makeGeneralButton(popup_, "image/ui/Btn_S.png", "付与").at(0, 68).onPress([this] { give(); });
        // Comes last because it changes the icon, the count, the slider and the button made above.
        showStock();
    }

private:
    void showStock() const {
        // Rounded down to whole items, so a count of 2.5 would offer 2.
        const int stock = floorToInt(itemCount(candyNo_));
        candy_.showNum(stock);
        slider_.shown(stock > 0).reset(stock);
        // With nothing left, the slider is hidden, the count is set to 0 by hand and the button is
        // shut off. Nothing here turns the button on again, so that state lasts as long as the
        // popup.
        if (stock > 0) return;
        count_.setText("0");
        give_.changeEffect();
        setTouchFlag(give_, false);
    }

    void give() const {
        // The request has already updated the record and the item counts when this callback runs,
        // so the opener and showStock() both read the new values.
        requestGift(popup_, chara_, slider_.count(), ifAccepted([this](const Reply& reply) {
                        onGiven_();
                        showStock();
                        showAffectionUnlock(reply["lv_up_info"]);
                    }));
    }

    Popup popup_;
    Record chara_;
    int candyNo_;
    Action onGiven_;
    Icon candy_;
    Text count_;
    Slider slider_;
    Button give_;
};

} // namespace

void openGiftPopup(Owner owner, const Record& chara, Action onGiven) {
    requestUnitDetail(
        owner, chara, onSuccess([chara, onGiven = std::move(onGiven)](const Reply& detail) {
            const Popup popup = makePopupWindow(
                {.position = screen::center, .width = 200, .height = 200, .closeMode = CloseMode::CornerButton});
            popup.attach<GiftPopup>(popup, chara, detail["candy_no"].integer(), onGiven).open();
        }));
}

} // namespace torva::team
