#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/install.hpp"

#include <algorithm>

/// "gemshop.php": the earlier store's price list and the player's VIP standing; "recovery_proc.php": stamina bought
/// with gems.
namespace torva::server::old {
namespace {

constexpr std::string_view shopFile = "old/common/gem_shop.json";

/// VIP points are the gems bought in the store, which the earlier store writes into `logs` with case 1.
std::int64_t vipPoints(Call& call) {
    std::int64_t points = 0;
    for (const Record& row : call.store().all("old table logs"))
        if (row["mid"].integer64() == call.uid() && row["case"].integer() == 1) points += row["qty"].integer64();
    return points;
}

Answer checkShop(Call& call) {
    const Record shop = call.data(shopFile);
    const int top = shop["vip"]["levels"].integer(15);
    const std::int64_t perLevel = std::max<std::int64_t>(1, shop["vip"]["pointsPerLevel"].integer64(1000));
    const std::int64_t points = vipPoints(call);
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
    if (player.charge(item::gem, cost)) return Refusal{"ジェイルが足りません", 1, Record::map({{"info", "gem"}})};
    // A refill is not cut at the cap.
    player.grant(item::stamina, points);
    return {{"nowStamina", player.count(item::stamina)}, {"gem", player.count(item::gem)}};
}

} // namespace

void installPurchases(Registry& registry) {
    registry.script("gemshop.php", "check", checkShop);
    registry.script("recovery_proc.php", "stamina", stamina);
}

} // namespace torva::server::old
