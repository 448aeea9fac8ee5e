/*
 * Shows the exchange rate, sends one exchange per press and logs the results line by line.
 * `makeGoldChargeView` asks for the rate first and builds the view only from a successful reply.
 * Each successful exchange updates the shared account and the head bar at once, while its log
 * lines wait in a queue that a timer empties. The window and the log hang side by side on the
 * front message layer, so closing clears that whole layer.
 */
#include "old/common/store/gold_charge.hpp"

#include "base/text_tools.hpp"
#include "core/earlier_words.hpp"
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/frame/close_mark.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/rules/gold_exchange.hpp"
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/waiting_marks.hpp"
#include "toolkit/window.hpp"

#include <deque>

namespace torva::old {
namespace {

constexpr std::string_view script = "recovery_proc.php";
constexpr Color gemOutline = rgb(255, 50, 50);
constexpr Color goldOutline = rgb(50, 50, 255);
constexpr double windowY = 140;
constexpr Size windowSize{263, 160};
constexpr double logWindowHeight = 120;
constexpr double rateRowY = 155;
constexpr double lineTop = 257.5;
constexpr double lineHeight = 25;

// One finished exchange waiting for its log line; a `per` of 1 means that no multiplier applied.
struct Exchange {
    double cost = 0;
    double gold = 0;
    double per = 1;
};

// Attached to `base_`, which also owns the requests and the timer; their callbacks hold `this`, so
// the view has to stay attached to that group.
class GoldChargeView {
public:
    GoldChargeView(Group base, std::function<void()> onClose)
        : base_(base), width_(screen::size().width), onClose_(std::move(onClose)) {}

    // The order matters: `addRateRow` sets `rateShown_` before `showAmounts` reads it, and `list_`
    // and `mask_` must exist before `addLog` hands them to the scroll view.
    void open(const Record& rate) {
        list_ = newGroup(layers().front_message);
        mask_ = newGroup(layers().front_message);
        mask_.insert(list_);
        addWindow();
        addRateRow(rate);
        showAmounts(rate);
        addLog();
        addExchangeButton();
    }

private:
    void addWindow() {
        const Size size = screen::size();
        const Shape backdrop = newRect(base_, size.width + 100, size.height + 100)
                                   .at(size.width / 2, size.height / 2)
                                   .filled(black)
                                   .withAlpha(200.0 / 255);
        touchOff(backdrop);
        onTapped(backdrop, [this] { close(); });
        touchOff(makeGeneralWindow(
            base_, {.center = {width_ / 2, windowY}, .width = windowSize.width, .height = windowSize.height}));
        setWindowTitle(base_, getWord("gold") + "交換").at(width_ / 2, 60);
        makeCloseMark(base_, [this] { close(); }).at(295, 55);
        setImage(base_, "image/document/daily/goldCnt.png").at(67.5, 97.5).sized(50, 50);
        drawText(base_, getWord("gem") + "と" + getWord("gold") + "を交換", {.size = 12.5})
            .anchored(anchor::left)
            .at(115, 102);
    }

    void addRateRow(const Record& rate) {
        // Kept in a member because `showAmounts` runs again after each exchange and has to know
        // whether the icons were laid out.
        rateShown_ = goldRateShown(rate);
        if (!rateShown_) {
            drawText(base_, "本日の交換はすべて終わりました", {.size = 12}).at(width_ / 2, rateRowY);
            return;
        }
        setImage(base_, "image/ui/general/icon_gem.png").at(gemIconX, rateRowY).sized(25, 25);
        setImage(base_, "image/ui/general/icon_gold.png").at(goldIconX, rateRowY).sized(25, 25);
        const Image arrow = setImage(base_, "image/ui/general/arrow.png").at(width_ / 2, rateRowY);
        // Brings the arrow to a height of 30, so a picture 60 high is scaled by 0.5. The check
        // avoids a division by zero when the picture has no height.
        if (arrow.height() > 0) arrow.scaledBy(30 / arrow.height());
        drawText(base_, "消費" + getWord("gem"), {.size = 11.5}).at(width_ / 2 - 55, rateRowY - 18.5);
        drawText(base_, "獲得" + getWord("gold"), {.size = 11.5}).at(width_ / 2 + 62, rateRowY - 19);
    }

    /// The amounts stand beside the icons; with the row left out there is nothing to show them by.
    void showAmounts(const Record& rate) {
        // The former amounts go first, or the new numbers would be drawn over them. On the first
        // call there is no group to remove.
        if (amounts_.alive()) amounts_.remove();
        if (!rateShown_) return;
        amounts_ = newGroup(base_);
        newText(amounts_, number_format(rate["onceGem"].number()),
                {.size = 13.5, .color = white, .outline = gemOutline})
            .anchored(anchor::left)
            .at(gemIconX + 15, rateRowY);
        newText(amounts_, number_format(rate["getGold"].number()),
                {.size = 13.5, .color = white, .outline = goldOutline})
            .anchored(anchor::left)
            .at(goldIconX + 15, rateRowY);
    }

    void addLog() {
        // The window's lower edge plus a gap of 5: 140 + 80 + 5 = 225. `addLogWindow` starts from
        // the same sum, so the two must change together.
        const double top = windowY + windowSize.height / 2 + 5;
        log_ = sc::set(
            {.group = list_, .maskGroup = mask_, .controlRect = {width_ / 2, top + 5, 265, logWindowHeight - 10}});
        // Nothing to scroll until `addLine` sets a range.
        log_.setViewHeight(0);
    }

