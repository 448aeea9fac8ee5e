/*
 * Serves two boards of requests that trade goods for rewards: a daily one whose slots are dealt at
 * random, and an event one where each request can be done a fixed number of times. Both read the
 * same catalogue file and keep their state under the player's "deliveries", in `slots` and
 * `event`. Handing in runs in the same order on either board: find the request, let `takeGoods`
 * collect what it needs, record it as done, then let `payReward` grant the reward and build the
 * reply.
 */
#include "localserver/handler.hpp"
#include "localserver/menu/services.hpp"
#include "protocol/menu.hpp"

#include <algorithm>

namespace torva::server {
namespace {

using Code = protocol::menu::Code;

constexpr int boardSlots = 4;

Record catalogue(const Call& call) {
    return call.data("menu/deliveries.json");
}

/// From slot to the key of its request. Empty slots are dealt one on the first look of each day.
Record board(Player& player) {
    Record slots = player.state("deliveries").child("slots");
    Record today = player.dailyState("deliveries");
    if (today["dealt"].isSet()) return slots;
    // The mark covers the whole day, so a slot emptied later by `handIn` or `decline` stays empty
    // until the first look of the next day.
    today.set("dealt", true);

    Record deck = catalogue(player.call())["requests"];
    // Requests still on the board leave the deck first, so the same one cannot lie in two slots.
    for (const Record& key : slots.values())
        deck.erase(key.text());
    std::vector<Record::Entry> fresh = deck.entries();
    player.call().random().shuffle(fresh);
    // An occupied slot is passed over without using up a card. With slots 1 and 3 occupied and one
    // card left in the deck, slot 2 gets it and slot 4 stays empty until another day.
    for (int slot = 1; slot <= boardSlots && !fresh.empty(); ++slot) {
        if (slots[slot].present()) continue;
        slots.set(slot, fresh.back().first);
        fresh.pop_back();
    }
    return slots;
}

/// From [[number, count]]; the local server gives no equipment a name prefix.
Record requiredItems(const Record& request) {
    Record items = Record::list();
    for (const Goods& need : goodsFrom(request["needs"]))
        items.push(Record::map({{"no", need.no}, {"num", need.count}, {"custom_name", "-1"}}));
    return items;
}

Answer showBoard(Call& call) {
    const Record all = catalogue(call);
    const Record slots = board(call.player());
    Record reply = Record::map({{"view_type", "delivery"}, {"event_data", all["event"]}});
    // The reply's fields are keyed by slot, except `nameMaster`, which is keyed by the request;
    // `titleInfo` leads from the slot to that key. An empty slot gets a flag of 1 and no title or
    // reward.
    for (int slot = 1; slot <= boardSlots; ++slot) {
        const std::string key = slots[slot].text();
        const Record request = all["requests"][key];
        reply.child("params").set(slot, requiredItems(request));
        reply.child("flag").set(slot, int{request.absent()});
        if (request.absent()) continue;
        const Record reward = request["reward"][1];
        reply.child("titleInfo").set(slot, key);
        reply.child("nameMaster").set(key, Record::map({{"title", request["title"]}, {"info_text", request["info"]}}));
        reply.child("reward").set(slot, Record::map({{"itenNo", reward[1]}, {"itemReward", reward[2]}}));
    }
    return reply;
}

// `handInForEvent` raises this count by one for each completed request.
int timesDone(Player& player, const std::string& no) {
    return player.state("deliveries")["event"][no].integer();
}

Answer showEventBoard(Call& call) {
    const Record all = catalogue(call);
    Record reply = Record::map({{"view_type", "deliveryEvent"}, {"event_data", all["event"]}});
    for (const auto& [no, request] : all["event_requests"].entries()) {
        const Record needs = Record::list({requiredItems(request)});
        reply.child("sort_data")
            .set(no, Record::map({{"no", Record(no).integer()},
                                  {"title", request["title"]},
                                  {"info", request["info"]},
                                  {"reward", request["reward"]},
                                  {"delivery_item", needs}}));
        // What is sent is how often the request can still be done: with `times` at 3 and one
        // delivery made, 2.
        reply.child("sort_count").set(no, request["times"].integer() - timesDone(call.player(), no));
        reply.child("default_data").set(no, Record::map({{"delivery_item", needs}}));
    }
    return reply;
}

/// Takes exactly what the request needs, from the pieces and the dishes that the player has chosen.
Refused takeGoods(Call& call, const Record& request) {
    // `pieces` is a balance for each equipment number: a piece handed in adds one, a need
    // subtracts its count. An empty result means that the goods were taken; otherwise it holds the
    // refusal to pass on.
    Player& player = call.player();
    std::map<int, std::int64_t> pieces;
    for (const int eid : call.integers("equips")) {
        const Record equip = storedEquip(player, eid);
        if (equip.absent()) return Refusal::badRequest();
        // One locked piece among those chosen refuses the whole delivery.
        if (equip["is_lock"].integer() > 0) return Refusal{"ロック中の装備は納品できません"};
        ++pieces[equip["no"].integer()];
        removeEquip(player, eid);
    }
    const Refusal lacking{"必要なアイテムが足りません"};
    const std::vector<int> dishes = call.integers("dinners");
    // Equipment is settled through the balance, other goods by charging the player. The charge is
    // tried only for a number the player listed in `dinners`, so goods that were not chosen are
    // never spent on a request, and a listed dish that it does not need costs nothing.
    for (const Goods& need : goodsFrom(request["needs"])) {
        if (kindOf(call, need.no) == GoodsKind::Equip)
            pieces[need.no] -= need.count;
        else if (std::ranges::find(dishes, need.no) == dishes.end() || player.charge(need.no, need.count))
            return lacking;
    }
    // A balance must end at exactly zero. Two pieces of a number that is needed three times leave
    // -1, and one piece that nobody asked for leaves +1; both are refused.
    if (std::ranges::any_of(pieces, [](const auto& balance) { return balance.second != 0; })) return lacking;
    return std::nullopt;
}

/// Grants the reward and sorts it into the reply's fields.
Record payReward(Call& call, const Record& request, int subject) {
    Player& player = call.player();
    Record reply;
    // Characters, fairies and equipment each have a field of their own in the reply; a reward of
    // another kind is granted without being listed by this loop.
    for (const Record& granted : player.grant(goodsFrom(request["reward"])).values()) {
        const GoodsKind kind = kindOf(call, granted["no"].integer());
        if (kind == GoodsKind::Chara) reply.child("getCharas").push(granted);
        if (kind == GoodsKind::Fairy) reply.child("getFairys").push(granted);
        if (kind == GoodsKind::Equip) reply.child("equipstatus").push(granted);
    }
    const std::vector<int> used = call.integers("equips");
    reply.set("use_equip", Record::list({used.begin(), used.end()}));
    reply.set("new_items", player.changedStacks());
    // The subject is the request's number, which lets a mission count deliveries of one particular
    // request.
    player.announce({EventKind::Delivered, subject});
    return reply;
}

Answer handIn(Call& call) {
    Record slots = board(call.player());
    const int slot = call.integer("rewardKey");
    const Record key = slots[slot];
    // An empty slot has no key that leads to a request, so it is refused here before any goods are
    // touched.
    const Record request = catalogue(call)["requests"][key.text()];
    if (request.absent()) return Refusal::badRequest();
    if (auto refusal = takeGoods(call, request)) return *refusal;
    slots.erase(slot);
    return payReward(call, request, key.integer());
}

Answer decline(Call& call) {
    Record slots = board(call.player());
    const int slot = call.integer("rewardKey");
    if (slots[slot].absent()) return Refusal::badRequest();
    // Declining costs nothing and pays nothing, but the slot is not dealt again on the same day.
    slots.erase(slot);
    return {};
}

Answer handInForEvent(Call& call) {
    Player& player = call.player();
    // The request's number is read as text here, to serve as the key in the catalogue and in the
    // stored counts, and as an integer further down, as the subject of the announcement.
    const std::string no = call.text("rewardKey");
    const Record request = catalogue(call)["event_requests"][no];
    if (request.absent()) return Refusal::badRequest();
    const int done = timesDone(player, no);
    // With `times` at 3 the deliveries made at counts 0, 1 and 2 pass, and the fourth is refused.
    if (done >= request["times"].integer()) return Refusal{"この依頼は終了しています"};
    if (auto refusal = takeGoods(call, request)) return *refusal;
    if (auto refusal = checkRoom(player, goodsFrom(request["reward"]))) return *refusal;
    player.state("deliveries").child("event").set(no, done + 1);
    Record reply = payReward(call, request, call.integer("rewardKey"));
    // `done` still holds the count from before this delivery, so the scenario comes with the first
    // one only.
    if (done == 0) reply.set("scenario", request["scenario"]);
    return reply;
}

} // namespace

void installDeliveries(Registry& registry) {
    registry.handle(Code::DeliveryBoard, showBoard);
    registry.handle(Code::HandIn, handIn);
    registry.handle(Code::DeclineDelivery, decline);
    registry.handle(Code::EventDeliveryBoard, showEventBoard);
    registry.handle(Code::HandInForEvent, handInForEvent);
}

} // namespace torva::server
