/*
 * Sells a set of records in two requests to one script that differ only in `check`. The answer to
 * the first fills a confirmation popup; pressing decide sends the second, whose answer is written
 * to the local tables and then shown in a result popup. Both popups hang under one root group.
 * Closing either of them, or a sale that fails, ends in `confirmationClosed`, which reports once
 * and removes the root. A refused check leaves earlier, before there is a popup, and removes the
 * root itself.
 */
#include "old/common/equipment/sell_window.hpp"

#include "base/text_tools.hpp"
#include "core/earlier_masters.hpp"
#include "core/earlier_words.hpp"
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "core/sound_player.hpp"
#include "core/text_table.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/thumbnails.hpp"
#include "platform/clock.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

constexpr std::string_view script = "inventory.php";
constexpr Color balanceColor = rgb(180, 180, 255);
/// The balance counts up by this share of the price each tick.
constexpr double countShare = 0.02;
// At 0.02 of the price each tick the climb takes about 50 ticks, some 750 ms, whatever the price.
constexpr double countTickMs = 15;

// The reply's own message wins over its `info` code; a reply with neither a message nor a known
// code falls back to the text table.
std::string checkRefusal(const Record& reply) {
    if (reply["messe"].present() && !reply["messe"].text().empty()) return reply["messe"].text();
    if (reply["info"].is("equip")) return "装備中の物は売却できません";
    if (reply["info"].is("qty")) return "所持数が足りません";
    return getTextData(10014);
}

/// The gained items, when the reply lists some that have numbers.
std::vector<Record> gainedItems(const Record& reply) {
    // Anything but a list, a missing field included, counts as nothing gained.
    if (!reply["getitem"].isList()) return {};
    std::vector<Record> gained;
    for (const Record& row : reply["getitem"].values())
        if (row["no"].present()) gained.push_back(row);
    return gained;
}

// Three flags steer the end: `sending_` lets one sale request out, `sold_` is what gets reported,
// and `reported_` keeps the report to a single run.
class SellWindow {
public:
    SellWindow(Group root, std::string kind, std::vector<Record> records, std::function<void(const Record&)> onDone)
        : root_(root), kind_(std::move(kind)), records_(std::move(records)), onDone_(std::move(onDone)) {}

    void open() {
        retryGetDBdata(root_, script, body(true), [this](const Record& reply) { checked(reply); });
    }

private:
    // The check and the sale must describe the same goods, so both bodies are built here from the
    // unchanged `records_`.
    [[nodiscard]] ScriptBody body(bool check) const {
        ScriptBody body("sell");
        body.item("type", kind_).item("list", sellList(records_)).item("check", check ? 1 : 0);
        return body;
    }

    void checked(const Record& reply) {
        if (!succeeded(reply)) {
            makeNotice(checkRefusal(reply));
            return root_.remove();
        }
        confirmation(reply);
    }

    /// Rows of thumbnails from the top, `perRow` a row, each with the name under it.
    static double thumbRows(Group parent, const std::vector<Record>& records, double top, int perRow, bool counts,
                            double scale) {
        // Columns stand `gap` apart and rows `gap` + 12; the 12 is not scaled. At scale 1 that is
        // 50 across and 62 down.
        const double gap = 50 * scale;
        int index = 0;
        for (const Record& record : records) {
            const int row = index / perRow;
            const int column = index % perRow;
            // A short last row is centred by its own count. Seven records at 5 a row leave 2 for
            // the second row, which stand at x -25 and 25 at scale 1.
            const int inRow = std::min(perRow, static_cast<int>(records.size()) - row * perRow);
            const double x = (column - (inRow - 1) / 2.0) * gap;
            const double y = top + row * (gap + 12) + gap / 2;
            const Record master = getITEMMASTER(record["no"]);
            ItemThumbOptions options{.lv = record["lv"].integer(), .evo = master["star"].integer()};
            // The count comes from `getqty`, a field of the gained rows; the records being sold
            // are drawn without one and get their name instead.
            if (counts) options.qty = record["getqty"].number();
            const ItemThumb thumb = makeItemThum(parent, record["no"], options);
            thumb.group.scaledBy(scale).at(x, y);
            if (!counts) {
                // The grade shown is one less than `color`: 3 gives "+2", while 1 or less gives
                // the bare name.
                const int mix = record["color"].integer();
                const std::string name =
                    mix > 1 ? fmt::format("{}+{}", master["name"].text(), mix - 1) : master["name"].text();
                drawText(parent, name, {.size = 8, .outline = Outline::Full}).at(x, y + gap / 2 + 4).fitWidth(gap - 2);
            }
            ++index;
        }
        // Rounds up, so 7 records at 5 a row make 2 rows and the result is `top` + 124 at scale 1.
        // No records give `top` back unchanged.
        const int rows = (static_cast<int>(records.size()) + perRow - 1) / perRow;
        return top + rows * (gap + 12);
    }

