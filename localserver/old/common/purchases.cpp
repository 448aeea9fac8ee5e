/*
 * Quotes and sells stamina and gold for gems, and reports the player's VIP level with the texts of
 * its benefits. Prices and limits are read from the shop data at each call. In both sales the
 * request's "p" chooses between a quote and a purchase, and a purchase charges the gems before it
 * grants anything. The gold exchange also counts its uses in the daily state "gold_exchange",
 * which sets the next price, the multiplier and what is left.
 */
#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/install.hpp"

#include <algorithm>

/// "gemshop.php": the earlier store's price list and the player's VIP standing; "recovery_proc.php": stamina bought
/// with gems.
namespace torva::server::old {
namespace {

constexpr std::string_view shopFile = "old/common/gem_shop.json";

/// VIP points are the gems bought in the store: those that the server credited for the sender's receipts, not the
/// logs that the client writes of them.
std::int64_t vipPoints(Call& call) {
    std::int64_t points = 0;
    for (const Record& row : call.store().findBy("old table products", "mid", std::to_string(call.uid())))
        if (row["credited"].present()) points += row["gems"].integer64();
    return points;
}

Answer checkShop(Call& call) {
    const Record shop = call.data(shopFile);
    const int top = shop["vip"]["levels"].integer(15);
    // At least 1, since the level is found by dividing by it.
    const std::int64_t perLevel = std::max<std::int64_t>(1, shop["vip"]["pointsPerLevel"].integer64(1000));
    const std::int64_t points = vipPoints(call);
    // Levels start at 1. With 1000 points a level, 2500 points give 1 + 2 = level 3, and 3 * 1000
    // - 2500 = 500 are missing to the next; at the top level that figure is 0.
    const int level = static_cast<int>(std::min<std::int64_t>(top, 1 + points / perLevel));
    const std::int64_t next = level >= top ? 0 : level * perLevel - points;
    return {{"shop", shop["shop"]}, {"vipLevel", level}, {"vipPoint", points}, {"vipNext", next}};
}

Answer stamina(Call& call) {
    const Record offer = call.data(shopFile)["stamina"];
    const std::int64_t cost = offer["useGem"].integer64();
    const std::int64_t points = offer["getStamina"].integer64();
    const std::string step = call.text("p");
    if (step == "check") return {{"useGem", cost}, {"getStamina", points}};
    if (step != "buy") return Refusal::badRequest();
    Player& player = call.player();
    // A set result means that the gems were not taken, so the stamina must not be granted.
    if (player.charge(item::gem, cost)) return Refusal{"ジェイルが足りません", 1, Record::map({{"info", "gem"}})};
    // A refill is not cut at the cap.
    player.grant(item::stamina, points);
    return {{"nowStamina", player.count(item::stamina)}, {"gem", player.count(item::gem)}};
}

/// The gold exchange: open from a level, a number of exchanges a day, each dearer every few, and every few a
/// multiplied one.
struct GoldRate {
    Record rule;
    // Exchanges already made today; the methods below describe the one that would come next.
    int done = 0;

    // The whole-number division raises the price in steps: with `stepEvery` 3, exchanges 1 to 3
    // cost `gem`, and 4 to 6 cost `gem` + `gemStep`.
    [[nodiscard]] std::int64_t gem() const {
        return rule["gem"].integer64() +
               rule["gemStep"].integer64() * (done / std::max(1, rule["stepEvery"].integer(3)));
    }
    [[nodiscard]] std::int64_t gold(const Player& player) const {
        return rule["gold"].integer64() + rule["goldPerLevel"].integer64() * player.level();
    }
    // Stays at 0 even if the day's limit is set below what was already exchanged.
    [[nodiscard]] int left() const { return std::max(0, rule["perDay"].integer(10) - done); }
    [[nodiscard]] int per() const {
        const int every = rule["luckyEvery"].integer();
        // Counts the coming exchange, hence `done` + 1: with `luckyEvery` 5, the fifth is
        // multiplied, when `done` is 4. A `luckyEvery` of 0 turns this off and also keeps the
        // remainder from dividing by zero.
        return every > 0 && (done + 1) % every == 0 ? rule["lucky"].integer(2) : 1;
    }
};

Answer gold(Call& call) {
    Player& player = call.player();
    GoldRate rate{call.data(shopFile)["gold"], player.dailyState("gold_exchange")["done"].integer()};
    const int opening = rate.rule["openLevel"].integer(1);
    if (player.level() < opening) return Refusal{fmt::format("lv error {}", opening), 1, Record::map({{"info", "lv"}})};
    // Comes before "p" is read, so a quote is refused too once the day's exchanges are used up.
    if (rate.left() <= 0) return Refusal{"noData", 1, Record::map({{"info", "noData"}})};
    const std::string step = call.text("p");
    // Holds `rate` by reference, so that after a purchase it quotes the following exchange.
    auto rateFields = [&](Record reply) {
        reply.set("onceGem", rate.gem());
        reply.set("getGold", rate.gold(player));
        reply.set("chanceMax", rate.rule["perDay"].integer(10));
        reply.set("useLast", rate.left());
        return reply;
    };
    if (step == "check") return Answer(rateFields(Record::map()));
    if (step != "once") return Refusal::badRequest();
    const std::int64_t cost = rate.gem();
    if (player.charge(item::gem, cost)) return Refusal{"ジェイルが足りません", 1, Record::map({{"info", "gem"}})};
    const int per = rate.per();
    const std::int64_t won = rate.gold(player) * per;
    player.grant(item::coin, won);
    // Price, multiplier and gold must be taken before this, as raising `done` changes them.
    player.dailyState("gold_exchange").set("done", ++rate.done);
    Record made = Record::list();
    made.push(Record::map({{"onceGem", cost}, {"gold", won}, {"per", per}}));
    return Answer(rateFields(Record::map({{"result", made}, {"afterGem", player.count(item::gem)}})));
}

/// The benefits of a VIP level, for the level's page.
Answer merits(Call& call) {
    const int level = call.integer("viplv");
    const Record text = call.data("old/common/vip_merits.json")["levels"][std::to_string(level)];
    // A level without an entry in the data is refused.
    if (!text.present()) return Refusal::badRequest();
    return {{"lv", level}, {"text", text}};
}

} // namespace

void installPurchases(Registry& registry) {
    registry.script("gemshop.php", "check", checkShop);
    registry.script("recovery_proc.php", "stamina", stamina);
    registry.script("recovery_proc.php", "gold", gold);
    registry.script("merit.php", "", merits);
}

} // namespace torva::server::old
