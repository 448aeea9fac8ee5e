/*
 * Leads a purchase from a position in the product list to the granted goods. `buyThis_closure`
 * asks the store, `onTransaction` receives what the store reports, `upload` sends a paid receipt
 * to the server, and the grant is settled with the store before `deliver` files the goods. `paid_`
 * holds the payments still waiting for a grant, and `manner_`, set by the last `startService`,
 * steers the later steps for both ways of buying. Test builds that come through `order` go
 * straight from `grantForTest` to `deliver`.
 */
#include "scenes/shop/billing/checkout.hpp"

#include "core/game_state.hpp"
#include "core/loading_indicator.hpp"
#include "core/settings.hpp"
#include "platform/device.hpp"
#include "platform/log.hpp"
#include "platform/native_alert.hpp"
#include "platform/runtime.hpp"
#include "scenes/common/charge_bonus.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/shop/billing/product_data.hpp"
#include "scenes/shop/requests.hpp"
#include "toolkit/debug_text.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace torva::shop {
namespace {

using store::State;
using store::Transaction;

struct StateWords {
    std::string_view name;
    std::string_view debugLine;
};

// `Failed` leaves the switch for the last return, which also catches a value outside the
// enumeration. `Pending` and `Purchased` have no debug line, and `trace` prints none for them.
StateWords wordsFor(State state) {
    switch (state) {
    case State::Pending: return {"pending"};
    case State::Purchased: return {"purchased"};
    case State::Restored: return {"restored", "復元したよ"};
    case State::Consumed: return {"consumed", "consumedしたよ"};
    case State::Refunded: return {"refunded", "refundedしたよ"};
    case State::Cancelled: return {"cancelled", "Cancelしたよ"};
    case State::Failed: break;
    }
    return {"failed", "フィールドしたよ"};
}

// Neither trace holds a receipt or a signature: they are proof of payment.

void trace(const Transaction& transaction) {
    if (const auto line = wordsFor(transaction.state).debugLine; !line.empty()) tarsel_drawText(line);
    if (transaction.state == State::Restored || transaction.state == State::Consumed)
        print(fmt::format("productIdentifier: {}\nidentifier: {}\ndate: {}", transaction.productIdentifier,
                          transaction.identifier, formatTime(transaction.date)));
}

void traceOlder(const Transaction& transaction) {
    tarsel_drawText("transactionCallback: Received event storeTransaction");
    tarsel_drawText(fmt::format("state: {}", wordsFor(transaction.state).name));
    tarsel_drawText(fmt::format("errorType: {}", transaction.error.empty() ? "none" : "store"));
    tarsel_drawText("errorString: " + transaction.error);
    if (transaction.state == State::Purchased) tarsel_drawText("成功したよ");
}

void traceOlder(const Reply& grant) {
    for (const char* field : {"productId", "productid", "new_dia_free", "new_dia"})
        if (grant[field].present()) tarsel_drawText(grant[field]);
}

// On a simulator the platform's name is not consulted, so the dummy products are listed there.
void chooseProductList() {
    productData().setProductList(device::isSimulator() ? "simulator" : device::information().platformName);
}

// The server's product identifier is preferred, under either spelling of its field; the
// transaction's own is the fallback when the grant names none.
void settle(const Transaction& transaction, const Reply& grant) {
    store::consume(grant["productId"].orElse(grant["productid"]).text(transaction.productIdentifier));
    store::finishTransaction(transaction);
}

} // namespace

// The list has to be chosen before any position is looked up; with an empty one, `identifierAt`
// and `positionOf` find nothing.
Checkout::Checkout() {
    chooseProductList();
}

void Checkout::beginVisit(Owner visit, ShowList showList) {
    showList_ = visit.bind(std::move(showList));
    // A test build orders through the server, so it needs no store service here.
    if (!isTestBuild()) startService(Manner::Shop);
}

// The two roads identify a row by different fields. Crystals use "no" on both and passes use "id"
// on both, but a pack is granted for test by "id" and found in the store's list by "no".
void Checkout::order(StoreKind kind, const Record& row) {
    if (isTestBuild()) return grantForTest({kind, row[kind == StoreKind::Crystals ? "no" : "id"].integer()});
    buyThis_closure(listPositionOf({kind, row[kind == StoreKind::Monthly ? "id" : "no"].integer()}));
}

void Checkout::buyThis_closure(int position) {
    const auto product = productData().identifierAt(position);
    // Set before the checks below, so it names the last product wished for even when no purchase
    // starts. An unknown position leaves it empty.
    awaited_ = product.value_or("");
    if (!store::isActive()) {
        print("シミュレーターだよ");
        tarsel_drawText("シミュレーターだよ");
        return;
    }
    if (!store::canMakePurchases()) {
        showNativeAlert({}, "Notice", "Store purchases are not available, please try again later", {"OK"});
        return;
    }
    if (!product) return;

    print("カキーン! 購入 " + *product);
    // `paid_` is keyed by transaction, so a payment for this product has to be searched for by
    // value. A hit means that it was paid but its grant has not yet been handled.
    const auto earlier =
        std::ranges::find(paid_, *product, [](const auto& entry) { return entry.second.productIdentifier; });
    if (earlier == paid_.end() || !device::isAndroid()) return askStore(*product);

    // The earlier payment comes first. It may use up a pack or begin a pass, so only crystals are then bought again.
    const bool repeatable = goodsAtPosition(position).kind == StoreKind::Crystals;
    // The new purchase waits in the callback, which runs once the earlier payment is settled. For
    // a pack or a pass the wish ends with the earlier goods.
    upload(earlier->second, [this, repeatable, product] {
        if (repeatable) askStore(*product);
    });
}

