/*
 * Works out what a counter offers a player at this moment and carries out purchases there. The
 * constructor derives the current period from the clock and drops the counter's ledger if it
 * belongs to another period, so limits renew when the counter is next opened, without a timer.
 * `left` and `closed` read that ledger and the rules, and `sell` consults both before it touches
 * the player's goods. A sale writes its count back into the same ledger, which later calls on the
 * shelf then see.
 */
#include "localserver/shop/shelf.hpp"

#include <algorithm>

namespace torva::server::shop {
namespace {

constexpr int mostAtOnce = 99;

/// A Monday's midnight, from which every counter's periods are counted.
Timestamp firstOpening() {
    return toTimestamp({.year = 2018, .month = 1, .day = 1});
}

} // namespace

IconKind iconKindOf(const Call& call, int no) {
    switch (kindOf(call, no)) {
    case GoodsKind::Chara:
    case GoodsKind::Avatar: return IconKind::Chara;
    case GoodsKind::Fairy: return IconKind::Fairy;
    case GoodsKind::Equip: return IconKind::Equip;
    case GoodsKind::Dish: return IconKind::Dish;
    case GoodsKind::Gem: return IconKind::Gem;
    default: return IconKind::Item;
    }
}

Membership membershipOf(Player& player) {
    Record seat = Record::map();
    // Guild data reaches the shop through the chat seat hooks, which write into this one record in
    // turn.
    for (const auto& hook : player.call().hooks().chatSeat)
        hook(player, seat);
    return {seat["gid"].integer(), seat["guild_level"].integer()};
}

Goods goodsOf(const Record& product) {
    return {product["item"][1].integer(), product["item"][2].integer64()};
}

Shelf::Shelf(Player& player, std::string_view name)
    : player_(player), rules_(player.call().data("shop/counters.json")[name]),
      length_(rules_["period_hours"].integer64() * secondsPerHour),
      period_(length_ > 0 ? (player.call().now() - firstOpening()) / length_ : 0) {
    // With `period_hours` of 168, ten days after the first opening gives period 1, which began on
    // day 7. A ledger stored under period 0 is then replaced whole, purchases included.
    Record ledgers = player.state("shop").child("counters");
    if (!ledgers[name]["period"].is(static_cast<double>(period_)))
        ledgers.set(name, Record::map({{"period", period_}}));
    bought_ = ledgers.child(name).child("bought");
}

Timestamp Shelf::periodStart() const {
    return firstOpening() + period_ * length_;
}

Record Shelf::product(int no) const {
    const std::vector<Record> all = products();
    const auto found = std::ranges::find_if(all, [no](const Record& each) { return each["no"].is(no); });
    return found == all.end() ? Record() : *found;
}

std::optional<int> Shelf::left(const Record& product) const {
    const int no = goodsOf(product).no;
    // A character or avatar that the player already has counts as sold out, even when the product
    // has no limit.
    const bool owned = storedChara(player_, no).present() || ownsAvatar(player_, no);
    if (owned) return 0;
    if (product["limit"].absent()) return std::nullopt;
    return product["limit"].integer() - bought_[product["no"].integer()].integer();
}

Timestamp Shelf::opensAt(const Record& product) const {
    // Counted from the start of the period, so the product closes again at every renewal. In a
    // weekly counter, 2 means Wednesday's midnight.
    return periodStart() + product["opens_after_days"].integer64() * secondsPerDay;
}

bool Shelf::closed(const Record& product) const {
    if (player_.call().now() < opensAt(product)) return true;
    return product["guild_lv"].present() && membershipOf(player_).level < product["guild_lv"].integer();
}

Refused Shelf::sell(const Record& product, int count, Sale& sale) {
    if (product.absent() || count < 1 || count > mostAtOnce) return Refusal::badRequest();
    if (closed(product)) return Refusal{"この商品はまだ購入できません"};
    // Without a limit `value_or(count)` compares the count with itself, which never refuses.
    if (count > left(product).value_or(count)) return Refusal{"これ以上購入できません"};

    const std::vector<Goods> goods = goodsFrom(Record::list({product["item"]}), count);
    // Room is checked before charging, so that a full inventory costs the player nothing.
    if (auto refusal = checkRoom(player_, goods)) return refusal;
    const Record before = player_.document()["stacks"].clone();
    if (auto refusal = player_.charge(goodsFrom(Record::list({product["price"]}), count))) return refusal;
    // Taken between charge and grant, so that the granted goods don't mix with the price. A stack
    // that fell from 80 to 50 gets an `add_qty` of -30, which needs the copy made before the
    // charge.
    sale.spent = player_.changedStacks();
    for (Record stack : sale.spent.values())
        stack.set("add_qty", stack["num"].number() - before[stack["no"].integer()].number());
    sale.granted = player_.grant(goods);

    const int no = product["no"].integer();
    bought_.set(no, bought_[no].integer() + count);
    player_.announce({EventKind::ShopPurchased, no, count});
    return std::nullopt;
}

} // namespace torva::server::shop
