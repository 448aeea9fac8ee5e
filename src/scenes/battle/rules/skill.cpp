/*
 * Turns the server's records into the structs that the battle rules work on, and settles a buff's
 * rate for a level and a caster. parseSkill and parseStageEvent read their own fields, use
 * parseTargeting for whom they reach and parseBuffs for nested buff lists. Parsed buffs carry the
 * raw rate; the level bonus and the status scaling come in only with BuffDefinition::effective,
 * which works on a copy.
 */
#include "scenes/battle/rules/skill.hpp"

#include <algorithm>
#include <cmath>

namespace torva::battle {
namespace {

constexpr int healDamageType = 2;
constexpr int harmlessDamageType = 3;

Targeting parseTargeting(const Record& record) {
    return {.area = Area{record["target_area"].integer(1)},
            .count = record["target_num"].integer(1),
            .select = Select{record["target_select"].integer(1)},
            .selectSub = record["target_select_sub"].integer(-1)};
}

Trigger parseTrigger(int code) {
    // Codes below 1 or above NormalAttack become None, so an unknown code never reaches the rules
    // as a Trigger without a name.
    return code >= 1 && Trigger{code} <= Trigger::NormalAttack ? Trigger{code} : Trigger::None;
}

BuffDefinition parseBuff(const Record& record) {
    // Designated initializers must follow the order in which the struct declares its members, so a
    // new field has to go in at the same place in both.
    return {.type = BuffType{record["buff_type"].integer()},
            .code = record["val_no"].integer(),
            .rate = {record["rate"].number(), record["rate_type"].number() >= 2},
            .levelRate = record["level_rate"].number(),
            .rateStatus = record["rate_status"].integer(),
            .turn = record["turn"].integer(-1),
            .percent = record["percent"].number(),
            .target = BuffTarget{record["target_type"].integer()},
            .targeting = parseTargeting(record),
            .trigger = parseTrigger(record["trigger_type"].integer()),
            .triggerVal = record["trigger_val"].integer(),
            .condition = record["condition"].number(),
            .conditionVal1 = record["condition_val1"].integer(),
            .conditionVal2 = record["condition_val2"].number(),
            .conditionVal3 = record["condition_val3"].integer(),
            .locked = record["is_lock"].number() > 0,
            .icon = record["icon"].text(),
            .triggerIcon = record["trigger_icon"].text(),
            .info = record["info"].text()};
}

SkillAction parseAction(int damageType) {
    // Only codes 2 and 3 are special. Every other code, including 0 and unknown ones, is an
    // attack.
    if (damageType == healDamageType) return SkillAction::Heal;
    return damageType == harmlessDamageType ? SkillAction::Nothing : SkillAction::Damage;
}

} // namespace

double Rate::of(double base) const {
    // A fraction of 0.15 on a base of 250 gives 37.5 and so 37. A fixed value ignores the base and
    // is not rounded.
    return isFraction ? std::floor(base * value) : value;
}

BuffDefinition BuffDefinition::effective(int level, const Status& casterBase) const {
    BuffDefinition result = *this;
    // A filled shownRate marks a definition that has been through here, which makes a second call
    // harmless.
    if (shownRate) return result;
    // Level 1 adds nothing. A rate of 10 with a levelRate of 2 becomes 18 at level 5.
    result.rate.value += levelRate * (level - 1.0);
    result.shownRate = result.rate;
    // Replaces the whole Rate, so isFraction falls back to false and the scaled rate is a fixed
    // amount from here on. A rate of 18 with a scale of 1.5 ends as 27, while shownRate keeps 18.
    if (rateStatus > 0) result.rate = {std::floor(result.rate.value * casterBase.scale(rateStatus))};
    return result;
}

std::vector<int> parseCodes(const Record& list) {
    std::vector<int> codes;
    for (const Record& value : list.valuesByKey())
        if (const auto code = value.asInteger()) codes.push_back(*code);
    return codes;
}

BuffList parseBuffs(const Record& list) {
    BuffList buffs;
    for (const Record& record : list.valuesByKey())
        buffs.push_back(parseBuff(record));
    return buffs;
}

Skill parseSkill(const Record& record) {
    // Kept in a variable because it settles two fields: 1 is damage that follows the focus, 2
    // heals, 3 does nothing, and a 4 would still be damage but without following the focus.
    const int damageType = record["damage_type"].integer(1);
    return {.record = record,
            .name = record["name"].text(),
            .level = record["level"].integer(1),
            .chargeTime = record["charge_time"].integer(),
            .action = parseAction(damageType),
            .aimsAtOwnSide = record["target_type"].integer(2) <= 1,
            .followsFocus = damageType <= 1,
            .targeting = parseTargeting(record),
            .buffs = parseBuffs(record["buff"]),
            .buffsAfterHits = record["buff_timing"].integer() >= 2,
            .mode = DamageMode{record["rate_type"].integer(1)},
            .rate = record["rate"].number(1),
            .levelRate = record["level_rate"].number(),
            .rateStatus = record["rate_status"].integer(),
            .hit = record["hit"].number(),
            .critical = record["critical"].number(),
            .defenceFactor = record["anti_def"].number(1),
            .elements = parseCodes(record["element"]),
            .hitFrames = parseCodes(record["damage_timing"]),
            .attackEffect = record["attack_effect"].text(),
            .hitEffect = record["hit_effect"].text()};
}

StageEvent parseStageEvent(const Record& record) {
    // The same field is read in two ways: as a list of buffs for the Buffs kind, and by position
    // for the others, with the amount at 1 and the magical flag at 2.
    const Record info = record["effect_info"];
    // Zero and negative types are lifted to Buffs. Types above the last kind pass unchanged and
    // match no case in applyStageEvent.
    const StageEvent::Kind kind{std::max(record["type"].integer(), 1)};
    // Without an integer in "turn" the optional stays empty and firesAt is false for every turn,
    // while a negative turn fires on each.
    return {.record = record,
            .turn = record["turn"].asInteger(),
            .afterTurnStart = record["timing"].number() > 1,
            .kind = kind,
            .buffs = kind == StageEvent::Kind::Buffs ? parseBuffs(info) : BuffList{},
            .amount = info[1].number(),
            .magical = info[2].number() >= 2,
            .victims = StageEvent::Victims{std::max(record["target_type"].integer(), 1)},
            .targeting = parseTargeting(record)};
}

} // namespace torva::battle
