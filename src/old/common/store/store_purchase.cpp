#include "old/common/store/store_purchase.hpp"

#include "core/earlier_words.hpp"
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "core/pending_purchases.hpp"
#include "core/request_layer.hpp"
#include "core/saved_files.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/table_requests.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/rules/store_purchase.hpp"
#include "old/common/text_or.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/display.hpp"
#include "platform/native_alert.hpp"
#include "platform/runtime.hpp"
#include "platform/store.hpp"
#include "toolkit/image.hpp"
#include "toolkit/message.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

#include <set>

namespace torva::old {
namespace {

constexpr std::string_view pendingFile = "idata";

/// What the flow keeps while the run lasts.
struct Purchases {
    /// The identifiers being recorded or credited now, so that a transaction that both the store and "idata" hand
    /// over is taken up once.
    std::set<std::string> busy;
    /// The identifiers credited in this run: the store may still hand one over while "idata" is replayed.
    std::set<std::string> settled;
    /// The replay's transactions by identifier.
    Record replay = Record::map();
    Action replayDone;
};

Purchases& purchases() {
    return perRun<Purchases>();
}

Record& IAP_DATA() {
    return earlier().IAP_DATA;
}

/// The price list of the earlier account, asked of the earlier endpoint once a run. A reply without a list shows why
/// and does not call back.
void getIapData(Owner owner, Action onDone) {
    if (IAP_DATA().present()) return onDone();
    retryGetDBdata(owner, "gemshop.php", ScriptBody("check"), [onDone](const Record& reply) {
        if (!succeeded(reply) || !reply["shop"].isCollection()) {
            const std::string why = reply["messe"].text();
            return makeNoticeWindow(why.empty() ? "通信エラーが発生しました" : why);
        }
        IAP_DATA() = Record::map();
        // Each entry keeps the quantity that the server's list gives, which is what a purchase credits.
        for (const Record& product : reply["shop"].values())
            IAP_DATA().set(product["id"].integer(), product);
        onDone();
    });
}

Record aidRecord() {
    return earlier().AID ? Record(*earlier().AID) : Record();
}

Record timeRecord() {
    return earlier().TimeMaster ? Record(*earlier().TimeMaster) : Record();
}

Record transactionRecord(const store::Transaction& transaction) {
    return Record::map({{"identifier", transaction.identifier},
                        {"productIdentifier", transaction.productIdentifier},
                        {"receipt", transaction.receipt},
                        {"signature", transaction.signature}});
}

store::Transaction storeTransaction(const Record& transaction) {
    return {.state = store::State::Purchased,
            .productIdentifier = transaction["productIdentifier"].text(),
            .identifier = transaction["identifier"].text(),
            .receipt = transaction["receipt"].text(),
            .signature = transaction["signature"].text()};
}

void goToTitle() {
    loading::stopFunc();
    gm().setView("mode_title");
}

/// The transaction may be taken up again, at the next start at the latest.
void release(const Record& transaction) {
    purchases().busy.erase(transaction["identifier"].text());
}

void showBalance(double balance) {
    takeBalances({}, balance);
    drawTopValue(earlier().MONEY, earlier().GEM, earlier().STAMINA, earlier().STAMINA_MAX);
}

void readBalance(std::function<void(double balance)> onRead);

/// Only a written credit, or a stored refusal, lets the store and the pending file forget a transaction.
void settle(const Record& transaction) {
    iapDataFunc(PendingPurchase::Delete, transaction);
    store::consume(transaction["productIdentifier"].text());
    store::finishTransaction(storeTransaction(transaction));
    release(transaction);
    purchases().settled.insert(transaction["identifier"].text());
}

/// Marks the transaction as being taken up; false when it already is, or was settled in this run.
bool claim(const std::string& identifier) {
    Purchases& state = purchases();
    return !identifier.empty() && !state.settled.contains(identifier) && state.busy.insert(identifier).second;
}

void failBalance() {
    loading::stopFunc();
    NetworkErrorMessage();
}

void failCredit(const Record& transaction) {
    release(transaction);
    NetworkErrorMessage();
}

/// Settles a credited purchase, tells the player and writes the log; `afterAlert` runs when the alert closes.
void announce(const Record& transaction, double quantity, Action afterAlert) {
    settle(transaction);
    showNativeAlert(Owner::application(), textOr(162, "購入完了"),
                    textOr(163, fmt::format("ジェイルを{}個受け取りました", quantity), {quantity}), {textOr(25, "OK")},
                    [afterAlert](int) {
                        if (afterAlert) afterAlert();
                    });
    diamondLog(purchaseCredit, quantity);
}

/// Credits a stored purchase and announces it. One whose credit the server wrote before, while the answer never came
/// back, takes the balance that the server holds; its log, which follows only an answered credit, is written now.
void creditPurchase(const Record& transaction, double quantity, bool credited, Action afterAlert) {
    if (!credited) return addDiamond(quantity, [=] { announce(transaction, quantity, afterAlert); });
    readBalance([=](double balance) {
        loading::stopFunc();
        showBalance(balance);
        announce(transaction, quantity, afterAlert);
    });
}

/// A paid transaction from the store: kept, recorded, then credited.
void takeUp(const Record& transaction, Action afterAlert) {
    const std::string identifier = transaction["identifier"].text();
    if (!claim(identifier)) return;
    iapDataFunc(PendingPurchase::Save, transaction);
    iapSuccessFunc({.endFunc =
                        [transaction, afterAlert](double quantity, bool credited) {
                            creditPurchase(transaction, quantity, credited, afterAlert);
                        }},
                   transaction);
}

// The replay, one transaction an alert.

void replayStep() {
    Purchases& state = purchases();
    for (const auto& [identifier, transaction] : state.replay.entries()) {
        if (!transaction.isMap()) continue;
        loading::playFunc();
        const std::string key = identifier;
        if (!claim(transaction["identifier"].text(key))) {
            state.replay.erase(key);
            return replayStep();
        }
        iapSuccessFunc({.endFunc =
                            [key, transaction](double quantity, bool credited) {
                                Purchases& now = purchases();
                                if (!now.replay[key].isMap()) return failCredit(transaction);
                                now.replay.erase(key);
                                creditPurchase(transaction, quantity, credited, [] {
                                    loading::playFunc();
                                    replayStep();
                                });
                            }},
                       transaction);
        return;
    }
    // Each credited transaction has left "idata" with its credit, so the file holds what is still unpaid.
    loading::stopFunc();
    const Action done = std::exchange(state.replayDone, {});
    if (done) done();
}

// The menu.

struct MenuRow {
    double quantity = 0;
    double multiplier = 1;
    bool offerWall = false;
};

std::vector<MenuRow> menuRows() {
    if (setting().otherStore) return {{.offerWall = true}};
    std::vector<MenuRow> rows;
    for (int id = 1; IAP_DATA()[id].present(); ++id)
        rows.push_back({IAP_DATA()[id]["addQty"].number(), IAP_DATA()[id]["event"].number(1)});
    return rows;
}

void addQuantity(Group row, const MenuRow& entry) {
    const Point at{100, 0};
    if (entry.offerWall || entry.multiplier <= 1) {
        const std::string quantity = entry.offerWall ? "?" : fmt::format("{}", entry.quantity);
        drawText(row, quantity + "個", {.size = 13}).anchored(anchor::left).at(at);
        return;
    }
    const double base = std::floor(entry.quantity / entry.multiplier);
    drawText(row, fmt::format("{}×{}個", base, entry.multiplier), {.size = 12}).anchored(anchor::left).at(at.x, -7);
    const Text bonus = drawText(row, fmt::format("{} {}倍 中!!", getWord("gem"), entry.multiplier),
                                {.size = 10, .color = rgb(255, 50, 0), .outline = Outline::FullWhite})
                           .anchored(anchor::left)
                           .at(at.x, 7);
    repeatMotionB(bonus, 300, {.xScale = 0.95, .yScale = 0.9});
}

/// The menu stands on the portrait screen: the title under the head bar, and the rows spread over the panel between
/// it and the bottom menu, at most a row's pitch apart.
struct MenuLayout {
    double titleY = 0;
    double panelTop = 0;
    double panelBottom = 0;
    double pitch = 0;

