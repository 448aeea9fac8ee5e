/*
 * Answers shop requests by looking up master rows, settling the payment and granting the goods.
 * The offers, their renewal moment and the pack counts share one state record per account, so the
 * handlers that show or sell limited offers run the due check before they read it. Store sales
 * hand their granting to the receipt step as a function, while item-priced sales charge first and
 * grant after. Replies that list changed stacks or gem counts are built last, so that they show
 * the result.
 */
#include "localserver/common/receipts.hpp"
#include "localserver/handler.hpp"
#include "localserver/old/commerce/campaigns.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"
#include "protocol/old/commerce.hpp"

/// The earlier shop: the permanent and limited lineups, their purchases, the refresher and the renewal clock; and
/// the crystal products and packs sold through the store.
namespace torva::server::old {
namespace {

using Code = protocol::old::commerce::Code;

constexpr Timestamp renewalSeconds = 6 * 3600;
constexpr int lineupSize = 3;
constexpr int refresher = 10006;
constexpr int mostAtOnce = 999;
constexpr int packTimes = 3;
constexpr int secondGem = 11002;

/// The lineup and the moment of its renewal, kept for each account.
Record lineupState(Player& player) {
    return player.state("oldShop");
}

// Replaces the whole offer list, so sold marks from the lineup before go with it, and moves the
// renewal moment on.
void renew(Call& call, Player& player) {
    Record state = lineupState(player);
    std::vector<Record> rows = call.masterRows("shop_renovates");
    Record offers = Record::list();
    // Draws without replacement: a picked row leaves this local vector, so it cannot be drawn
    // twice. With two rows the loop ends after two offers, and with none the offer list is stored
    // empty.
    for (int picked = 0; picked < lineupSize && !rows.empty(); ++picked) {
        const auto index = static_cast<std::size_t>(call.random().between(0, static_cast<int>(rows.size()) - 1));
        offers.push(Record::map({{"id", rows[index]["id"]}, {"canBuy", 1}}));
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index));
    }
    state.set("offers", offers);
    // The next multiple of 21600 seconds strictly after now: at 50000 the division gives 2, so the
    // lineup renews at 64800. At exactly 43200 it also gives 64800.
    state.set("renewAt", static_cast<double>((call.now() / renewalSeconds + 1) * renewalSeconds));
}

/// Renews a lineup whose time has come; true when it did.
bool renewDue(Call& call, Player& player) {
    const Record state = lineupState(player);
    // A missing `renewAt`, as on the first visit, counts as due, and so does one equal to now.
    if (state["renewAt"].present() && state["renewAt"].number() > static_cast<double>(call.now())) return false;
    renew(call, player);
    return true;
}

// The purchase counts, keyed by the pack's `no`. They sit beside the offers, but `renew` does not
// touch them, so they outlast a lineup.
Record packsBought(Player& player) {
    return lineupState(player).child("packs");
}

Answer lineup(Call& call) {
    Player& player = call.player();
    (void)renewDue(call, player);
    Record gifts = Record::map();
    // A pack bought once shows 3 - 1 = 2 purchases left; one without a count shows 3.
    for (const Record& pack : call.masterRows("shop_gifts"))
        gifts.set(pack["no"].text(),
                  Record::map({{"rest_times", packTimes - packsBought(player)[pack["no"].text()].integer()},
                               {"close_time", "2033/05/18 12:33"}}));
    Record banner = Record::list({Record::map({{"img", "image/document/shop/old_banner_1.png"}, {"link", 2}}),
                                  Record::map({{"img", "image/document/shop/old_banner_2.png"}, {"link", 3}})});
    // The offers are cloned, so the reply has its own copy apart from the stored list that
    // `limitBuy` marks.
    return {{"shop", Record::map({{"refresh_shop", lineupState(player)["offers"].clone()}, {"gift", gifts}})},
            {"banner", banner}};
}

// Gives the first matching row, or an empty record when there is none; callers tell the two apart
// with `isMap`.
Record masterRow(Call& call, std::string_view table, std::string_view field, int value) {
    for (const Record& row : call.masterRows(table))
        if (row[field].is(value)) return row;
    return {};
}

/// A crystal product: its crystals and bonus crystals are gems; the crystals bought count toward the purchase bonus.
Answer sellCrystals(Call& call) {
    Player& player = call.player();
    const bool test = call.code() == static_cast<int>(Code::TestCrystals);
    // Both crystal codes come to this handler, and each names its product number by a different
    // field.
    const int no = call.integer(test ? "id" : "chageType");
    const Record row = masterRow(call, "recharges", "no", no);
    if (!row.isMap()) return Refusal::badRequest();
    // Runs from within `redeemReceipt`, not here. A row with 100 `diamond` and 20 `extra_reward`
    // grants 120 gems but records a charge of 100.
    const auto grant = [&] {
        player.grant(item::gem, row["diamond"].integer64() + row["extra_reward"].integer64());
        recordCharge(player, row["diamond"].integer64());
        player.announce({.kind = EventKind::EarlierShopBought});
    };
    // Only the test code goes without a receipt.
    if (auto refusal = redeemReceipt(call, std::to_string(no), test, grant)) return *refusal;
    // The counts are read after the receipt step, so they include the gems just granted.
    Record reply = Record::map({{"new_dia_free", player.count(secondGem)}, {"new_dia", player.count(item::gem)}});
    if (!test) reply.set("productId", paidProduct(call));
    return Answer(reply);
}

