/*
 * Turns a unit's record from a start reply into a `Unit` ready to fight, and answers the questions
 * that the rules put to it later. `newBattleUnit` fills the plain fields, then reads stats, active
 * skills and passive skills, and settles row and death last, because both work on the stats
 * already read. `status` is the copy that changes in battle, while `baseStatus` keeps the values
 * as loaded, before any loss for the back row. Skills and buffs are parsed once here, so the
 * record's own form matters little afterwards.
 */
#include "scenes/battle/rules/unit.hpp"

#include "base/numbers.hpp"

#include <algorithm>
#include <cmath>

namespace torva::battle {
namespace {

constexpr double defaultHate = 100;
constexpr double backRowSpeedLoss = 20;
// A share of the base hate, whereas the speed loss is a flat number of points.
constexpr double backRowHateLoss = 0.75;
/// Far above any honest count; it leaves room for the state that adds an action.
constexpr int mostActions = 1'000'000;

template <std::size_t Count>
ByCode<Count> readByKey(const Record& record, const std::array<std::string_view, Count>& keys) {
    ByCode<Count> result;
    for (std::size_t i = 0; i < Count; ++i)
        result.values[i] = record[keys[i]].number();
    return result;
}

void readStats(Unit& unit, const Record& data) {
    unit.status = {readByKey(data["status"], statKeys)};
    // Without a maximum in the record the current HP serves, so `status` must be filled first.
    unit.status.maxHp = data["status"]["max_hp"].number(unit.hp());
    // Hate stands outside the `status` record. It is set after the block above, which replaces the
    // whole of `status`, and before the copy to `baseStatus`, from which the row change reckons
    // its loss.
    unit.status[Stat::Hate] = data["hate"].number(defaultHate);
    unit.baseStatus = unit.status;
    unit.elementResist = unit.baseElementResist = readByKey(data["element_resist"], elementKeys);
    unit.abnormalResist = unit.baseAbnormalResist = readByKey(data["abnormal_resist"], abnormalKeys);
    // Codes run from 1 without a gap; the first one that `Status` does not know ends the loop.
    for (int code = 1; Status::has(code); ++code)
        unit.debuffResist.add(code, data["debuff_resist"][code].number());
    unit.criticalResist = data["critical_def"].number();
    unit.firstAttack = data["first_attack"].number();
    // A missing count means one action, but an explicit 0 stays 0.
    unit.attackCountMax = std::clamp(data["atk_count"].integer(1), 0, mostActions);
}

void readActiveSkills(Unit& unit, const Record& data) {
    for (const Record& record : data["active_skill_data"].valuesByKey()) {
        unit.activeSkills.push_back(parseSkill(record));
        // The record holds one charge for the unit, and each of its skills starts with it.
        unit.activeSkills.back().chargeCount = data["skill_charge"].integer();
    }
    unit.skillAuto = data["skill_auto"].number(1) > 0;
    // Must follow the loop, since readiness depends on the charges just set. A unit without skills
    // gets no reserve, as `any_of` is false for an empty list.
    unit.skillReserve = unit.skillAuto && unit.skillActive();
}

void readPassiveSkills(Unit& unit, const Record& data) {
    constexpr std::pair<PassiveSource, std::string_view> lists[] = {{PassiveSource::Own, "passive_skill_data"},
                                                                    {PassiveSource::Booster, "fairy_skill"},
                                                                    {PassiveSource::Equipment, "equip_skill"},
                                                                    {PassiveSource::Item, "item_skill"}};
    for (const auto& [source, key] : lists)
        for (const Record& record : data[key].valuesByKey()) {
            // A level is read for the unit's own skills; those from other sources count as level
            // 1.
            const int level = source == PassiveSource::Own ? record["level"].integer(1) : 1;
            unit.passiveSkills.push_back({source, record, level, parseBuffs(record["buff"])});
        }
    // Materials give one bare buff list instead of keyed skill records, so the entry has no record
    // of its own.
    if (const Record materials = data["material_buff"]; !materials.empty())
        unit.passiveSkills.push_back({.source = PassiveSource::Material, .buffs = parseBuffs(materials)});
}

} // namespace

// Placements add up and do not multiply: rates of 20 and 30 give 50, and no placement gives 0.
double Unit::rateSum(State state) const {
    double sum = 0;
    for (const StateEntry& entry : entries(state))
        sum += entry.definition.rate.value;
    return sum;
}

bool Unit::skillActive() const {
    return std::ranges::any_of(activeSkills, &Skill::ready);
}

// Clears `trigger` on the copies alone. The stored definitions stay, so asking twice yields the
// same buffs until `dropTriggers` removes them.
BuffList Unit::triggered(Trigger moment) const {
    BuffList due;
    for (const BuffDefinition& stored : triggerBuffs)
        if (stored.trigger == moment) due.emplace_back(stored).trigger = Trigger::None;
    return due;
}

void Unit::dropTriggers(Trigger moment) {
    std::erase_if(triggerBuffs, [moment](const BuffDefinition& stored) { return stored.trigger == moment; });
}

void Unit::positionChange() {
    const double sign = row == Row::Front ? -1 : 1;
    row = row == Row::Front ? Row::Back : Row::Front;
    status[Stat::Speed] += sign * backRowSpeedLoss;
    // Taken from the base, not the current value, so buffs gained in between don't matter and the
    // way back restores what was lost. With a base of 100, going back costs floor(75) = 75 and
    // leaves 25; coming forward adds 75 again.
    status[Stat::Hate] += sign * std::floor(baseStatus[Stat::Hate] * backRowHateLoss);
    positionChangeFlag = false;
}

Unit newBattleUnit(const Record& data, UnitPlace place, const Record& charaMaster) {
    const bool isCharacter = place.side == Side::Player || place.inArena;
    Unit unit{.side = place.side,
              .index = place.index,
              .no = data["no"].integer(1),
              .look = {data["avatar_no"].integer(-1), data["image_no"].orElse(1), data["mask_pos"], data["skill_pos"],
                       isCharacter},
              .boss = data["boss"].number() >= 1,
              .unitClass = data["class"].integer(1),
              .element = data["element"].integer(),
              .magical = data["atk_type"].number() >= 2};
    unit.kinds = parseCodes((isCharacter ? charaMaster[unit.no] : data)["type"]);
    readStats(unit, data);
    readActiveSkills(unit, data);
    readPassiveSkills(unit, data);
    // The unit is still in the front row here, so `positionChange` takes it to the back and
    // charges speed and hate. Any text other than "front" counts as the back row.
    if (!data["position"].is("front")) {
        // Monsters stand in the back row at no cost.
        if (isCharacter) unit.positionChange();
        unit.row = Row::Back;
    }
    // A unit can arrive without HP. Setting `fallen` along with `death` marks its fall as already
    // played, and negative HP is raised to 0.
    if (unit.hp() <= 0) {
        unit.status[Stat::Hp] = 0;
        unit.death = unit.fallen = true;
    }
    return unit;
}

double wholeAmount(double amount) {
    return static_cast<double>(floorToInt64(amount));
}

} // namespace torva::battle