    explicit MenuLayout(std::size_t rows) {
        titleY = setting().HEADER_HEIGHT + 30;
        panelTop = titleY + 34;
        panelBottom = screen::size().height - setting().FOOTER_HEIGHT - 8;
        pitch = std::min(80.0, (panelBottom - panelTop) / static_cast<double>(std::max<std::size_t>(rows, 1)));
    }
    /// Counted from 1, centred as a block on the panel.
    [[nodiscard]] double rowY(int row, std::size_t rows) const {
        const double middle = (panelTop + panelBottom) / 2;
        return middle + (row - (static_cast<double>(rows) + 1) / 2) * pitch;
    }
};

void addRow(Group menu, int row, double y, const MenuRow& entry) {
    const Group line = newGroup(menu).at(0, y);
    setImage(line, "image/home/list.png").at(160, 0).withScale(0.5, 0.59);
    setImage(line, "image/ui/icon_diamond.png").at(85, 0);
    addQuantity(line, entry);
    const Image button = setImage(line, entry.offerWall ? "image/ui/get.png" : "image/ui/button_buy.png").at(215, 0);
    if (entry.offerWall) return touchOff(button); // No offer wall is linked in.
    Push(button, [row, menu] { iapFunc(row, menu); });
}

void listenToStore(Action onBought) {
    store::start(Owner::application(), [onBought](const store::Transaction& transaction) {
        if (transaction.state != store::State::Purchased && transaction.state != store::State::Restored) {
            loading::stopFunc();
            if (transaction.state != store::State::Pending) store::finishTransaction(transaction);
            return;
        }
        takeUp(transactionRecord(transaction), onBought);
    });
}

} // namespace

void iapFunc(int row, Owner asker) {
    const std::string product = IAP_DATA()[row]["pid"].text();
    if (product.empty()) return;
    if (!store::isActive() || !store::canMakePurchases()) {
        makeNotice("ストアが利用できません");
        return;
    }
    loading::playFunc();
    store::purchase(product, std::move(asker));
}

void inappMenu(Group parent, Action onBought) {
    IAP_DATA() = Record();
    getIapData(Owner::application(), [parent, onBought] {
        // The store hands over what it still holds as soon as it starts; the replay skips what it took up.
        listenToStore(onBought);
        iapDataCheck([parent, onBought] {
            const Group host = parent.alive() ? parent : layers().now_front;
            const Group menu = newGroup(host).named("inappMenu");
            const Size screenSize = screen::size();
            const Point middle = screen::middle();
            touchOff(newRect(menu, screenSize.width + 100, screenSize.height + 100)
                         .at(middle)
                         .filled(black)
                         .withAlpha(220.0 / 255));
            const std::vector<MenuRow> rows = menuRows();
            const MenuLayout layout(rows.size());
            newRect(menu, screenSize.width - 12, layout.panelBottom - layout.panelTop)
                .at(middle.x, (layout.panelTop + layout.panelBottom) / 2)
                .filled(rgb(16, 22, 36));
            setImage(menu, "image/home/title.png").at(middle.x, layout.titleY);
            setImage(menu, "image/home/title_iap_menu.png").at(middle.x, layout.titleY);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const int row = static_cast<int>(i) + 1;
                addRow(menu, row, rows[i].offerWall ? middle.y : layout.rowY(row, rows.size()), rows[i]);
            }
            Push(setImage(menu, "image/ui/button_back.png").at(35, layout.titleY), [menu] { menu.remove(); });
            iapFirstCheck(menu, 1, [menu] { menu.remove(); });
        });
    });
}

