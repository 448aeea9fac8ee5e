/*
 * Takes a tapped crystal product or pack to the phone's store, the payment to the server, and the
 * accepted result back to the store. The tap methods turn a record into a place in the product
 * list, `buyThis_closure` asks the store for it, and the answer arrives in `onTransaction`. Paid
 * transactions are filed in `paid_` and uploaded; an accepted answer takes them out again and runs
 * `settle`. `beginVisit` sets the listener, the owner of the store's question and the reload
 * action, so it comes before the taps of a visit. A test build goes to the server directly.
 */
#include "old/commerce/store_flow.hpp"

#include "core/game_state.hpp"
#include "core/loading_indicator.hpp"
#include "core/request_layer.hpp"
#include "core/settings.hpp"
#include "old/commerce/requests.hpp"
#include "old/commerce/rules/shop_rules.hpp"
#include "old/common/frame/top_values.hpp"
#include "platform/device.hpp"
#include "platform/native_alert.hpp"
#include "platform/runtime.hpp"
#include "scenes/shop/billing/product_data.hpp"
#include "toolkit/debug_text.hpp"
#include "toolkit/toast.hpp"

#include <algorithm>

namespace torva::old::commerce {
namespace {

using store::State;
using store::Transaction;

constexpr std::string_view packDone = "購入完了しました";

bool onGooglePlay() {
    return device::isAndroid();
}

bool onAppStore() {
    return !onGooglePlay() && store::isAppStoreAvailable();
}

// Pending and Purchased have no trace here: `onTransaction` deals with both on paths of their own,
// and they fall through to the empty text.
std::string_view traceOf(State state) {
    switch (state) {
    case State::Restored: return "復元したよ";
    case State::Consumed: return "consumedしたよ";
    case State::Refunded: return "refundedしたよ";
    case State::Cancelled: return "Cancelしたよ";
    case State::Failed: return "フィールドしたよ";
    case State::Pending:
    case State::Purchased: break;
    }
    return {};
}

/// The goods that a product identifier of the list stands for.
std::optional<StoreGoods> goodsOf(std::string_view product) {
    const auto position = shop::productData().positionOf(product);
    return position ? goodsAtPosition(*position) : std::nullopt;
}

// Runs once for a granted purchase: `deliverPack` calls it for packs, so `settle` calls it itself
// only on the crystal branch.
void notePurchase() {
    USER_DATA().set("firstpay", firstPayAfterPurchase(USER_DATA()["firstpay"]));
}

} // namespace

// The list has to be chosen before any lookup, because `identifierAt` and `positionOf` both read
// it: one turns a tapped line into a product, the other turns a paid product back into goods.
StoreFlow::StoreFlow() {
    shop::productData().setProductList(device::isSimulator() ? "simulator" : device::information().platformName);
    device::hideStatusBar();
}

// Only the pending line is cleared. `paid_` and `uploading_` carry over from the visit before,
// since their payments are still open.
void StoreFlow::beginVisit(Owner visit, Action reloadList) {
    pending_ = {};
    visit_ = visit;
    reloadList_ = visit.bind(std::move(reloadList));
    // The listener belongs to the application and not to the visit, so a payment that arrives
    // after the shop has closed is still uploaded and settled.
    if (onGooglePlay() || onAppStore())
        store::start(Owner::application(), [this](const Transaction& transaction) { onTransaction(transaction); });
}

void StoreFlow::chargeTapped(const Record& recharge) {
    const int no = recharge["no"].integer();
    if (isTestBuild()) {
        send(Owner::application(), testCrystals(no), [](const Reply& reply) {
            if (!reply.ok()) return (void)makeNotice(reply.errorText());
            makeGlobalMenuUpdate();
            notePurchase();
            makeNotice("デバッグ購入ができました");
        });
        return;
    }
    // A recharge's `no` is itself the place in the product list, while a pack's place has to be
    // worked out by `listPositionOf`.
    pending_.chageType = no;
    pending_.whichFlag = true;
    (void)buyThis_closure(no);
}

void StoreFlow::packTapped(const Record& gift) {
    if (isTestBuild()) {
        send(Owner::application(), testPack(gift["id"].integer()), [this](const Reply& reply) {
            if (!reply.ok()) return (void)makeNotice(reply.errorText());
            deliverPack(reply);
        });
        return;
    }
    // Both fields are set before `listPositionOf` reads them. `chageType` may still hold the
    // number of an earlier charge tap; `whichFlag` tells which of the two numbers counts.
    pending_.giftType = gift["no"].integer();
    pending_.whichFlag = false;
    (void)buyThis_closure(listPositionOf(pending_));
}

bool StoreFlow::buyThis_closure(int position) {
    const auto product = shop::productData().identifierAt(position);
    if (!store::isActive()) {
        tarsel_drawText("シミュレーターだよ");
        return true;
    }
    if (!store::canMakePurchases()) {
        showNativeAlert(Owner::application(), "Notice", "Store purchases are not available, please try again later",
                        {"OK"});
        return true;
    }
    // A place outside the product list ends here without a message.
    if (!product) return true;
    // On Google Play a product that is still owned cannot be bought again: its payment goes up first, and only
    // once the server has taken it is the product consumed and bought anew.
    const auto owned =
        std::ranges::find(paid_, *product, [](const auto& entry) { return entry.second.productIdentifier; });
    if (onGooglePlay() && owned != paid_.end()) {
        // Copied because the action runs when the server has answered, long after `product` has
        // left its scope.
        const std::string identifier = *product;
        upload(owned->second, [this, identifier] { askStore(identifier); });
        return true;
    }
    askStore(*product);
    return true;
}

void StoreFlow::askStore(const std::string& product) {
    if (onGooglePlay()) tarsel_drawText(product);
    if (onAppStore()) loading::playFunc();
    store::purchase(product, visit_);
}

void StoreFlow::onTransaction(const Transaction& transaction) {
    // The store's dialog has closed: a payment that waits leaves the shop usable until it arrives.
    if (transaction.state == State::Pending) return loading::stopFunc();
    // None of the remaining states brings a payment to upload, so the transaction is finished at
    // once and nothing is consumed.
    if (transaction.state != State::Purchased) {
        tarsel_drawText(traceOf(transaction.state));
        loading::stopFunc();
        store::finishTransaction(transaction);
        return;
    }
    tarsel_drawText("成功したよ");
    // Filed before the upload, because the answer settles only what it can erase from here. The
    // transaction's identifier is the key, so one that the store hands over again replaces its own
    // entry.
    paid_[transaction.identifier] = transaction;
    upload(transaction);
}

void StoreFlow::upload(const Transaction& transaction, Action onSettled) {
    // A product that the earlier shop does not sell stays with the store, for the sale that does.
    const auto goods = goodsOf(transaction.productIdentifier);
    if (!goods) return loading::stopFunc();
    // `second` is false when the identifier is already in the set, so a transaction has one upload
    // waiting at most. The later call ends here, and its `onSettled` is not kept.
    if (!uploading_.insert(transaction.identifier).second) return;
    if (!goods->whichFlag) tarsel_drawText(goods->giftType);
    Request request = goods->whichFlag ? crystalUpload(goods->chageType, transaction.receipt, transaction.signature)
                                       : packUpload(goods->giftType, transaction.receipt, transaction.signature);
    // The answer works on its own copies of the transaction and the goods: the reference may point
    // into `paid_`, whose entry is erased before `settle` runs.
    send(Owner::application(),
         request.onDropped([this, identifier = transaction.identifier] { uploading_.erase(identifier); }),
         [this, transaction, goods = *goods, onSettled](const Reply& reply) {
             // Cleared for a refusal as well as for an acceptance; otherwise the check at the
             // insert would turn away every later try of this payment.
             uploading_.erase(transaction.identifier);
             loading::stopFunc();
             if (!reply.ok()) {
                 // The payment stays with the store, unconsumed and unfinished, and goes up again.
                 if (goods.whichFlag) return makeNoticeWindow(reply.errorText());
                 return (void)makeNotice(reply.errorText());
             }
             // A second answer for one receipt must not consume a later payment of the same product.
             if (paid_.erase(transaction.identifier) == 0) return;
             settle(transaction, goods, reply);
             if (onSettled) onSettled();
         });
}

void StoreFlow::settle(const Transaction& transaction, const StoreGoods& goods, const Reply& reply) {
    if (goods.whichFlag) {
        for (const char* field : {"productId", "new_dia_free", "new_dia"})
            tarsel_drawText(reply[field]);
        notePurchase();
        makeGlobalMenuUpdate();
    } else {
        tarsel_drawText(reply["productid"]);
        deliverPack(reply);
    }
    // Consuming goes by product and frees it to be bought again; finishing goes by transaction.
    // Both wait until the purchase has been granted here.
    store::consume(transaction.productIdentifier);
    store::finishTransaction(transaction);
}

// Shared by the store's packs and the test build's. The reload action is an empty function until
// the first `beginVisit`, and bound to that visit afterwards.
void StoreFlow::deliverPack(const Reply& reply) {
    notePurchase();
    updateItem(USER_DATA(), reply.data());
    makeGlobalMenuUpdate();
    makeNotice(packDone);
    reloadList_();
}

StoreFlow& storeFlow() {
    return perRun<StoreFlow>();
}

bool isTestBuild() {
    return setting().sandbox || setting().ipaTest;
}

} // namespace torva::old::commerce
