/*
 * Offers a stamina refill for gems and carries it out after a press on "OK".
 * `makeStaminaChargeView` asks for the price and builds the view from the reply; `buy` then checks
 * the known gem balance, sends the purchase and writes the confirmed figures to the shared
 * account. The same script answers both requests, told apart by `p`: "check" for the offer, "buy"
 * for the refill.
 */
#include "old/common/store/stamina_charge.hpp"

#include "core/earlier_words.hpp"
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/frame/close_mark.hpp"
#include "old/common/frame/popup_transition.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/store/store_purchase.hpp"
#include "platform/display.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

constexpr std::string_view script = "recovery_proc.php";
constexpr Size windowSize{235, 150};
constexpr double zoomMs = 250;

// The figures of the "check" reply, used for the question, the balance test and the final notice.
struct Offer {
    double useGem = 0;
    double getStamina = 0;
};

// Lives only as long as the call to `open`, since it is made as a temporary. The button callbacks
// outlast it, so they must not capture `this`: they carry copies of the offer and the nodes, and
// `close` and `buy` are static for the same reason.
class StaminaChargeView {
public:
    explicit StaminaChargeView(const Record& reply)
        : offer_{reply["useGem"].number(), reply["getStamina"].number()}, layer_(layers().front_message) {}

    // `addBackdrop` and `addWindow` set `backdrop_` and `centre_`, which `addButtons` copies into
    // its callbacks and the opening zoom uses, so both must run before these.
    void open() {
        layer_.removeChildren();
        addBackdrop();
        addWindow();
        addOffer();
        addButtons();
        popupWindow(layer_, backdrop_, centre_, zoomMs, PopupMode::Set);
    }

private:
    void addBackdrop() {
        const Size screenSize = screen::size();
        backdrop_ = newRect(layer_, screenSize.width + 100, screenSize.height + 100)
                        .at(screenSize.width / 2, screenSize.height / 2)
                        // The veil's darkness is in its colour: the opening fades the rectangle itself to alpha 1.
                        .filled(black.withAlpha(200.0 / 255));
        touchOff(backdrop_);
    }

    void addWindow() {
        const Size screenSize = screen::size();
        // On a screen 480 high the centre is at 168 and the title at 168 - 75 = 93.
        centre_ = {screenSize.width / 2, screenSize.height * 0.35};
        touchOff(
            makeGeneralWindow(layer_, {.center = centre_, .width = windowSize.width, .height = windowSize.height}));
        setWindowTitle(layer_, getWord("stamina") + "回復").at(centre_.x, centre_.y - windowSize.height / 2);
        const Point corner{centre_.x + windowSize.width / 2, centre_.y - windowSize.height / 2};
        const Group layer = layer_;
        // The mark clears the layer at once, without the closing zoom that the cancel button
        // plays.
        makeCloseMark(layer_, [layer] { layer.removeChildren(); }).at(corner.x - 5, corner.y + 5);
    }

    void addOffer() {
        const Size screenSize = screen::size();
        const std::string text =
            fmt::format("{}{}を使ってスタミナを\n{}回復しますか？\n※上限を超えた分も回復します。",
                        Record(offer_.useGem).text(), getWord("gem"), Record(offer_.getStamina).text());
        drawText(layer_, text, {.size = 14}).at(screenSize.width / 2 + 5, screenSize.height * 0.3);
    }

    void addButtons() {
        const Size screenSize = screen::size();
        const double y = screenSize.height / 2 - 30;
        const Offer offer = offer_;
        const Group layer = layer_;
        const Node backdrop = backdrop_;
        const Point centre = centre_;
        makeGeneralButton(layer_, "image/ui/button/button_b_l.png", "OK", {.size = 10})
            .at(screenSize.width / 2 + 45, y)
            .onPress([offer, layer, backdrop, centre] { buy(offer, layer, backdrop, centre); });
        makeGeneralButton(layer_, "image/ui/button/button_r_l.png", "キャンセル", {.size = 10})
            .at(screenSize.width / 2 - 45, y)
            .onPress([layer, backdrop, centre] { close(layer, backdrop, centre); });
    }

    static void close(Group layer, Node backdrop, Point centre) {
        // The layer is emptied in the popup's callback, not right away, because the zoom still
        // needs the window and the backdrop.
        popupWindow(layer, backdrop, centre, zoomMs, PopupMode::Del, [layer] { layer.removeChildren(); });
    }

    static void buy(Offer offer, Group layer, Node backdrop, Point centre) {
        const EarlierAccount& account = earlier();
        // While no status has given the balance, the server decides.
        if (account.GEM && *account.GEM < offer.useGem) {
            showAlert(layer, getWord("gem") + "が足りません。\n購入しますか？", {"はい", "いいえ"}, [](int selected) {
                if (selected == 1) makeGemChargeView();
            });
            // Leaves before the request whatever the answer, so after buying gems the player has
            // to press "OK" again.
            return;
        }
        loading::playFunc();
        retryGetDBdata(layer, script, ScriptBody("stamina").item("p", "buy"),
                       [offer, layer, backdrop, centre](const Record& reply) {
                           // Stopped before the reply is judged, so that both outcomes end the
                           // indicator.
                           loading::stopFunc();
                           if (!refilled(reply)) {
                               makeNotice(reply["messe"].text("通信エラーが発生しました"));
                               return;
                           }
                           EarlierAccount& now = earlier();
                           // The reply gives the new totals, which replace the old values; adding
                           // `getStamina` here would count the refill twice.
                           now.STAMINA = reply["nowStamina"].asNumber();
                           takeBalances({}, reply["gem"].asNumber());
                           // Redrawn after both balances are stored, because the bar is given the
                           // account's current values.
                           drawTopValue(now.MONEY, now.GEM, now.STAMINA, now.STAMINA_MAX);
                           close(layer, backdrop, centre);
                           // Names the amount from the offer, as the reply is read only for the
                           // new totals.
                           makeNotice(fmt::format("スタミナを{}回復しました", Record(offer.getStamina).text()));
                       });
    }

    /// Only a confirmed refill with both new balances counts; a refusal names its reason in `messe`.
    static bool refilled(const Record& reply) {
        // Both numbers are checked here, so `buy` can store them without testing again.
        return succeeded(reply) && reply["nowStamina"].asNumber() && reply["gem"].asNumber();
    }

    Offer offer_;
    Group layer_;
    Node backdrop_;
    Point centre_;
};

} // namespace

void makeStaminaChargeView() {
    const Group layer = layers().front_message;
    // Cleared before the request, so whatever was on the layer is gone even if the check is
    // refused. `open` clears it again, as something else may have been put there during the wait.
    layer.removeChildren();
    retryGetDBdata(layer, script, ScriptBody("stamina").item("p", "check"), [](const Record& reply) {
        if (!succeeded(reply)) {
            makeNotice(reply["messe"].text("通信エラーが発生しました"));
            return;
        }
        StaminaChargeView(reply).open();
    });
}

} // namespace torva::old