void makeGemChargeView() {
    inappMenu();
}

void iapFirstCheck(Owner asker, int n, Action onDecline) {
    if (setting().deviceCase == "ausp") {
        showNativeAlert(Owner::application(), textOr(17, "お知らせ"), textOr(72, "この端末では購入できません"), {"OK"},
                        [](int) { goToTitle(); });
        return;
    }
    const std::string file = fmt::format("paymentCheck{}", n);
    const std::optional<std::string> saved = dataLoadSys(file);
    if (!saved) dataSaveSys(file, "");
    if (saved && !saved->empty()) return;
    loading::playFunc();
    const std::string title = textOr(10003, "確認");
    const std::vector<std::string> buttons{textOr(10005, "いいえ"), textOr(10004, "はい")};
    // The back key answers "いいえ"; a question whose screen has gone takes its indicator with it.
    const NativeAlertOptions options{.backButton = 1, .onOwnerGone = [] { loading::stopFunc(); }};
    showNativeAlert(
        asker, title, textOr(600099, "ジェイルの購入は有料です。\n購入画面へ進みますか？"), buttons,
        [=](int button) {
            if (button == 1) {
                loading::stopFunc();
                if (onDecline) onDecline();
                return;
            }
            loading::playFunc();
            after(Owner::application(), 100, [=] {
                showNativeAlert(
                    asker, title, textOr(10050, "次回もこの確認を表示しますか？"), buttons,
                    [file](int again) {
                        if (again == 1) dataSaveSys(file, "OK");
                        loading::stopFunc();
                    },
                    options);
            });
        },
        options);
}