    void confirmation(const Record& check) {
        const double price = salePrice(check);
        const std::vector<Record> gained = gainedItems(check);
        const bool single = records_.size() == 1;
        // Rounds up to rows of five, the same `perRow` that `thumbRows` gets below; the two must
        // change together.
        const int rows = single ? 1 : static_cast<int>((records_.size() + 4) / 5);
        const double height = std::min(430.0, 150 + rows * (single ? 78.0 : 62.0) + (price > 0 ? 24 : 0) +
                                                  (check["getitem"].present() ? 70 : 0));
        confirm_ = makePopupWindow(
            {.height = height, .closeMode = CloseMode::CornerButton, .onClose = [this] { confirmationClosed(); }});
        insertPopup(root_, confirm_);
        const double top = -height / 2;
        setWindowTitle(confirm_, "売却確認").at(0, top);
        drawText(confirm_, "このアイテムを売却します。", {.size = 12, .outline = Outline::Full}).at(0, top + 32);
        drawText(confirm_, "本当によろしいですか？", {.size = 12, .outline = Outline::Full}).at(0, top + 48);
        double y = thumbRows(confirm_, records_, top + 62, 5, false, single ? 1.3 : 1);
        const std::string gold = getWord("gold");
        if (price > 0) {
            drawText(confirm_, "獲得" + gold + "：", {.size = 12, .outline = Outline::Full})
                .anchored(anchor::left)
                .at(-110, y + 8);
            setImage(confirm_, "image/ui/general/icon_gold.png").withScale(0.2).at(10, y + 8);
            drawText(confirm_, number_format(price), {.size = 12, .outline = Outline::Full})
                .anchored(anchor::left)
                .at(22, y + 8);
            // Moves the gained items down by the 24 that the height reserved for the price line.
            y += 24;
        }
        // Tests the field itself, as the height sum does, and not `gained`, so the heading and the
        // room reserved for it go together.
        if (check["getitem"].present()) {
            drawText(confirm_, "獲得アイテム：", {.size = 12, .outline = Outline::Full})
                .anchored(anchor::left)
                .at(-110, y + 6);
            thumbRows(confirm_, gained, y + 14, 6, true, 0.8);
        }
        makeGeneralButton(confirm_, "image/ui/button/button_y.png", "決定", {.size = 13})
            .at(0, height / 2 - 26)
            .named("sellDecide")
            .onPress([this] { sell(); });
    }

    // `sending_` is not cleared again: a failed sale closes the window, and a successful one goes
    // on to the result, so a second press has nothing to do.
    void sell() {
        if (sending_) return;
        sending_ = true;
        retryGetDBdata(root_, script, body(false), [this](const Record& reply) {
            if (!succeeded(reply)) {
                // `sold_` is still false here, so closing the confirmation reports `sellDone`
                // false.
                closeConfirmation();
                makeNotice("すでに売却済みです");
                return;
            }
            // Set before the delayed steps, so that closing the confirmation while they are
            // pending still reports a sale.
            sold_ = true;
            sound().play("sound/sell.wav");
            loading::playFunc();
            // The tables are filed first, at 10 ms; the result popup follows at 300 ms, with the
            // loading indicator covering the wait.
            after(root_, 10, [this, reply] { file(reply); });
            after(root_, 300, [this, reply] {
                loading::stopFunc();
                setTopValue(true);
                result(reply);
            });
        });
    }

    // The keys of `aqty` are equipment ids for kind "eq" and item numbers otherwise.
    void file(const Record& reply) const {
        for (const auto& [key, value] : reply["aqty"].entries()) {
            if (kind_ == "eq") {
                // A sold piece of equipment is saved with `viewflag` 0; its row is not deleted
                // here.
                controllLocalDB(
                    "equips", Record::map({{"save", Record::map({{"id", Record(key).integer64()}, {"viewflag", 0}})}}));
                continue;
            }
            const int no = Record(key).integer();
            // `aqty` holds the count left after the sale, while "add" takes a change. With 10 held
            // locally and 7 in the reply, -3 is added, which also brings a local count that had
            // drifted back to the server's figure.
            const double local = loadItemData(no)["qty"].number();
            controllLocalDB("items",
                            Record::map({{"add", Record::map({{"no", no}, {"qty", value.number() - local}})}}));
        }
        // `getqty` is already a change, unlike `aqty`, so it is added as it comes.
        if (reply["getitem"].isList())
            for (const Record& row : reply["getitem"].values())
                controllLocalDB("items",
                                Record::map({{"add", Record::map({{"no", row["no"]}, {"qty", row["getqty"]}})}}));
    }

