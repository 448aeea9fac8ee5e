/*
 * Narrows a list of candidates to the units that something reaches. selectTargets first bends the
 * request to the type of battle, inAreaOrder then filters by life and row and sorts, and choose
 * picks from what is left by the selection mode. The order of the sort matters, since it decides
 * which units a limited count keeps. Draws by hate take their numbers from the field's own random
 * source.
 */
#include "scenes/battle/rules/targeting.hpp"

#include "base/numbers.hpp"

#include <algorithm>
#include <tuple>

namespace torva::battle {
namespace {

bool standsIn(const Unit& unit, Area area) {
    // An area outside the enum matches neither row, so nobody stands in it.
    return area == Area::BothRows || area == (unit.row == Row::Front ? Area::FrontRow : Area::BackRow);
}

Units inAreaOrder(Units units, Area area, bool fallen) {
    std::erase_if(units, [&](const Unit* unit) { return unit->death != fallen || !standsIn(*unit, area); });
    // Ends with the id, so the order does not hang on how the candidates were listed.
    std::ranges::sort(units, {},
                      [](const Unit* unit) { return std::tuple(unit->row, unit->index, unit->no, unit->id); });
    return units;
}

double weightOf(const Unit& unit) {
    // Units without hate weigh 1, so they can still be drawn.
    return unit.status[Stat::Hate] > 0 ? unit.status[Stat::Hate] : 1;
}

// The pool must not be empty, as the last unit is the answer when the walk runs out.
Unit* drawByHate(const Units& pool, Random& random) {
    double total = 0;
    for (const Unit* unit : pool)
        total += weightOf(*unit);
    // With weights of 5, 1 and 4, a draw of 6 passes the first unit, drops to 1 and takes the
    // second.
    double draw = random.between(1, floorToInt(total));
    for (Unit* unit : pool) {
        if (weightOf(*unit) >= draw) return unit;
        draw -= weightOf(*unit);
    }
    return pool.back();
}

Units drawSeveralByHate(Units pool, std::size_t count, Random& random) {
    Units drawn;
    // Drawn units leave the pool, so the weights are summed anew for each draw and nobody is drawn
    // twice.
    while (drawn.size() < count && !pool.empty()) {
        const int index = drawn.emplace_back(drawByHate(pool, random))->index;
        // Among both sides at once, this also passes over the other side's unit of that index.
        std::erase_if(pool, [index](const Unit* unit) { return unit->index == index; });
    }
    return drawn;
}

void sortByStat(Units& units, int code, double sign) {
    // A code that names no stat leaves the units in area order.
    if (!Status::has(code)) return;
    // A sign of -1 turns the ascending sort into highest first, while equal stats still go by
    // ascending index.
    std::ranges::stable_sort(units, {},
                             [=](const Unit* unit) { return std::pair(sign * unit->status.of(code), unit->index); });
}

Units choose(Units pool, Select select, int sub, std::size_t count, Random& random) {
    switch (select) {
    case Select::InOrder: break;
    case Select::ByHate: return drawSeveralByHate(std::move(pool), count, random);
    case Select::LowestHpShare: std::ranges::stable_sort(pool, {}, &Unit::hpShare); break;
    case Select::HighestStat: sortByStat(pool, sub, -1); break;
    case Select::LowestStat: sortByStat(pool, sub, 1); break;
    case Select::WithAbnormal:
        std::erase_if(pool, [state = stateOf(BuffType::Abnormal, sub)](const Unit* unit) {
            return !state || !unit->has(*state);
        });
        break;
    case Select::OfClass: std::erase_if(pool, [sub](const Unit* unit) { return unit->unitClass != sub; }); break;
    default: return {};
    }
    // Only ever shortens the list; a count above the pool size takes everyone left.
    if (pool.size() > count) pool.resize(count);
    return pool;
}

} // namespace

Units selectTargets(Field& field, const Units& candidates, Targeting targeting, TargetOptions options) {
    const BattleTypeInfo& info = field.setup.info();
    // A negative count becomes the number of candidates, which the filtered pool cannot exceed.
    const std::size_t count = targeting.count < 0 ? candidates.size() : static_cast<std::size_t>(targeting.count);
    // Has to precede the check for the preferred unit: once the mode is ByHate, the preference no
    // longer applies.
    if (targeting.select == Select::InOrder && (info.isArena() || field.setup.arenaDebug))
        targeting.select = Select::ByHate;
    // The preferred unit is taken without looking at its row.
    if (count <= 1 && targeting.select == Select::InOrder && options.preferred && !options.preferred->death)
        return {options.preferred};
    // No row shelters the team from a raid boss.
    if (info.isRaid() && !candidates.empty() && candidates.back()->side == Side::Player)
        targeting.area = Area::BothRows;
    return choose(inAreaOrder(candidates, targeting.area, options.amongFallen), targeting.select, targeting.selectSub,
                  count, field.random);
}

} // namespace torva::battle
