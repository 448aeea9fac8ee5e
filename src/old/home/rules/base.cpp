/*
 * Holds the arithmetic and state choices of the coin and energy facilities. The functions keep no
 * running state: clock times, levels and records come in as arguments and results go back to the
 * caller.
 */
#include "old/home/rules/base.hpp"

#include <algorithm>

namespace torva::old::home {

// Both sets are static, so the returned reference stays valid for the whole run.
const FacilityNames& facilityNames(FacilityKind kind) {
    static const FacilityNames coin{"goldmines", "gold_mine", "goldmine_state", "マイニングファームLv", 10001, 4050,
                                    4052,        4054};
    static const FacilityNames energy{"oilwells", "oil_well", "oilwell_state", "パワープラントLv", 10003, 4056,
                                      4058,       4060};
    return kind == FacilityKind::Coin ? coin : energy;
}

// Whole steps only: 1000 seconds at a `gen` of 5 make 2 steps and 10 units, and the remaining 280
// seconds add nothing yet.
double pendingAmount(double gen, Timestamp lastGet, Timestamp now) {
    if (now <= lastGet) return 0;
    return static_cast<double>((now - lastGet) / productionStep) * gen;
}

// A negative cap is raised to 0 first, since `std::clamp` needs its upper bound not to lie below
// the lower.
double clampAmount(double amount, double total) {
    return std::clamp(amount, 0.0, std::max(total, 0.0));
}

bool collectable(Timestamp lastGet, Timestamp now, int state) {
    return state == 1 && now - lastGet >= productionStep;
}

double hourlyYield(double gen) {
    return gen * stepsPerHour;
}

// The countdown is asked before the state, so a running level-up hides whatever the state says.
FacilityShows facilityShows(int state, double countdown) {
    if (countdown > 0) return FacilityShows::Counting;
    return state == 1 ? FacilityShows::Producing : FacilityShows::Done;
}

// `last_lvlup_time` is used as the end of the level-up: 1000 with the server at 940 leaves 60
// seconds. Without such a time the `before` value is returned unchanged.
double countdownAtBuild(const Record& facility, Timestamp serverNow, double before) {
    const double ends = facility["last_lvlup_time"].number();
    return ends > 0 ? ends - static_cast<double>(serverNow) : before;
}

// 10 seconds left become 6 after 4 seconds and 0 after 30; a clock that stood still or went back
// changes nothing.
double countdownAfter(double left, Timestamp before, Timestamp now) {
    if (left <= 0 || now <= before) return left;
    return std::max(0.0, left - static_cast<double>(now - before));
}

Record facilityRecord(const Record& table, int level) {
    return table[std::to_string(level)];
}

// Gains are differences between the two records, so a `gen` rising from 5 to 8 adds 30 an hour;
// time and cost are read from `held`. With no next record, only `highest` is set.
LevelUpOffer levelUpOffer(const Record& current, const Record& next, const Record& held) {
    if (!next.isMap()) return {.highest = true};
    return {.addedTotal = next["total"].number() - current["total"].number(),
            .addedHourly = hourlyYield(next["gen"].number()) - hourlyYield(current["gen"].number()),
            .seconds = held["levelup_time"].number(),
            .cost = held["levelup_consume"].number()};
}

} // namespace torva::old::home