    void result(const Record& reply) {
        const double price = salePrice(reply);
        const std::vector<Record> gained = gainedItems(reply);
        // The division is done in whole numbers before the 60.0 is applied: seven gained items
        // make 2 rows of six and a height of 320.
        const double height = 200 + (gained.empty() ? 0 : 60.0 * ((gained.size() + 5) / 6));
        result_ = makePopupWindow(
            {.height = height, .closeMode = CloseMode::CornerButton, .onClose = [this] { resultClosed(); }});
        insertPopup(root_, result_);
        const double top = -height / 2;
        const std::string gold = getWord("gold");
        setWindowTitle(result_, "売却完了！").at(0, top);
        drawText(result_, "アイテムを売却しました", {.size = 13, .outline = Outline::Full}).at(0, top + 34);
        drawText(result_, "獲得" + gold + "：", {.size = 12, .outline = Outline::Full})
            .anchored(anchor::left)
            .at(-110, top + 62);
        setImage(result_, "image/ui/general/icon_gold.png").withScale(0.2).at(10, top + 62);
        drawText(result_, price > 0 ? number_format(price) : "なし", {.size = 12, .outline = Outline::Full})
            .anchored(anchor::left)
            .at(22, top + 62);
        if (price > 0) {
            drawText(result_, "所持" + gold + "：", {.size = 12, .color = balanceColor, .outline = Outline::Full})
                .anchored(anchor::left)
                .at(-110, top + 84);
            setImage(result_, "image/ui/general/icon_gold.png").withScale(0.2).at(10, top + 84);
            // An unknown balance counts up from 0.
            const double start = earlier().MONEY.value_or(0);
            const Text balance =
                drawText(result_, number_format(start), {.size = 12, .color = balanceColor, .outline = Outline::Full})
                    .anchored(anchor::left)
                    .at(22, top + 84);
            countUp(balance, start, price);
        }
        drawText(result_, "獲得アイテム：", {.size = 12, .outline = Outline::Full})
            .anchored(anchor::left)
            .at(-110, top + 108);
        if (gained.empty())
            drawText(result_, "無し", {.size = 12, .outline = Outline::Full}).anchored(anchor::left).at(0, top + 108);
        else
            thumbRows(result_, gained, top + 118, 6, true, 0.8);
        // Closing the result runs `resultClosed`, which goes on to close the confirmation, so the
        // button has no other work to do.
        makeGeneralButton(result_, "image/ui/button/button_y.png", "OK", {.size = 13})
            .at(0, height / 2 - 26)
            .onPress([popup = result_] { popup.closeWindowFunc(); });
    }

    // Holds the old balance for half a second and then climbs by 2% of the price each tick. From
    // 1000 with a price of 250 the steps are 5 and the text ends on 1250.
    void countUp(Text balance, double start, double price) {
        after(balance, 500, [this, balance, start, price] {
            const double end = start + price;
            // Shared, because the tick's captures are read-only copies and the running value has
            // to last from one tick to the next.
            auto value = std::make_shared<double>(start);
            // Kept as a member so that `resultClosed` can stop it early. The clamp to `end` makes
            // the last step land exactly there, which is what the stop test relies on.
            counter_ = every(balance, countTickMs, [balance, value, end, price, this] {
                *value = std::min(end, *value + price * countShare);
                balance.setText(number_format(*value));
                if (*value >= end) counter_.cancel();
            });
        });
    }

    // Also runs when the count never started, as with no price or a popup closed within the first
    // 500 ms.
    void resultClosed() {
        counter_.cancel();
        loading::stopFunc();
        closeConfirmation();
    }

    // When the confirmation is already gone its close callback will not come again, so the ending
    // is called directly.
    void closeConfirmation() {
        if (!confirm_.alive()) return confirmationClosed();
        confirm_.closeWindowFunc();
    }

    // Reached from the corner button, from a failed sale and from the closed result; the first
    // arrival reports and the others return.
    void confirmationClosed() {
        if (reported_) return;
        reported_ = true;
        loading::stopFunc();
        // Copied to locals so that nothing after the callback reads a member; the root goes last.
        const auto done = onDone_;
        const bool sold = sold_;
        const Group root = root_;
        if (result_.alive()) result_.remove();
        if (done) done(Record::map({{"sellDone", sold}}));
        root.remove();
    }

    Group root_;
    std::string kind_;
    std::vector<Record> records_;
    std::function<void(const Record&)> onDone_;
    Popup confirm_;
    Popup result_;
    Timer counter_;
    bool sending_ = false;
    bool sold_ = false;
    bool reported_ = false;
};

} // namespace

// Records with id 12, no 5, qty 3 and id 13, no 6 without `qty` give "12*5*3-13*6*1". A missing
// `id` or `no` is written as 0.
std::string sellList(const std::vector<Record>& records) {
    std::string list;
    for (const Record& record : records) {
        if (!list.empty()) list += "-";
        list += fmt::format("{}*{}*{}", record["id"].text("0"), record["no"].text("0"), record["qty"].text("1"));
    }
    return list;
}

// 1500 after and 1200 before give 300. The result may be zero or negative, so the callers test for
// more than 0 before showing a price.
double salePrice(const Record& reply) {
    if (reply["agold"].absent() || reply["bgold"].absent()) return 0;
    return reply["agold"].number() - reply["bgold"].number();
}

Group makeSellWindow(std::string_view kind, const std::vector<Record>& records,
                     std::function<void(const Record& result)> onDone) {
    // Only the first record is tested for an `id`; the caller must pass records of one sort.
    if (records.empty() || records.front()["id"].absent()) return {};
    const Group root = newGroup(layers().front_ui).named("sellWindow");
    root.attach<SellWindow>(root, std::string(kind), records, std::move(onDone)).open();
    return root;
}

} // namespace torva::old