void Checkout::prodectCharge(int position) {
    chooseProductList();
    if (device::isAndroid()) tarsel_drawText("Using Google's Android In-App Billing system.");
    if (store::isAppStoreAvailable()) tarsel_drawText("Using Apple's In-App Purchase system.");
    // Must precede the purchase: `askStore` reads the manner that is set here.
    startService(Manner::Older);
    print(productData().identifierAt(position).value_or(""));
    buyThis_closure(position);
}

void Checkout::printWaitingForTransaction() const {
    print(fmt::format("Waiting for transaction on {} to complete...", awaited_));
}

// The manner changes even where no store service can be started. The service is owned by the
// application, so transactions are still received after a shop visit has closed.
void Checkout::startService(Manner manner) {
    manner_ = manner;
    if (device::isAndroid() || store::isAppStoreAvailable())
        store::start(Owner::application(), [this](const Transaction& transaction) { onTransaction(transaction); });
}

void Checkout::askStore(const std::string& product) {
    // `onTransaction` stops the indicator under the same two conditions, at the next transaction
    // whatever its state. Change both together.
    if (manner_ == Manner::Older && store::isAppStoreAvailable()) loading::playFunc();
    store::purchase(product);
    if (device::isAndroid()) tarsel_drawText(product);
}

void Checkout::onTransaction(const Transaction& transaction) {
    if (manner_ == Manner::Older) {
        traceOlder(transaction);
        if (store::isAppStoreAvailable()) loading::stopFunc();
    }
    trace(transaction);
    if (transaction.state == State::Purchased) {
        // Recorded before the upload, because the grant is accepted only while this entry exists.
        // A transaction handed over again replaces its own entry instead of adding another.
        paid_[transaction.identifier] = transaction;
        upload(transaction);
    } else if (transaction.state != State::Pending) {
        store::finishTransaction(transaction);
    }
}

void Checkout::upload(const Transaction& transaction, Action onSettled) {
    // A product that this version does not know stays with the store, for one that does.
    const auto position = productData().positionOf(transaction.productIdentifier);
    if (!position) return;

    const StoreGoods goods = goodsAtPosition(*position);
    if (manner_ == Manner::Older && goods.kind != StoreKind::Crystals) tarsel_drawText(goods.number);
    // The transaction is captured by copy. `buyThis_closure` passes a reference into `paid_`, and
    // the erase below destroys that entry while its identifier and product are still needed.
    uploadReceipt(goods, transaction, [this, goods, transaction, onSettled](const Reply& grant) {
        // Consuming goes by product, so a second answer for one receipt could consume a later payment.
        if (paid_.erase(transaction.identifier) == 0) return;
        settle(transaction, grant);
        deliver(goods.kind, grant, "購入完了しました");
        if (onSettled) onSettled();
    });
}

// Common end of store purchases and test grants. The user record is brought up to date before the
// menu and the price list are redrawn from it.
void Checkout::deliver(StoreKind kind, const Reply& grant, std::string_view message) const {
    const bool older = manner_ == Manner::Older;
    if (older) traceOlder(grant);
    noteFirstPayment();
    if (kind == StoreKind::Monthly) USER_DATA().set("monthly", grant["monthlycount"]);
    if (kind == StoreKind::Pack) fileGranted(grant["new_items"]);
    // The older way files "new_items" alone; the shop also files the characters and fairies that
    // the reply lists apart.
    if (kind == StoreKind::Pack && !older) fileGranted(Record::list({grant["getCharas"], grant["getFairys"]}));
    makeGlobalMenuUpdate();
    makeNoticeWindow(message);
    // Packs and passes always refresh the list, since a purchase can change what their cards
    // offer. Crystals do so only for a shop purchase in a build that uses the store.
    if (kind != StoreKind::Crystals || !(older || isTestBuild())) showList_(kind);
    // The charge bonus below belongs to the shop's manner. Test grants reach it too while
    // `manner_` keeps its initial value.
    if (older) return;
    USER_DATA().set("limitpayFlag", 1);
    payout();
}

// No transaction exists here, so there is nothing to settle; the kind merely picks the notice.
void Checkout::grantForTest(const StoreGoods& goods) {
    requestTestGrant(goods, [this, kind = goods.kind](const Reply& grant) {
        switch (kind) {
        case StoreKind::Crystals: return deliver(kind, grant, testPurchaseText);
        case StoreKind::Pack: return deliver(kind, grant, "購入完了しました");
        case StoreKind::Monthly: return deliver(kind, grant, "開始しました");
        }
    });
}

Checkout& checkout() {
    return perRun<Checkout>();
}

bool isTestBuild() {
    return setting().sandbox || setting().ipaTest;
}

} // namespace torva::shop