void iapDataCheck(Action done) {
    if (!setting().iapDataCheckFlag) return done();
    const std::optional<std::string> text = dataLoadSys(pendingFile);
    if (!text) dataSaveSys(pendingFile, "");
    Record pending = text && !text->empty() ? Record::parse(*text) : Record();
    Record waiting = Record::map();
    if (pending.isMap())
        for (const auto& [identifier, transaction] : pending.entries())
            if (transaction.isMap()) waiting.set(identifier, transaction);
    if (waiting.empty()) return done();
    purchases().replay = waiting;
    purchases().replayDone = std::move(done);
    makeMessage(Owner::application(), {{.text = "未完了の決済処理を行います"}}, {.onClose = [] {
                    loading::playFunc();
                    replayStep();
                }});
}

void iapSuccessFunc(const PurchaseHandlers& handlers, const Record& transaction) {
    const Record& priceList = IAP_DATA();
    ProductMatch match = matchProduct(priceList, transaction["productIdentifier"].text());
    const std::string kind = setting().deviceCase;
    if (receiptIsJson(kind)) match.quantity = receiptQuantity(priceList, Record::parse(transaction["receipt"].text()));
    const Record row = purchaseRecord(
        transaction, match,
        {.deviceCase = kind, .simulator = device::isSimulator(), .aid = aidRecord(), .time = timeRecord()});
    const Record newRow = Record::map({{"id", ""}});
    if (match.id > 0) {
        saveDB(
            Owner::application(), "products", newRow, row,
            [handlers, transaction, quantity = match.quantity](const Reply& reply) {
                const bool credited = reply.body() == rowSettled;
                if (reply.body() != rowInserted && !credited) return failCredit(transaction);
                if (handlers.endFunc) handlers.endFunc(quantity, credited);
            },
            false);
        return;
    }
    showNativeAlert(Owner::application(), textOr(2, "購入エラー"), textOr(3, "この購入は確認できませんでした"),
                    {textOr(25, "OK")}, [](int) { goToTitle(); });
    saveDB(
        Owner::application(), "products", newRow, row,
        [transaction](const Reply& reply) {
            if (reply.body() == rowInserted)
                settle(transaction);
            else
                release(transaction);
        },
        false);
}

namespace {

/// Reads the balance that the server holds into `PLAYERS.diamond`, then calls back with it.
void readBalance(std::function<void(double balance)> onRead) {
    loading::playFunc();
    getDBsql(Owner::application(), "players", {"id", "diamond"}, Record::map({{"id", aidRecord()}}), 1,
             [onRead = std::move(onRead)](const Reply& reply) {
                 const Record rows = reply.data();
                 if (reply.body().find("MISS") != std::string::npos || !rows.isList() || rows.empty())
                     return failBalance();
                 Record& players = earlier().PLAYERS;
                 players.set("diamond", rows.values().front()["diamond"]);
                 onRead(players["diamond"].number());
             });
}

} // namespace

void addDiamond(double amount, Action done) {
    Record& players = earlier().PLAYERS;
    if (amount == 0) {
        if (const auto balance = creditedBalance(players["diamond"].number(), 0)) showBalance(*balance);
        if (done) done();
        return;
    }
    readBalance([amount, done](double held) {
        const auto balance = creditedBalance(held, amount);
        if (!balance) return failBalance();
        earlier().PLAYERS.set("diamond", *balance);
        showBalance(*balance);
        saveDB(
            Owner::application(), "players", Record::map({{"id", aidRecord()}}), Record::map({{"diamond", *balance}}),
            [done](const Reply& written) {
                if (written.body() != rowUpdated) return failBalance();
                loading::stopFunc();
                if (done) done();
            },
            false);
    });
}

void diamondLog(int kind, double amount) {
    saveDB(Owner::application(), "logs", Record::map({{"id", ""}}),
           Record::map({{"mid", aidRecord()},
                        {"qty", amount},
                        {"after", earlier().PLAYERS["diamond"]},
                        {"case", kind},
                        {"created", timeRecord()}}),
           {}, false);
}

} // namespace torva::old
