/*
 * Builds the shop's requests to the server and decides what each reply leads to. The list requests
 * pass on their handler unfiltered, so the caller has to check `ok()`. Purchases first go through
 * helpers that name the goods to file from the reply, then through a filter that lets successes
 * through to the caller. Claims for store goods and the character purchase belong to the
 * application instead of the scene, because their replies matter even after the player has left
 * the shop.
 */
#include "scenes/shop/requests.hpp"

#include "core/game_state.hpp"
#include "core/request.hpp"
#include "protocol/shop.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "toolkit/toast.hpp"

namespace torva::shop {
namespace {

using RequestCode = protocol::shop::Code;

// Changes the request it is given and returns what `grants` hands back, so callers can chain on it
// and no second request is built.
Request& filingGoods(Request& request) {
    return request.grants({"equipstatus", "new_items", "new_chara", "new_fairy"});
}

// On top of the filing, has the global menu refreshed, so that the balances shown there follow the
// purchase.
Request& filingGoodsAndFigures(Request& request) {
    return filingGoods(request).files([](const Reply&) { makeGlobalMenuUpdate(); });
}

// Takes the request by value because the filing helpers alter it in place; a caller's named
// request, as in `buyInEventShop`, stays as it was.
void sendPurchase(Owner owner, Request request, OnReply onBought) {
    send(owner, filingGoodsAndFigures(request), onSuccess(std::move(onBought)));
}

/// A bare JSON object is no grant: settling a paid purchase on the strength of one would lose it.
void sendClaim(const Request& request, OnReply onGranted) {
    // Owned by the application, so the handler still runs when the scene that asked is gone.
    send(Owner::application(), request, [onGranted = std::move(onGranted)](const Reply& reply) {
        // Both tests are needed: a reply of `{}` may not count as refused, but it lacks
        // `__bastion` and so ends here with the error text, and `onGranted` is not called.
        if (reply.refused() || reply["__bastion"].absent()) return makeNoticeWindow(reply.errorText());
        onGranted(reply);
    });
}

// Crystals send their number as `chageType` under a code of their own. Packs and monthly goods
// both send `id` and are told apart by the code alone: pack 3 becomes `Pack` with `id` 3.
Request claimOf(const StoreGoods& goods) {
    if (goods.kind == StoreKind::Crystals) return Request{RequestCode::Crystals}.number("chageType", goods.number);
    return Request{goods.kind == StoreKind::Pack ? RequestCode::Pack : RequestCode::Monthly}.number("id", goods.number);
}

// Stands "0" in for an empty proof, so that the field goes out with some text in it.
std::string orZero(const std::string& proof) {
    return proof.empty() ? "0" : proof;
}

} // namespace

void requestOverview(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::Overview}, std::move(onReply));
}

void requestCharaList(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::CharaList}, std::move(onReply));
}

void requestCoinTradeList(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::CoinTradeList}, std::move(onReply));
}

void requestGlowList(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::GlowList}, std::move(onReply));
}

// The enumerator's number goes over the wire: Guild 1, World 2, Arena 3. Reordering `MedalShop`
// would ask for another shop's list.
void requestMedalList(Owner owner, MedalShop shop, OnReply onReply) {
    send(owner, Request{RequestCode::MedalList}.number("type", static_cast<int>(shop)), std::move(onReply));
}

void requestExchangeList(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::ExchangeList}, std::move(onReply));
}

void requestEventList(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::EventList}, std::move(onReply));
}

void requestStoreList(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::StoreList}.number("type", 1), std::move(onReply));
}

void buyChara(Owner owner, const Record& row, int count, Action onBought, Action onRefused) {
    Request request = Request{RequestCode::BuyChara}.value("id", row["chara_no"]).number("num", count);
    // Read before the calls below, which may complete a tutorial step: this is the state that a
    // failed purchase returns to.
    const Record stateBefore = USER_DATA()["tutorialState"];
    // The second step is tried only when the first did not apply, so one purchase completes at
    // most one of them.
    if (!completeTutorialStepWith(TutorialStep::FirstRecruit, request))
        completeTutorialStepWith(TutorialStep::SecondRecruit, request);

    // Shared by the two ways to fail, a dropped request and a refusal. The state is restored
    // first, so `refused` already sees the old one.
    const Action takeBack = [stateBefore, refused = Action(owner.bind(std::move(onRefused)))] {
        USER_DATA().set("tutorialState", stateBefore);
        refused();
    };
    // The application owns the request, so the tutorial state is taken back even if the shop has
    // been left. The two callbacks are bound to `owner` instead, since they belong to the screen
    // that asked.
    send(Owner::application(), filingGoodsAndFigures(request).onDropped(takeBack),
         [takeBack, bought = Action(owner.bind(std::move(onBought)))](const Reply& reply) {
             if (reply.ok()) return bought();
             takeBack();
             makeNoticeWindow(reply.errorText());
         });
}

void buyInCoinTrade(Owner owner, const Record& row, int count, OnReply onBought) {
    sendPurchase(owner, Request{RequestCode::BuyCoinTrade}.value("id", row["id"]).number("num", count),
                 std::move(onBought));
}

void buyInGlowShop(Owner owner, const Record& row, int count, OnReply onBought) {
    sendPurchase(owner, Request{RequestCode::BuyGlow}.value("id", row["id"]).number("num", count).number("type", 2),
                 std::move(onBought));
}

// Does without `sendPurchase`: the goods are filed, but the global menu is not refreshed from
// here, and a refusal ends without a notice.
void buyForMedals(Owner owner, MedalShop shop, const Record& tab, const Record& row, int count, OnReply onBought) {
    Request request{RequestCode::BuyForMedals};
    request.number("type", static_cast<int>(shop)).value("productNo", row["no"]);
    // A tab without a `type` sends no `tab_name` at all, rather than an empty one.
    if (tab["type"].present()) request.value("tab_name", tab["type"]);
    send(owner, filingGoods(request.number("num", count)), [onBought = std::move(onBought)](const Reply& reply) {
        if (reply.ok()) onBought(reply);
    });
}

// These rows carry their number as `no`, which still goes out as `id`; the rows of the coin trade
// and the glow shop have an `id` of their own.
void buyInExchange(Owner owner, const Record& row, int count, OnReply onBought) {
    sendPurchase(owner, Request{RequestCode::BuyExchange}.value("id", row["no"]).number("num", count),
                 std::move(onBought));
}

void buyInEventShop(Owner owner, const Record& row, int count, OnReply onBought) {
    Request request{RequestCode::BuyEvent};
    request.value("id", row["no"]).value("eventNo", row["event_no"]).number("num", count);
    sendPurchase(owner, request, std::move(onBought));
}

void uploadReceipt(const StoreGoods& goods, const store::Transaction& transaction, OnReply onGranted) {
    Request request = claimOf(goods);
    request.text("receipt", orZero(transaction.receipt)).text("signature", orZero(transaction.signature));
    sendClaim(request, std::move(onGranted));
}

// Packs and monthly goods go out as the plain claim, without receipt or signature. Crystals have a
// separate code here and send their number as `id`, not as `chageType`.
void requestTestGrant(const StoreGoods& goods, OnReply onGranted) {
    const bool crystals = goods.kind == StoreKind::Crystals;
    sendClaim(crystals ? Request{RequestCode::TestCrystals}.number("id", goods.number) : claimOf(goods),
              std::move(onGranted));
}

} // namespace torva::shop