/// A pack, by its number with a receipt, by its record's `id` in a test purchase. It is a purchase of the bonus's
/// campaigns, and the gems it holds are what it charges.
Answer sellPack(Call& call) {
    Player& player = call.player();
    const bool paid = call.has("receipt");
    const Record pack = masterRow(call, "shop_gifts", paid ? "no" : "id", call.integer("id"));
    if (!pack.isMap()) return Refusal::badRequest();
    // The count and the receipt key both use `no`, even when the pack was found by `id`, so both
    // ways of buying share one count.
    const std::string no = pack["no"].text();
    const bool onSale = packsBought(player)[no].integer() < packTimes;
    const auto grant = [&] {
        std::int64_t gems = 0;
        // In each entry, index 1 is the item number and index 2 the count. Only gem entries add to
        // the recorded charge: 50 gems and 3 of another item record 50.
        for (const Record& goods : pack["item"].values()) {
            player.grant(goods[1].integer(), goods[2].integer64());
            if (goods[1].is(item::gem)) gems += goods[2].integer64();
        }
        packsBought(player).set(no, packsBought(player)[no].integer() + 1);
        recordCharge(player, gems);
        player.announce({.kind = EventKind::EarlierShopBought});
    };
    // The prefix keeps a pack's key apart from that of a crystal product with the same number:
    // "pack3" against "3".
    if (auto refusal = redeemReceipt(call, "pack" + no, onSale, grant)) return *refusal;
    Record reply = Record::map({{"new_items", newItems(player)}});
    if (paid) reply.set("productid", paidProduct(call));
    return Answer(reply);
}

Answer refreshTime(Call& call) {
    Player& player = call.player();
    // The check runs before `renewAt` is read, so the reply carries the new moment when the lineup
    // has just changed.
    const bool renewed = renewDue(call, player);
    return {{"refreshtimestamp", lineupState(player)["renewAt"]}, {"refreshFlag", renewed}};
}

Answer normalBuy(Call& call) {
    Player& player = call.player();
    const Record row = call.master("shops", call.integer("id"));
    const int count = call.integer("count");
    // A count below 1 must stop here, since the price and the goods are both multiplied by it.
    if (!row.isMap() || count < 1 || count > mostAtOnce) return Refusal::badRequest();
    // One charge covers the whole count: 3 at a price of 50 is a single charge of 150, and a
    // refusal leaves before anything is granted.
    if (auto refusal = player.charge(row["price"][1].integer(), row["price"][2].integer64() * count)) return *refusal;
    player.grant(row["item"][1].integer(), row["item"][2].integer64() * count);
    player.announce({.kind = EventKind::EarlierShopBought});
    return {{"new_items", newItems(player)}};
}

Answer limitBuy(Call& call) {
    Player& player = call.player();
    (void)renewDue(call, player);
    // The due check has already run, so an id from an expired lineup is looked up among the new
    // offers.
    const int id = call.integer("id");
    Record offer;
    for (const Record& entry : lineupState(player)["offers"].values())
        if (entry["id"].is(id)) offer = entry;
    if (!offer.isMap() || !offer["canBuy"].is(1)) return Refusal{"この商品は購入できません"};
    const Record row = call.master("shop_renovates", id);
    if (auto refusal = player.charge(row["price"][1].integer(), row["price"][2].integer64())) return *refusal;
    player.grant(row["item"][1].integer(), row["item"][2].integer64());
    // Marks the offer as sold in the account's state, after the charge, so a refused payment
    // leaves it on sale. A later lineup may offer the same row again with `canBuy` 1.
    offer.set("canBuy", 0);
    player.announce({.kind = EventKind::EarlierShopBought});
    return {{"new_items", newItems(player)}};
}

Answer refresh(Call& call) {
    Player& player = call.player();
    if (auto refusal = player.charge(refresher, 1)) return *refusal;
    // The payment does not lengthen the lineup's time: within one six-hour window `renew` computes
    // the same `renewAt` again.
    renew(call, player);
    return {{"new_items", newItems(player)}};
}

} // namespace

void installShop(Registry& registry) {
    handleEarlier(registry, {
                                {Code::Lineup, lineup},
                                {Code::RefreshTime, refreshTime},
                                {Code::NormalBuy, normalBuy},
                                {Code::LimitBuy, limitBuy},
                                {Code::Refresh, refresh},
                                {Code::CrystalUpload, sellCrystals},
                                {Code::TestCrystals, sellCrystals},
                                {Code::PackUpload, sellPack},
                            });
}

} // namespace torva::server::old
