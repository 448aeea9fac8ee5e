/*
 * Sells a list of records in two requests to one script: a check first, then, once the player
 * confirms, the sale itself. Each step starts from the callback of the one before, and after a
 * sale the local table is reloaded before the top values and the caller are told. The caller's
 * callback receives `sellDone` as true or false once the question has been answered; a refused
 * check only shows its notice and removes the window.
 */
#include "old/common/sell_window.hpp"

#include "base/text_tools.hpp"
#include "core/earlier_masters.hpp"
#include "core/layers.hpp"
#include "old/common/local_database.hpp"
#include "old/common/script_request.hpp"
#include "old/common/top_values.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

constexpr std::string_view script = "inventory.php";

// The server's own message wins; the `info` words are read only when there is none.
std::string checkRefusal(const Record& reply) {
    if (reply["messe"].present()) return reply["messe"].text();
    if (reply["info"].is("equip")) return "装備中の物は売却できません";
    if (reply["info"].is("qty")) return "所持数が足りません";
    return "通信エラーが発生しました";
}

class SellWindow {
public:
    SellWindow(Group root, std::string kind, std::vector<Record> records, std::function<void(const Record&)> onDone)
        : root_(root), kind_(std::move(kind)), records_(std::move(records)), onDone_(std::move(onDone)) {}

    void open() {
        retryGetDBdata(root_, script, body(true), [this](const Record& reply) { checked(reply); });
    }

private:
    // Both requests are built here, so the sale names the same records as the check and differs
    // only in `check`.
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
        double total = 0;
        // Each unit sells for half its master's price, and a record without a quantity counts as
        // one. The sum is rounded once at the end: price 25 with quantity 3 gives 37.5, shown as
        // 38. This figure is only for the question; the notice after the sale shows the reply's
        // `money`.
        for (const Record& record : records_)
            total += getITEMMASTER(record["no"])["price"].number() / 2 * record["qty"].number(1);
        const std::string question =
            fmt::format("{}個を売却しますか？\n売却額 {}", records_.size(), number_format(std::round(total)));
        showAlert(root_, "売却確認\n\n" + question, {"決定", "キャンセル"}, [this](int choice) {
            // Choice 1 is the first button, "決定"; any other answer ends without a sale.
            if (choice == 1) return sell();
            finish(false);
        });
    }

    void sell() {
        retryGetDBdata(root_, script, body(false), [this](const Record& reply) {
            if (!succeeded(reply)) {
                makeNotice(reply["messe"].text("通信エラーが発生しました"));
                return finish(false);
            }
            // The kind "eq" changes the equipment table; every other kind is reloaded as items.
            const std::string table = kind_ == "eq" ? "equips" : "items";
            // The reply is captured by value because this callback needs its `money` after the
            // outer one may have returned.
            localDBreload(root_, table, [this, reply] {
                setTopValue();
                makeNotice(fmt::format("売却しました\n+{}", number_format(reply["money"].number())));
                finish(true);
            });
        });
    }

    void finish(bool sold) {
        // Local copies keep the callback and the group usable even if the call or the removal
        // destroys this object. The caller is told before the window goes.
        const auto done = onDone_;
        const Group root = root_;
        if (done) done(Record::map({{"sellDone", sold}}));
        root.remove();
    }

    Group root_;
    std::string kind_;
    std::vector<Record> records_;
    std::function<void(const Record&)> onDone_;
};

} // namespace

std::string sellList(const std::vector<Record>& records) {
    std::string list;
    for (const Record& record : records) {
        if (!list.empty()) list += "-";
        // Missing fields fall back to 0, 0 and 1, so that each entry has three parts. Id 7, number
        // 101 and quantity 2 give "7*101*2", and entries are joined by "-".
        list += fmt::format("{}*{}*{}", record["id"].text("0"), record["no"].text("0"), record["qty"].text("1"));
    }
    return list;
}

Group makeSellWindow(std::string_view kind, const std::vector<Record>& records,
                     std::function<void(const Record& result)> onDone) {
    const Group root = newGroup(layers().front_ui).named("sellWindow");
    // The window object is attached to its own group, and the check request leaves at once, before
    // the group is returned.
    root.attach<SellWindow>(root, std::string(kind), records, std::move(onDone)).open();
    return root;
}

} // namespace torva::old
