/*
 * Lists and sells the goods of the shop's counters. A handler opens a Shelf for the player and a
 * named counter, and a row function gives each product the shape that the counter's page expects.
 * A purchase goes through the same kind of shelf, whose sell fills a Sale that is then turned into
 * the client's fields. The characters and the coin trade have a further condition for what is on
 * sale, which the listing and the selling must both ask.
 */
#include "localserver/frame/content.hpp"
#include "localserver/player/stages.hpp"
#include "localserver/shop/services.hpp"
#include "localserver/shop/shelf.hpp"
#include "protocol/shop.hpp"

#include <algorithm>
#include <array>

namespace torva::server::shop {
namespace {

using Code = protocol::shop::Code;

/// By a request's `type`, from 1.
constexpr std::array<std::string_view, 3> medalCounters{"guild", "world", "arena"};

using RowOf = Record (*)(Call&, const Shelf&, const Record& product);

Record periodOf(const Shelf& shelf) {
    return Record::map({{"end_time", shelf.periodEnd()}});
}

// With the default tab, an absent record, it picks the products that name no tab. Those that name
// one appear through tabsOf instead.
Record rowsOf(Call& call, const Shelf& shelf, RowOf rowOf, const Record& tab = {}) {
    Record rows = Record::list();
    for (const Record& product : shelf.products())
        if (product["tab"] == tab) rows.push(rowOf(call, shelf, product));
    return rows;
}

Record tabsOf(Call& call, const Shelf& shelf, RowOf rowOf) {
    Record tabs = shelf.rules()["tabs"];
    // A tab's `type` is the value that its products carry as `tab`.
    for (Record tab : tabs.values())
        tab.set("product_data", rowsOf(call, shelf, rowOf, tab["type"]));
    return tabs;
}

/// The fields that the rows of the medal, exchange and event counters share.
Record shelfRow(Call& call, const Shelf& shelf, const Record& product) {
    return Record::map({{"no", product["no"]},
                        {"product_data", sampleRecord(call, goodsOf(product))},
                        {"guild_lv", product["guild_lv"]},
                        {"is_close", shelf.closed(product) ? Record(1) : Record()}});
}

Record medalRow(Call& call, const Shelf& shelf, const Record& product) {
    const Goods goods = goodsOf(product);
    Record row = shelfRow(call, shelf, product);
    row.set("item", goods.no);
    row.set("item_num", goods.count);
    row.set("chara_type", static_cast<int>(iconKindOf(call, goods.no)));
    // In a product's price, the second value is the item to pay with and the third the amount,
    // which the client knows here as `cost` and `price`.
    row.set("cost", product["price"][1]);
    row.set("price", product["price"][2]);
    // A product without a limit gets no `times` at all, while one that is sold out gets 0.
    if (const auto left = shelf.left(product)) row.set("times", *left);
    return row;
}

Record exchangeRow(Call& call, const Shelf& shelf, const Record& product) {
    const int no = goodsOf(product).no;
    Record row = shelfRow(call, shelf, product);
    row.set("item", product["item"]);
    row.set("item_type", static_cast<int>(iconKindOf(call, no)));
    row.set("price", product["price"]);
    // Here `chara_no` is the number that the picture goes by, which for an avatar is its own.
    if (kindOf(call, no) == GoodsKind::Avatar) row.set("avater_master", Record::map({{"chara_no", no}}));
    return row;
}

Record eventRow(Call& call, const Shelf& shelf, const Record& product) {
    Record row = exchangeRow(call, shelf, product);
    // This page gets a `count` in every row, which is 0 for a product without a limit.
    row.set("count", shelf.left(product).value_or(0));
    row.set("start_time", shelf.opensAt(product));
    row.set("event_no", shelf.rules()["event_no"]);
    return row;
}

// Serves both the coin trade and the glow counter. `times` is absent for a product without a
// limit.
Record supplyRow(Call&, const Shelf& shelf, const Record& product) {
    const auto left = shelf.left(product);
    return Record::map({{"id", product["no"]},
                        {"order", product["no"]},
                        {"item", product["item"]},
                        {"price", product["price"]},
                        {"times", left ? Record(*left) : Record()}});
}

// `getFlag` compares an optional with 0, which is true only if it holds a 0. A character without a
// limit is therefore not shown as already bought.
Record charaRow(Call& call, const Shelf& shelf, const Record& product) {
    const Goods goods = goodsOf(product);
    return Record::map({{"no", product["no"]},
                        {"order", product["no"]},
                        {"chara_no", goods.no},
                        {"getFlag", shelf.left(product) == 0 ? 1 : 0},
                        {"chara_transition", shelf.rules()["chara_transition"]},
                        {"cost", product["price"][1]},
                        {"price", product["price"][2]},
                        {"chara_info", sampleRecord(call, goods)},
                        {"pop_flag", product["pop_image"].present() ? 1 : 0},
                        {"pop_image", product["pop_image"]},
                        {"pop_transition", product["pop_transition"]}});
}

/// Sorts what a sale has granted into the fields by which the client files and shows it.
Record saleFields(Call& call, const Sale& sale) {
    // Starts with what was spent, so that the changed balances reach the client in the same list
    // as the items gained.
    Record fields = Record::map({{"new_items", sale.spent}});
    // Creates a list at its first record, so a kind that the sale did not grant has no field in
    // the reply.
    const auto add = [&](std::string_view field, const Record& record) {
        if (fields[field].absent()) fields.set(field, Record::list());
        fields[field].push(record);
    };
    for (const Record& record : sale.granted.values()) {
        switch (iconKindOf(call, record["no"].integer())) {
        case IconKind::Chara: add("new_chara", record); break;
        case IconKind::Fairy: add("new_fairy", record); break;
        case IconKind::Equip: add("equipstatus", record); break;
        // Whatever is not a character, fairy or piece of equipment goes into two fields, one with
        // the balances and one on its own.
        default: add("new_items", record), add("item_data", record);
        }
    }
    return fields;
}

Answer sellFrom(Call& call, Shelf& shelf, const Record& product) {
    Sale sale;
    // The sale is filled by sell and read only after it has succeeded.
    if (auto refusal = shelf.sell(product, call.integer("num"), sale)) return *refusal;
    return saleFields(call, sale);
}

// The handler keeps a view of the name, not a copy, so the name must outlive the registry. The
// string literals passed below do.
Handler sellerOf(std::string_view counter) {
    return [counter](Call& call) {
        // Opened anew for each request, since a shelf belongs to the player who calls.
        Shelf shelf(call.player(), counter);
        return sellFrom(call, shelf, shelf.product(call.integer("id")));
    };
}

Answer tellOverview(Call& call) {
    Record reply = Record::map(
        {{"guild_user", Record::map({{"gid", membershipOf(call.player()).gid}})}, {"shop_parameter", Record::list()}});
    for (const auto& [name, rules] : call.data("shop/counters.json").entries()) {
        reply.child("shop_list").set(name, 1);
        reply["shop_parameter"].push(Record::map({{"type", name}, {"image", name}}));
    }
    // Each name becomes a field such as `guild_shop`, which tells when that counter's period ends.
    for (const std::string name : {"guild", "world", "arena", "event"})
        reply.set(name + "_shop", periodOf(Shelf(call.player(), name)));
    return reply;
}

/// A character that a stage announces as its `new_shop` is on sale once that stage has been cleared.
bool awaitsStage(Player& player, const Record& product) {
    // A character that no stage announces is on sale from the start, and one that several announce
    // waits for all of them. Stages of every kind count here.
    return std::ranges::any_of(player.call().content().table("battle_stage").values(), [&](const Record& stage) {
        return stage["new_shop"]["no"] == product["no"] && timesCleared(player, stage["no"].integer()) == 0;
    });
}

Answer listCharas(Call& call) {
    const Shelf shelf(call.player(), "chara");
    const int currency = shelf.rules()["cost_item"].integer();
    Record rows = Record::list();
    for (const Record& product : shelf.products())
        if (!awaitsStage(call.player(), product)) rows.push(charaRow(call, shelf, product));
    return {{"shopmaster", rows}, {"itemNo", currency}, {"itemNum", call.player().count(currency)}};
}

Answer sellChara(Call& call) {
    Player& player = call.player();
    const int no = call.integer("id");
    const int state = call.integer("tutorialState");
    // The tutorial repeats a purchase whose reply it could not read, and has no other way on.
    if (state > 0 && state <= player.tutorialState() && storedChara(player, no).present())
        return {{"new_chara", Record::list({charaRecord(player, no)})}};

    Shelf shelf(player, "chara");
    player.advanceTutorial(state);
    for (const Record& product : shelf.products())
        if (goodsOf(product).no == no && call.integer("num") == 1 && !awaitsStage(player, product))
            return sellFrom(call, shelf, product);
    return Refusal::badRequest();
}

/// Each period leaves another third of the coin trade's products off its shelves.
bool inLineup(const Shelf& shelf, const Record& product) {
    // In period 7, products 1, 2 and 3 give 8, 9 and 10, so product 2 is off the shelves. In
    // period 8 it is product 1, and product 2 is back.
    return (product["no"].integer() + shelf.period()) % 3 != 0;
}

Answer listCoinTrade(Call& call) {
    const Shelf shelf(call.player(), "normal");
    Record lineup = Record::list();
    for (const Record& product : shelf.products())
        if (inLineup(shelf, product))
            lineup.push(Record::map({{"no", product["no"]}, {"canBuy", shelf.left(product) == 0 ? 0 : 1}}));
    // `refreshmaster` describes the products whether or not they are in the lineup, while
    // `refresh_shop` names those on sale now. Its `canBuy` is 0 once a limit is used up and 1 for
    // a product without a limit.
    return {{"next_time", toLocalTime(shelf.periodEnd()).hour},
            {"refreshmaster", rowsOf(call, shelf, supplyRow)},
            {"refresh_shop", lineup}};
}

Answer sellInCoinTrade(Call& call) {
    Shelf shelf(call.player(), "normal");
    const Record product = shelf.product(call.integer("id"));
    // The period may have changed since the client fetched its list, so a product that it still
    // shows can be gone.
    if (!inLineup(shelf, product)) return Refusal{"この商品の販売は終了しました"};
    Sale sale;
    if (auto refusal = shelf.sell(product, call.integer("num"), sale)) return *refusal;
    // The client presents all of these as rewards, and fetches its balances anyway.
    return {{"new_items", sale.granted}};
}

Answer listGlow(Call& call) {
    return {{"cost_item", item::freeCrystal},
            {"cost_item2", item::paidCrystal},
            {"shopmaster", rowsOf(call, Shelf(call.player(), "glow"), supplyRow)}};
}

// Wraps a listing or a sale, so that both choose the shelf and check membership in the same way.
Handler atMedalCounter(Answer (*serve)(Call&, Shelf&)) {
    return [serve](Call& call) -> Answer {
        const int type = call.integer("type");
        // Has to come before the index below: types 1 to 3 become 0 to 2. std::ssize is signed, as
        // type is, so a negative type is not compared as a huge number.
        if (type < 1 || type > std::ssize(medalCounters)) return Refusal::badRequest();
        Shelf shelf(call.player(), medalCounters[type - 1]);
        // A player without a union has no positive gid. Counters whose rules do not set
        // `members_only` are open to everyone.
        if (shelf.rules()["members_only"].isSet() && membershipOf(call.player()).gid <= 0)
            return Refusal{"ユニオン設立・加入で利用できます"};
        return serve(call, shelf);
    };
}

Answer listMedalGoods(Call& call, Shelf& shelf) {
    // `product_data` holds the goods outside the tabs, so no product is listed in both places.
    return {{"shop_data", periodOf(shelf)},
            {"tab_data", tabsOf(call, shelf, medalRow)},
            {"cost_item", shelf.rules()["cost_item"]},
            {"product_data", rowsOf(call, shelf, medalRow)}};
}

Answer sellForMedals(Call& call, Shelf& shelf) {
    return sellFrom(call, shelf, shelf.product(call.integer("productNo")));
}

Answer listExchange(Call& call) {
    return {{"tab_data", tabsOf(call, Shelf(call.player(), "exchange"), exchangeRow)}};
}

Answer listEventGoods(Call& call) {
    const Shelf shelf(call.player(), "event");
    // One entry for each product, in the order of the shelf. A currency that several products take
    // is repeated.
    Record currencies = Record::list();
    for (const Record& product : shelf.products())
        currencies.push(product["price"][1]);
    return {{"bgimg", shelf.rules()["bgimg"]},
            {"shopmaster", Record::map({{"cost_item", currencies}, {"product_data", rowsOf(call, shelf, eventRow)}})}};
}

} // namespace

// Counters without a condition of their own sell through sellerOf. The characters and the coin
// trade have their own sellers, since sellerOf would not ask whether a product is in the lineup.
void installCounters(Registry& registry) {
    registry.handle(Code::Overview, tellOverview);
    registry.handle(Code::CharaList, listCharas);
    registry.handle(Code::BuyChara, sellChara);
    registry.handle(Code::CoinTradeList, listCoinTrade);
    registry.handle(Code::BuyCoinTrade, sellInCoinTrade);
    registry.handle(Code::GlowList, listGlow);
    registry.handle(Code::BuyGlow, sellerOf("glow"));
    registry.handle(Code::MedalList, atMedalCounter(listMedalGoods));
    registry.handle(Code::BuyForMedals, atMedalCounter(sellForMedals));
    registry.handle(Code::ExchangeList, listExchange);
    registry.handle(Code::BuyExchange, sellerOf("exchange"));
    registry.handle(Code::EventList, listEventGoods);
    registry.handle(Code::BuyEvent, sellerOf("event"));
}

} // namespace torva::server::shop
