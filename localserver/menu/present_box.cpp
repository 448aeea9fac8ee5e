/*
 * Lists the presents waiting for a player and hands them out, singly or all together, and fills a
 * new account's box with welcome gifts. Both ways of receiving start from an empty receipt and let
 * `grantInto` grant the goods and enter them in it.
 */
#include "localserver/handler.hpp"
#include "localserver/menu/services.hpp"
#include "protocol/menu.hpp"

namespace torva::server {
namespace {

using Code = protocol::menu::Code;

void sendWelcomeGifts(Player& player) {
    // A new account is made before the device says which language it reads.
    for (const Record& gift : player.call().content().data("menu/welcome_gifts.json").values())
        sendPresent(player, {.goods = {gift["no"].integer(), gift["qty"].integer()},
                             .title = PresentTitle::of(gift, "title"),
                             .days = gift["days"].integer()});
}

Answer list(Call& call) {
    const std::vector<Record> presents = waitingPresents(call.player());
    return {{"present_count", presents.size()},
            {"present_limit", presentLimit},
            {"allflag", !presents.empty()},
            {"present", Record::list(presents)}};
}

// The lists must exist from the start, because `grantInto` pushes into them without creating them;
// a list that gets no entry is sent empty.
Record emptyReceipt() {
    return Record::map({{"getCharas", Record::list()}, {"getItems", Record::list()}, {"getPartners", Record::list()}});
}

void grantInto(Record& receipt, Player& player, const Goods& goods) {
    for (Record granted : player.grant(goods.no, goods.count).values()) {
        const Record number = Record::map({{"no", granted["no"]}});
        // Goods other than characters go to `getItems` as they are. A character is entered twice:
        // in `getCharas` with its number repeated under `info`, and in `getPartners` by number
        // alone.
        if (kindOf(player.call(), granted["no"].integer()) != GoodsKind::Chara) {
            receipt["getItems"].push(granted);
            continue;
        }
        granted.set("info", number);
        receipt["getCharas"].push(granted);
        receipt["getPartners"].push(number);
    }
}

Answer receive(Call& call) {
    Player& player = call.player();
    const auto goods = takePresent(player, call.integer("id"));
    // `takePresent` yields nothing for a present that cannot be taken, and nothing is granted
    // then.
    if (!goods) return Refusal{"このプレゼントは受け取れません"};
    if (auto refusal = checkRoom(player, {*goods})) return *refusal;
    Record receipt = emptyReceipt();
    grantInto(receipt, player, *goods);
    return receipt;
}

/// What there is no room for stays in the box.
Answer receiveAll(Call& call) {
    Player& player = call.player();
    Record receipt = emptyReceipt();
    // The answer for an empty box; a present without room replaces it with its own reason.
    Refusal whyNot{"受け取れるプレゼントがありません"};
    int count = 0;
    for (const Record& present : waitingPresents(player)) {
        // Room is checked before the present is taken, so one that does not fit is left untouched.
        // The check is made anew for each, after the earlier ones were granted, and the loop goes
        // on past a refusal: a later present of another kind may still fit.
        if (auto refusal = checkRoom(player, {{present["no"].integer(), present["qty"].integer64()}})) {
            whyNot = *refusal;
        } else if (const auto goods = takePresent(player, present["id"].integer())) {
            grantInto(receipt, player, *goods);
            ++count;
        }
    }
    // A refusal is sent only if nothing was received. With four presents taken and one left for
    // lack of room, the player gets a receipt with a `presentCount` of 4.
    if (count == 0) return whyNot;
    receipt.set("presentCount", count);
    return receipt;
}

} // namespace

void installPresentBox(Registry& registry) {
    registry.onNewAccount(sendWelcomeGifts);
    registry.handle(Code::Presents, list);
    registry.handle(Code::ReceivePresent, receive);
    registry.handle(Code::ReceiveAllPresents, receiveAll);
}

} // namespace torva::server
