/*
 * Runs the farm, whose stock is not stored but worked out from one timestamp, the hourly yield and
 * the present time. Harvesting moves that timestamp forward instead of lowering a number, and the
 * town's state and the fullness check read the same calculation.
 */
#include "localserver/handler.hpp"
#include "localserver/town/facilities.hpp"
#include "protocol/town.hpp"

#include <algorithm>

namespace torva::server::town {
namespace {

using Code = protocol::town::Code;

/// The farm grows with its commander.
class Farm {
public:
    explicit Farm(Player& player) : state_(player.state("farm")), now_(player.call().now()) {
        // The last row that the player's level allows wins, so the rows must be in rising order:
        // with rows for 1, 10 and 20, level 15 takes the one for 10.
        for (const Record& row : player.call().masterRows("farm_master"))
            if (row["user_lv"].integer() <= player.level()) master_ = row;
        // A new farm starts empty. This comes after the choice of row, as setStock needs the
        // yield.
        if (state_["last_get_time"].absent()) setStock(0);
    }

    [[nodiscard]] int level() const { return master_["level"].integer(); }
    // After a partial harvest this lies before the harvest itself, by the time that the remaining
    // stock took to grow.
    [[nodiscard]] Timestamp lastHarvest() const { return state_["last_get_time"].integer64(); }
    [[nodiscard]] std::int64_t capacity() const { return master_["total"].integer64(); }
    [[nodiscard]] std::int64_t stock() const {
        // At 60 an hour, 90 minutes give 90, held between 0 and the capacity.
        return std::clamp<std::int64_t>((now_ - lastHarvest()) * perHour() / secondsPerHour, 0, capacity());
    }
    /// The stock is kept as the time that it took to grow.
    void setStock(std::int64_t stock) { state_.set("last_get_time", now_ - stock * secondsPerHour / perHour()); }

private:
    // At least 1, because setStock divides by it.
    [[nodiscard]] std::int64_t perHour() const { return std::max(master_["gen"].integer(), 1); }

    Record state_;
    Timestamp now_;
    Record master_;
};

Answer describeTown(Call& call) {
    const Farm farm(call.player());
    const Record state = Record::map(
        {{"lv", farm.level()}, {"last_get_time", farm.lastHarvest()}, {"farm_state", 1}, {"last_lvlup_time", 0}});
    Record reply = call.data("town/facilities.json");
    reply.set("functions", Record::map({{"farm", state}, {"server_cur_point_time", call.now()}}));
    // The hooks run last, so they see the finished reply and can change it.
    for (const auto& hook : call.hooks().townState)
        hook(call.player(), reply);
    return reply;
}

/// What has grown since the client last looked stays on the field.
Answer harvest(Call& call) {
    Player& player = call.player();
    Farm farm(player);
    const std::int64_t amount = std::min<std::int64_t>(call.integer("prod"), farm.stock());
    if (amount <= 0) return Refusal{"回収できる燃料がまだありません"};
    // The remainder is counted from the capped stock: with 100 full and 40 taken, 60 stay, however
    // long the farm stood full.
    farm.setStock(farm.stock() - amount);
    player.grant(item::stamina, amount);
    player.announce({EventKind::Harvested, farm.level()});
    return {{"last_get_time", farm.lastHarvest()}, {"server_cur_point_time", call.now()}};
}

} // namespace

bool farmIsFull(Player& player) {
    const Farm farm(player);
    return farm.stock() >= farm.capacity();
}

void installFarm(Registry& registry) {
    registry.handle(Code::TownState, describeTown);
    registry.handle(Code::Harvest, harvest);
    registry.onNewAccount([](Player& player) { Farm(player).setStock(0); });
    registry.onVeteran([](Player& player) {
        Farm farm(player);
        // Multiplied before dividing, since 3 / 4 alone would be 0 in integers; a capacity of 100
        // starts with 75.
        farm.setStock(farm.capacity() * 3 / 4);
    });
}

} // namespace torva::server::town
