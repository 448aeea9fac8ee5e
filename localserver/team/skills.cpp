/*
 * Raises and acquires skills, and lists them for a character's detail. Active and passive skills
 * follow the same path, with a SkillKind naming the fields to use. A skill's level comes from the
 * character's stored levels, or from the master data for one it began with, and 0 means not yet
 * acquired. Both the listing and the raising rely on that rule and on the same set of available
 * skills, so what is shown as acquirable is what raiseSkill accepts.
 */
#include "localserver/team/skills.hpp"

#include "localserver/frame/content.hpp"
#include "localserver/handler.hpp"
#include "protocol/team.hpp"

#include <algorithm>

namespace torva::server {
namespace {

using Code = protocol::team::Code;

struct SkillKind {
    std::string_view field;  ///< Of the master's skills, and of the stored slots once they differ.
    std::string_view detail; ///< Of the detail's list.
    // The number of slots reported for a protagonist class; for other characters the number of
    // skills is reported instead.
    int classSlots;
};
constexpr SkillKind active{"active_skills", "active_skill", 1};
constexpr SkillKind passive{"passive_skills", "passive_skill", 2};

bool holds(const Record& numbers, int no) {
    return std::ranges::count(numbers.values(), no) > 0;
}

Record innateSkills(const Call& call, const Record& chara, const SkillKind& kind) {
    return call.master("chara_master", chara["no"].integer())[kind.field];
}

// Innate skills fill the slots until a list of the character's own is stored.
Record slottedSkills(const Call& call, const Record& chara, const SkillKind& kind) {
    return chara[kind.field].orElse(innateSkills(call, chara, kind));
}

/// A character's own. A protagonist class may acquire those of the base classes too.
Record availableSkills(const Call& call, const Record& chara, const SkillKind& kind) {
    Record numbers = innateSkills(call, chara, kind);
    if (!isProtagonist(chara["no"].integer())) return numbers;
    for (const Record& baseClass : call.data("growth/classes.json")["base"].values())
        for (const Record& no : call.master("chara_master", baseClass.integer())[kind.field].values())
            if (!holds(numbers, no.integer())) numbers.push(no);
    return numbers;
}

/// 0 for a skill that has not been acquired.
int levelOf(const Call& call, const Record& chara, const SkillKind& kind, int skillNo) {
    // A stored level comes first. An innate skill without one counts as level 1.
    return chara["skill_levels"][skillNo].integer(holds(innateSkills(call, chara, kind), skillNo) ? 1 : 0);
}

Record skillEntry(const Call& call, const Record& chara, const SkillKind& kind, int skillNo) {
    const int level = levelOf(call, chara, kind, skillNo);
    Record skill = skillRecord(call, skillNo, level);
    const Record prices = call.content().table("skill_lv_item_master").clone();
    skill.set("level_cost", prices);
    skill.child("master").set("level_cost", prices);
    // Set only for acquired skills, as the others cannot be in a slot.
    if (level > 0) skill.set("is_equip", holds(slottedSkills(call, chara, kind), skillNo));
    return skill;
}

/// A protagonist class pays in skill points, and any other character in materials and coins.
Refused chargeLevel(Player& player, Record chara, int level) {
    // The row is that of the level to be reached, not of the present one. No row means that the
    // table ends below it.
    const Record price = player.call().master("skill_lv_item_master", level);
    if (price.absent()) return Refusal{"最大Lvです"};
    // The cost holds the item's number at 1 and its amount at 2, and is charged together with the
    // coins.
    if (!isProtagonist(chara["no"].integer()))
        return player.charge(
            {{price["cost"][1].integer(), price["cost"][2].integer()}, {item::coin, price["coin"].integer()}});

    const int left = chara["skill_point"].integer() - price["skill_point"].integer();
    // Spending the very last point is allowed: 5 points against a price of 5 leave 0.
    if (left < 0) return Refusal{"スキルptが足りません"};
    chara.set("skill_point", left);
    return std::nullopt;
}

// Serves both codes. They differ in the level they expect to start from and in the new_skill flag
// of the reply.
Answer raiseSkill(Call& call) {
    Player& player = call.player();
    const int charaNo = call.integer("charaNo");
    Record chara = storedChara(player, charaNo);
    if (chara.absent()) return Refusal::badRequest();

    const SkillKind& kind = call.text("skillType") == "active" || call.integer("skillType") == 1 ? active : passive;
    // A request without a skill number means the entry at 1 of the slotted skills.
    const int skillNo = call.integer("skillNo", slottedSkills(call, chara, kind)[1].integer());
    const int level = levelOf(call, chara, kind, skillNo);
    const int steps = call.integer("level");
    // Acquiring must start from level 0 and raising from a higher one, so a mismatch between code
    // and level is refused below.
    const bool acquires = call.code() == static_cast<int>(Code::AcquireSkill);
    if (!holds(availableSkills(call, chara, kind), skillNo) || steps < 1 || acquires != (level == 0))
        return Refusal::badRequest();
    // Comparing with the levels left, rather than adding, keeps a huge step count from
    // overflowing. With a maximum of 10 and level 8, 2 steps pass and 3 do not.
    if (steps > call.master("skills", skillNo)["max_level"].integer() - level) return Refusal{"最大Lvです"};

    // Each level has its own price: 2 steps from level 3 pay for rows 4 and 5.
    for (int step = 1; step <= steps; ++step)
        if (auto refusal = chargeLevel(player, chara, level + step)) return *refusal;
    // An innate skill gets its first stored level here, so one raised by a single step is stored
    // as 2.
    chara.child("skill_levels").set(skillNo, level + steps);
    player.announce({EventKind::SkillLevelled, skillNo, steps});
    return {{"chara_data", charaRecord(player, charaNo)},
            {"new_items", player.changedStacks()},
            {"level", level + steps},
            {"skill_point", chara["skill_point"]},
            {"new_skill", acquires}};
}

} // namespace

void addSkillDetail(Record& reply, Player& player, int charaNo) {
    const Call& call = player.call();
    const Record chara = storedChara(player, charaNo);
    for (const SkillKind& kind : {active, passive}) {
        Record skills = Record::list();
        for (const Record& no : availableSkills(call, chara, kind).values())
            skills.push(skillEntry(call, chara, kind, no.integer()));
        reply.set(kind.detail, skills);
        // The count goes under the list's key with "_num" added, such as "active_skill_num".
        reply.set(std::string(kind.detail) + "_num", isProtagonist(charaNo) ? kind.classSlots : skills.size());
    }
    reply.set("skill_point", chara["skill_point"]);
}

void installSkills(Registry& registry) {
    registry.handle(Code::RaiseSkill, raiseSkill);
    registry.handle(Code::AcquireSkill, raiseSkill);
}

} // namespace torva::server
