/*
 * Sends the gacha requests and files what their replies change in the user's data. The list and
 * the roll store the step count that gachaSteps reads; the roll also stores two balances and
 * grants its prizes. The rates, lineup and featured unit requests share unlessRefused, which turns
 * a refusal into a notice so that their callbacks see accepted replies.
 */
#include "scenes/shop/gacha/requests.hpp"

#include "core/game_state.hpp"
#include "core/request.hpp"
#include "protocol/gacha.hpp"
#include "toolkit/toast.hpp"

namespace torva::shop::gacha {
namespace {

using RequestCode = protocol::gacha::Code;

void fileSteps(const Reply& reply) {
    USER_DATA().set("rollCount10s", reply["rollcount10"]);
}

// Does nothing unless both the item and its balance are numbers, so a reply that leaves one out
// keeps the stored count. The balance replaces that count; it is not added to it.
void fileBalance(const Record& itemNo, const Record& balance) {
    if (!itemNo.asNumber() || !balance.asNumber()) return;
    Record stack = USER_DATA().child("items").child(itemNo.integer());
    stack.set("no", itemNo.integer());
    stack.set("num", balance.number());
    SetUserData();
}

void fileBalances(const Reply& reply) {
    fileBalance(reply["target_moneyNo"], reply["new_money"]);
    fileBalance(reply["target_diaNo"], reply["new_dia"]);
}

/// A roll that went through brings its prizes.
bool brought(const Reply& reply) {
    return !reply.refused() && !reply["getItemDatas"].empty();
}

OnReply unlessRefused(OnReply next) {
    return [next = std::move(next)](const Reply& reply) {
        if (reply.refused()) return makeNoticeWindow(reply.errorText());
        next(reply);
    };
}

} // namespace

Record gachaSteps() {
    return USER_DATA()["rollCount10s"];
}

void requestGachaList(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::List}.files(fileSteps), std::move(onReply));
}

// Takes two callbacks: onFiled runs in the filing step, after the balances, and must not rely on
// the scene; onRolled is for the screen.
void requestRoll(Owner owner, int gachaNo, int count, Action onFiled, OnReply onRolled) {
    Request request{RequestCode::Roll};
    request.number("flag", gachaNo).number("count", count);
    request.files(fileBalances).grants({"getItems", "getCharas", "getFairys", "getEquips"});
    request.files([onFiled = std::move(onFiled)](const Reply& reply) {
        if (onFiled && brought(reply)) onFiled();
    });
    send(owner, request, [onRolled = std::move(onRolled)](const Reply& reply) {
        if (reply.data().absent()) return makeNoticeWindow("不正なデータを検知しました[G:1110]");
        // A reply without the count must not overwrite the stored one. Filing it before onRolled
        // lets the next offer be priced from the new count.
        if (reply["rollcount10"].present()) fileSteps(reply);
        if (!brought(reply)) return makeNoticeWindow(reply.errorText());
        onRolled(reply);
    });
}

// Passes the reply on unchecked, so a refusal is the caller's to handle.
void requestTimeWindow(Owner owner, int gachaNo, OnReply onReply) {
    send(owner, Request{RequestCode::TimeWindow}.number("gachaNo", gachaNo).quietly(), std::move(onReply));
}

void requestRates(Owner owner, int gachaNo, OnReply onRates) {
    send(owner, Request{RequestCode::Rates}.number("no", gachaNo), unlessRefused(std::move(onRates)));
}

void requestLineup(Owner owner, int gachaNo, OnReply onLineup) {
    send(owner, Request{RequestCode::Lineup}.number("no", gachaNo), unlessRefused(std::move(onLineup)));
}

void requestFeaturedUnit(Owner owner, int gachaNo, int charaType, OnReply onUnit) {
    // The same code as the lineup; charaType is what asks for a single unit.
    send(owner, Request{RequestCode::Lineup}.number("no", gachaNo).number("charaType", charaType),
         unlessRefused(std::move(onUnit)));
}

} // namespace torva::shop::gacha