    void addExchangeButton() {
        makeGeneralButton(base_, "image/ui/button/button_b_l.png", "交換する", {.size = 11})
            .at(width_ / 2, 192.5)
            .onPress([this] { exchange(); });
    }

    void exchange() {
        loading::playFunc();
        // The indicator started above is stopped first in the reply, so that a refusal ends it as
        // well.
        retryGetDBdata(base_, script, ScriptBody("gold").item("p", "once"), [this](const Record& reply) {
            loading::stopFunc();
            onExchanged(reply);
        });
    }

    void onExchanged(const Record& reply) {
        // A refusal leaves the balances, the amounts and the log as they were.
        if (!goldExchanged(reply)) return makeNotice(goldExchangeRefusal(reply)), void();
        EarlierAccount& account = earlier();
        double money = account.MONEY.value_or(0);
        // One reply may carry several exchanges. Their gold is added up here, while the gem
        // balance is taken whole from `afterGem`.
        for (const Record& made : reply["result"].values()) {
            const Exchange exchange{made["onceGem"].number(), made["gold"].number(), made["per"].number(1)};
            money += exchange.gold;
            pending_.push_back(exchange);
        }
        takeBalances(money, reply["afterGem"].asNumber());
        drawTopValue(account.MONEY, account.GEM, account.STAMINA, account.STAMINA_MAX);
        // A timer still at work is kept: another exchange only lengthens its queue, and a second
        // timer would double the pace of the lines.
        if (!effectTimer_.active()) effectTimer_ = every(base_, 400, [this] { addNextLine(); });
        // The exchange reply is read for `onceGem` and `getGold` just like the rate reply, so the
        // amounts shown follow it.
        showAmounts(reply);
    }

    void addNextLine() {
        // The timer ends on the tick after the last line: three exchanges take three ticks, and
        // the fourth finds the queue empty and cancels.
        if (pending_.empty()) return effectTimer_.cancel(), void();
        const Exchange exchange = pending_.front();
        pending_.pop_front();
        addLine(exchange);
    }

    void addLine(const Exchange& exchange) {
        if (!list_.alive()) return;
        // The log's frame appears with the first line, so a window without exchanges shows none.
        if (lines_ == 0) addLogWindow();
        // `lines_` still counts the earlier lines only, so the third line stands at 257.5 + 25 * 2
        // = 307.5.
        const double y = lineTop + lineHeight * lines_;
        drawText(list_, "消費", {.size = 13}).at(50, y);
        setImage(list_, "image/ui/general/icon_gem.png").at(75, y).sized(20, 20);
        newText(list_, Record(exchange.cost).text(), {.size = 13, .color = white, .outline = gemOutline})
            .anchored(anchor::left)
            .at(88, y);
        drawText(list_, "獲得", {.size = 13}).at(135, y);
        setImage(list_, "image/ui/general/icon_gold.png").at(160, y).sized(20, 20);
        newText(list_, Record(exchange.gold).text(), {.size = 13, .color = white, .outline = goldOutline})
            .anchored(anchor::left)
            .at(170, y)
            .fitWidth(52);
        // A reply without `per` was read as 1 and gets no "Lucky!!" either.
        if (exchange.per != 1)
            flexibleLengthText(list_, "Lucky!! x" + Record(exchange.per).text(), 9,
                               {.size = 13, .color = rgb(30, 255, 30)})
                .anchored(anchor::left)
                .at(227, y);
        ++lines_;
        const double range = goldLogRange(lines_);
        log_.setViewHeight(range);
        // Moves the view along by the full range so that the newest line shows; with no range
        // there is nothing to scroll.
        if (range > 0) log_.setYpos(range);
    }

    void addLogWindow() {
        const double centre = windowY + windowSize.height / 2 + 5 + logWindowHeight / 2;
        const GeneralWindow window = makeGeneralWindow(
            base_, {.center = {width_ / 2, centre}, .width = windowSize.width, .height = logWindowHeight});
        touchOff(window);
        // The list lies outside `base_`, so its mask is raised to keep the lines above the new
        // frame.
        mask_.toFront();
    }

    // Clearing the layer takes `base_` away, and this view with it, so whatever is needed
    // afterwards is copied to locals first. The timer is cancelled before its group goes.
    // `onClose` runs before `chargeFunc`, which is called only if at least one line was logged.
    void close() {
        const int lines = lines_;
        const std::function<void()> onClose = onClose_;
        effectTimer_.cancel();
        layers().front_message.removeChildren();
        if (onClose) onClose();
        if (lines > 0) chargeFunc();
    }

    static constexpr double gemIconX = 90;
    static constexpr double goldIconX = 195;

    Group base_;
    double width_;
    std::function<void()> onClose_;
    Group list_, mask_, amounts_;
    ScrollView log_;
    Timer effectTimer_;
    std::deque<Exchange> pending_;
    int lines_ = 0;
    bool rateShown_ = true;
};

} // namespace

void makeGoldChargeView(std::function<void()> onClose) {
    loading::playFunc();
    retryGetDBdata(layers().front_message, script, ScriptBody("gold").item("p", "check"),
                   [onClose = std::move(onClose)](const Record& reply) {
                       loading::stopFunc();
                       if (!succeeded(reply)) return makeNotice(goldRateRefusal(reply)), void();
                       const Group layer = layers().front_message;
                       // The layer is cleared only after a successful reply; a refusal shows its
                       // notice and leaves the layer's content alone.
                       layer.removeChildren();
                       const Group base = newGroup(layer);
                       // Attaching ties the view's lifetime to the window's group, which its
                       // callbacks rely on.
                       base.attach<GoldChargeView>(base, onClose).open(reply);
                   });
}

} // namespace torva::old
