/*
 * Runs two production facilities with one set of functions, each told by a Facility which record,
 * table and item to work on. A request first fetches the facility's stored record, which is
 * created on first use, and then moves it between producing and levelling up. Production is never
 * counted by a timer: it is worked out from the time since last_get_time whenever it is asked for.
 * Collecting and completing a level both reset that time, so no stretch is paid twice.
 */
#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"
#include "protocol/old/home.hpp"

#include <algorithm>

/// The earlier base: the coin mine and the energy plant of the account's "old_base". Each yields its level's `gen` a
/// step of 360 seconds up to its `total`, is collected (4050, 4056), levelled up for coins over the level's time
/// (4052, 4058) and received with a reward once that time is over (4054, 4060). The status is 4061.
namespace torva::server::old {
namespace {

using Code = protocol::old::home::Code;

constexpr Timestamp step = 360;
constexpr int producing = 1;
// The checks compare with producing alone, so any other state is treated as levelling up.
constexpr int levellingUp = 2;

// Ties the shared functions to one facility: the key of its record, which the client sees as well,
// the key of its state inside that record, its master table of levels, and the item it yields.
struct Facility {
    const char* record;
    const char* state;
    const char* table;
    int item;
};
constexpr Facility coinMine{"gold_mine", "goldmine_state", "goldmines", item::coin};
constexpr Facility energyPlant{"oil_well", "oilwell_state", "oilwells", item::stamina};

// Returns the stored record itself, so what callers set on it changes the account. A missing lv is
// the sign of a facility not used yet.
Record facilityOf(Call& call, const Facility& facility) {
    Record base = call.player().state("old_base");
    Record record = base.child(facility.record);
    if (record["lv"].absent()) {
        record.set("lv", 1);
        // Set two steps back, so a new facility has something to collect at once: 720 / 360 = 2
        // steps of its gen.
        record.set("last_get_time", call.now() - 2 * step);
        record.set("last_lvlup_time", 0);
        record.set(facility.state, producing);
    }
    return record;
}

Record levelRow(Call& call, const Facility& facility, int level) {
    return call.master(facility.table, level);
}

// Only whole steps count. With a gen of 50 and a total of 1000, 1000 seconds make 2 steps and 100;
// from 20 steps on the total holds it at 1000.
std::int64_t pending(Call& call, const Facility& facility, const Record& record) {
    const Record row = levelRow(call, facility, record["lv"].integer(1));
    const Timestamp since = call.now() - record["last_get_time"].integer64();
    if (since < step) return 0;
    return std::min<std::int64_t>((since / step) * row["gen"].integer64(), row["total"].integer64());
}

/// Hands over what has come, never more than the client asked for, and starts the next step from now.
std::int64_t collectInto(Call& call, const Facility& facility, Record& record) {
    const std::int64_t amount =
        std::min<std::int64_t>(pending(call, facility, record), static_cast<std::int64_t>(call.number("prod")));
    if (amount > 0) call.player().grant(facility.item, amount);
    // The time is reset even when less was taken than had come: the remainder and any part of a
    // step are not carried over. After 1000 seconds, 2 steps are paid and the other 280 seconds
    // lapse.
    record.set("last_get_time", call.now());
    // A negative prod grants nothing and is reported as 0.
    return std::max<std::int64_t>(amount, 0);
}

Answer status(Call& call) {
    Record functions = Record::map({{"server_cur_point_time", call.now()}});
    for (const Facility* facility : {&coinMine, &energyPlant})
        functions.set(facility->record, facilityOf(call, *facility).clone());
    Record reply = Record::map({{"functions", functions}});
    // The other features add what stands in the base: the skill training's slots.
    for (const auto& hook : call.hooks().baseState)
        hook(call.player(), reply);
    return reply;
}

Answer collect(Call& call, const Facility& facility) {
    Record record = facilityOf(call, facility);
    if (!record[facility.state].is(producing)) return Refusal{"レベルアップ中は回収できません"};
    // Refusing here also keeps last_get_time as it is; otherwise a request after 300 seconds would
    // start the step over.
    if (pending(call, facility, record) <= 0) return Refusal{"まだ回収できるものがありません"};
    return {{"prod", collectInto(call, facility, record)}};
}

Answer levelUp(Call& call, const Facility& facility) {
    Record record = facilityOf(call, facility);
    const int level = record["lv"].integer(1);
    // The client must name the level it sees, so a request made from an outdated window is turned
    // away. The stored level stays the same until the work is completed.
    if (call.integer("level") != level) return Refusal::badRequest();
    if (!record[facility.state].is(producing)) return Refusal{"レベルアップ中です"};
    // A level without a master row after it is the highest one.
    if (!levelRow(call, facility, level + 1).isMap()) return Refusal{"これ以上レベルアップできません"};
    // Cost and duration stand in the row of the level being left, not of the one being reached.
    const Record row = levelRow(call, facility, level);
    if (auto refusal = call.player().charge(item::coin, row["levelup_consume"].integer64()))
        return Refusal{"コインが足りません"};
    // What has come is handed over before the state changes, because collecting is refused during
    // the work and completing resets the time. This request's prod limits it as in a plain
    // collection.
    collectInto(call, facility, record);
    // Holds the moment the work ends, not the one it began: started at 5000 with a levelup_time of
    // 600, it is 5600.
    record.set("last_lvlup_time", call.now() + row["levelup_time"].integer64());
    record.set(facility.state, levellingUp);
    return {{"functions", Record::map({{facility.record, record.clone()}})}};
}

Answer complete(Call& call, const Facility& facility) {
    Record record = facilityOf(call, facility);
    const int level = record["lv"].integer(1);
    if (call.integer("level") != level) return Refusal::badRequest();
    if (record[facility.state].is(producing)) return Refusal{"レベルアップしていません"};
    if (call.now() < record["last_lvlup_time"].integer64()) return Refusal{"レベルアップが完了していません"};
    const Record next = levelRow(call, facility, level + 1);
    // The reward is ten steps of the new level: a gen of 60 gives 600 of the facility's own item.
    const std::int64_t reward = next["gen"].integer64() * 10;
    call.player().grant(facility.item, reward);
    record.set("lv", level + 1);
    record.set("last_lvlup_time", 0);
    // Production starts afresh at the new level, so the time spent on the work yields nothing.
    record.set("last_get_time", call.now());
    record.set(facility.state, producing);
    return {{"reword_money", reward}};
}

} // namespace

void installBase(Registry& registry) {
    handleEarlier(registry, {
                                {Code::BaseStatus, status},
                                {Code::CoinCollect, [](Call& call) { return collect(call, coinMine); }},
                                {Code::EnergyCollect, [](Call& call) { return collect(call, energyPlant); }},
                                {Code::CoinLevelUp, [](Call& call) { return levelUp(call, coinMine); }},
                                {Code::EnergyLevelUp, [](Call& call) { return levelUp(call, energyPlant); }},
                                {Code::CoinComplete, [](Call& call) { return complete(call, coinMine); }},
                                {Code::EnergyComplete, [](Call& call) { return complete(call, energyPlant); }},
                            });
    // The levels in the user record, which the facility window reads.
    registry.onUserRecord([](Player& player, Record& reply) {
        if (!player.earlier()) return;
        Record functions = reply.child("functions");
        for (const Facility* facility : {&coinMine, &energyPlant}) {
            // Read without facilityOf, so building the user record does not set up a facility;
            // level 1 stands in, the same level a new one starts with.
            const Record record = player.state("old_base")[facility->record];
            functions.child(facility->record).set("lv", record["lv"].integer(1));
        }
    });
    registry.onEarlierBadgeCheck([](Player&, Record& reply) { reply.set("baseCheck", false); });
}

} // namespace torva::server::old
