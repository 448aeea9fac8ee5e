/*
 * Lists crystals, packs and monthly passes for the store's tabs and sells them against receipts or
 * as test purchases. Each sale handler looks up its row in "shop/store.json", wraps the grant in a
 * lambda and hands it to `redeem`, which decides whether it runs. The reply is then built from
 * what the player holds, so a repeated receipt still gets a full answer. Pack counts and pass
 * times live in the player's "shop" state. Daily pass presents go out through
 * `deliverPassRewards`, called both by a pass sale and by the home data hook.
 */
#include "localserver/common/receipts.hpp"
#include "localserver/shop/services.hpp"
#include "localserver/shop/shelf.hpp"
#include "protocol/shop.hpp"

#include <algorithm>

namespace torva::server::shop {
namespace {

using Code = protocol::shop::Code;

// Reported as the remaining number of a pack without a limit, next to an `infinity_flag` of 1.
constexpr int unlimitedStock = 999;
constexpr int boxType = 4;

std::vector<Record> catalogue(const Call& call, std::string_view kind) {
    return call.data("shop/store.json")[kind].values();
}

Record findGoods(const Call& call, std::string_view kind, int no) {
    for (const Record& row : catalogue(call, kind))
        if (row["no"].is(no)) return row;
    return {};
}

// Packs are limited by the calendar month.

Timestamp endOfMonth(Timestamp now) {
    const LocalTime today = toLocalTime(now);
    // December carries into the next year: 12 / 12 adds one year and 12 % 12 + 1 gives month 1.
    // For May the year stays and the month becomes 6. One second less falls back into the current
    // month.
    return toTimestamp({.year = today.year + today.month / 12, .month = today.month % 12 + 1}) - 1;
}

Record packLedger(Player& player, const Record& pack) {
    // The month is part of the key, so a new month starts with an empty ledger and nothing has to
    // be reset. A pack marked `once` keeps a single ledger under "ever", and its limit never
    // renews.
    const std::string period = pack["once"].isSet() ? "ever" : formatTime(player.call().now(), "%Y-%m");
    return player.state("shop").child("packs").child(period);
}

int packsLeft(Player& player, const Record& pack) {
    if (pack["limit"].absent()) return unlimitedStock;
    // Paid packs are counted even beyond the limit. With a limit of 1 and 2 bought, this gives 0
    // rather than -1.
    return std::max(0, pack["limit"].integer() - packLedger(player, pack)[pack["no"].integer()].integer());
}

/// `until` when the pass runs, and the day on which it last `rewarded`.
Record passState(Player& player, const Record& pass) {
    return player.state("shop").child("passes").child(pass["no"].integer());
}

bool holds(Player& player, const Record& pass) {
    // The pass has already ended at the very second of `until`.
    return player.call().now() < passState(player, pass)["until"].integer64();
}

int passesHeld(Player& player) {
    return static_cast<int>(std::ranges::count_if(catalogue(player.call(), "monthly"),
                                                  [&](const Record& pass) { return holds(player, pass); }));
}

void deliverPassRewards(Player& player) {
    const Timestamp today = startOfDay(player.call().now());
    // The originals, whose names carry both forms for the box.
    for (const Record& pass : player.call().content().data("shop/store.json")["monthly"].values()) {
        Record state = passState(player, pass);
        // Safe to call repeatedly, since `rewarded` holds today's midnight after the first
        // delivery. Days on which nothing calls this are not made up for later.
        if (!holds(player, pass) || state["rewarded"].integer64() == today) continue;
        state.set("rewarded", today);
        for (const Goods& goods : goodsFrom(pass["daily"]))
            sendPresent(player, {.goods = goods, .title = PresentTitle::of(pass, "name")});
    }
}

/// As a list of contents shows them: [number, quantity, kind], with no kind for an item and 0 for a box.
Record contentRows(const Call& call, const std::vector<Goods>& contents) {
    Record rows = Record::list();
    for (const auto& [no, count] : contents) {
        Record row = Record::list({no, count});
        // Three of number 5 become [5, 3] for a plain item, [5, 3, 0] for a box and [5, 3, 1] for
        // a character.
        if (const IconKind kind = iconKindOf(call, no); kind != IconKind::Item) row.push(static_cast<int>(kind));
        if (call.master("item_master", no)["type"].is(boxType)) row.push(0);
        rows.push(row);
    }
    return rows;
}

Record packProducts(Player& player) {
    const Call& call = player.call();
    Record master = Record::list();
    Record gifts = Record::map();
    for (Record pack : catalogue(call, "pack")) {
        const std::vector<Goods> contents = goodsFrom(pack["item"]);
        Record samples = Record::list();
        for (const Goods& goods : contents)
            samples.push(sampleRecord(call, goods));
        // Keyed by pack number, so that the client can match these changing figures to the rows of
        // `giftmaster`.
        gifts.set(pack["no"].integer(),
                  Record::map({{"rest_times", packsLeft(player, pack)},
                               {"infinity_flag", pack["limit"].absent() ? 1 : 0},
                               {"item_info", samples},
                               {"close_time", formatTime(endOfMonth(call.now()), "%m/%d %H:%M")}}));
        pack.set("id", pack["no"]);
        pack.set("order", pack["no"]);
        pack.set("item", contentRows(call, contents));
        master.push(pack);
    }
    return Record::map({{"giftmaster", master}, {"shop", Record::map({{"gift", gifts}})}});
}

Record passProducts(Player& player) {
    Record master = Record::list();
    Record held = Record::map();
    for (Record pass : catalogue(player.call(), "monthly")) {
        std::vector<Goods> rewards = goodsFrom(pass["item"]);
        // The daily goods are multiplied by the length of the pass: 100 a day for 30 days shows as
        // 3000, after the goods handed over at once.
        std::ranges::copy(goodsFrom(pass["daily"], pass["days"].integer()), std::back_inserter(rewards));
        pass.set("id", pass["no"]);
        pass.set("reward", contentRows(player.call(), rewards));
        master.push(pass);
        held.set(pass["no"].integer(), holds(player, pass) ? 1 : 0);
    }
    return Record::map({{"master", master}, {"userdata", held}});
}

Answer listPrices(Call& call) {
    const auto tab = [](const std::string& type, const Record& products) {
        return Record::map({{"path", "shop_tab_" + type}, {"type", type}, {"product_data", products}});
    };
    return {{"tab_data",
             Record::list({tab("charge", Record::list(catalogue(call, "charge"))),
                           tab("pack", packProducts(call.player())), tab("monthly", passProducts(call.player()))})}};
}

/// Checks the request's proof of payment and runs `grant`, unless that receipt has been honoured before. What has been
/// paid for is granted whatever the limits; they bind only the test purchases, which carry no receipt.
Refused redeem(Call& call, const Record& goods, bool onSale, const std::function<void()>& grant) {
    if (goods.absent()) return Refusal::badRequest();
    return redeemReceipt(call, goods["product"].text(), onSale, grant);
}

Answer sellCrystals(Call& call) {
    Player& player = call.player();
    const bool test = call.code() == static_cast<int>(Code::TestCrystals);
    // The two request codes share this handler but name the crystal row by different fields.
    const Record row = findGoods(call, "charge", call.integer(test ? "id" : "chageType"));
    const auto grant = [&] {
        player.grant(item::paidCrystal, row["diamond"].integer64());
        player.grant(item::freeCrystal, row["extra_reward"].integer64());
        player.grant(goodsFrom(row["item"]));
    };
    if (auto refusal = redeem(call, row, test, grant)) return *refusal;
    // Balances rather than amounts added, so the answer is also right when the grant did not run.
    return {{"productId", paidProduct(call)},
            {"new_dia_free", player.count(item::freeCrystal)},
            {"new_dia", player.count(item::paidCrystal)}};
}

/// What the player now holds of a pack's contents, which is also what the repeat of a receipt needs to hear.
Record holdingsOf(Player& player, const std::vector<Goods>& contents) {
    Record fields = Record::map({{"new_items", player.changedStacks()}});
    for (const Goods& goods : contents) {
        const IconKind kind = iconKindOf(player.call(), goods.no);
        if (kind == IconKind::Chara) fields.child("getCharas").set(goods.no, charaRecord(player, goods.no));
        // Relies on the order of `IconKind`: dishes, items and gems come from `Dish` onwards,
        // while characters, fairies and equipment come before it. A new kind must be placed with
        // this in mind.
        if (kind >= IconKind::Dish) fields["new_items"].push(player.stack(goods.no));
        // Lists every stored fairy of that number, older ones included, under its own `fid`.
        for (const Record& fairy : storedFairies(player))
            if (fairy["no"].is(goods.no))
                fields.child("getFairys").set(fairy["fid"].integer(), fairyRecord(player.call(), fairy));
    }
    return fields;
}

Answer sellPack(Call& call) {
    Player& player = call.player();
    const int no = call.integer("id");
    const Record pack = findGoods(call, "pack", no);
    const std::vector<Goods> contents = goodsFrom(pack["item"]);
    const auto grant = [&] {
        player.grant(contents);
        // Runs inside the grant, so a repeated receipt does not use up the limit a second time.
        Record ledger = packLedger(player, pack);
        ledger.set(no, ledger[no].integer() + 1);
    };
    if (auto refusal = redeem(call, pack, packsLeft(player, pack) > 0, grant)) return *refusal;
    Record reply = holdingsOf(player, contents);
    reply.set("productid", paidProduct(call));
    return reply;
}

Answer sellPass(Call& call) {
    Player& player = call.player();
    const Record pass = findGoods(call, "monthly", call.integer("id"));
    const auto grant = [&] {
        Record state = passState(player, pass);
        // A running pass is extended from its end, so no paid day is lost; otherwise the days
        // count from today's midnight. Thirty days bought on the afternoon of 5 June last until
        // midnight on 5 July, with 5 June as the first reward day.
        const Timestamp from = std::max(state["until"].integer64(), startOfDay(call.now()));
        state.set("until", from + pass["days"].integer64() * secondsPerDay);
        player.grant(goodsFrom(pass["item"]));
        // Must follow the new `until`, because passes that aren't held are skipped. If today's
        // reward has already gone out, extending the pass sends no second one.
        deliverPassRewards(player);
    };
    if (auto refusal = redeem(call, pass, !holds(player, pass), grant)) return *refusal;
    return {{"monthlycount", passesHeld(player)}, {"productid", paidProduct(call)}};
}

} // namespace

void installStoreGoods(Registry& registry) {
    registry.handle(Code::StoreList, listPrices);
    registry.handle(Code::Crystals, sellCrystals);
    registry.handle(Code::TestCrystals, sellCrystals);
    registry.handle(Code::Pack, sellPack);
    registry.handle(Code::Monthly, sellPass);
    // Covers the days after the purchase: the first home data of a day delivers that day's
    // presents.
    registry.onHomeData([](Player& player, Record&) { deliverPassRewards(player); });
    registry.onUserRecord([](Player& player, Record& reply) { reply.set("monthlyTicket", passesHeld(player)); });
}

} // namespace torva::server::shop
