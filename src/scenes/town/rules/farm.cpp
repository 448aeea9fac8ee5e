/*
 * Works out the farm's production from the time since the last harvest, and from that the amounts,
 * crops and battery bars to show.
 */
#include "scenes/town/rules/farm.hpp"

#include "base/calendar.hpp"
#include "base/numbers.hpp"

#include <algorithm>

namespace torva::town {
namespace {

constexpr double secondsToRipen = 600;

} // namespace

Farm Farm::from(const Record& functions, const Record& table) {
    const Record state = functions["farm"];
    const Record master = table[state["lv"].integer()];
    Farm farm{.gen = master["gen"].number(),
              .total = master["total"].integer(),
              .elapsed = functions["server_cur_point_time"].number() - state["last_get_time"].number(),
              .running = state["farm_state"].is(1)};
    // With 120 an hour, 1800 seconds give 60. The capacity isn't applied here but in
    // totalProdFarm.
    farm.production = floorToInt(farm.elapsed / secondsPerHour * farm.gen);
    return farm;
}

void Farm::harvested(const Record& reply) {
    elapsed = reply["server_cur_point_time"].number() - reply["last_get_time"].number();
    production = 0;
}

int Farm::totalProdFarm() const {
    return std::max(std::min(production, total), 0);
}

bool Farm::harvestable() const {
    return running && elapsed >= secondsToRipen;
}

int Farm::crops() const {
    const int grown = total > 0 ? floorToInt(static_cast<double>(plots) * production / total) : 0;
    // Once 600 seconds have passed at least one crop shows, even if the share rounds to 0.
    // Otherwise 50 of 200 gives 21 * 50 / 200 = 5.25, so 5.
    return std::clamp(grown, elapsed >= secondsToRipen ? 1 : 0, plots);
}

int Farm::batteryBars() const {
    // Only full quarters count: 120 of 200 is 2.4 cells, so 2 bars.
    return total > 0 ? floorToInt(totalProdFarm() / (static_cast<double>(total) / batteryCells)) : 0;
}

} // namespace torva::town
