#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// The master records that the earlier battle's rules read, typed.
namespace torva::old::battle {

struct SkillMaster {
    int no = 0;
    int skill_type = 0; ///< 0 the normal attack, 1 the active skill, above 1 a passive.
    double pre_cd = 0;  ///< Seconds before the first use.
    double cd = 0;      ///< Seconds between uses; 0 waits 99999 seconds.
    std::string name;
    std::optional<double> effect_start_frame; ///< Read by the unit.
    std::optional<double> effect_hit_delay;   ///< The second element of a listed `effect_start_frame`.
    std::string effect_name;                  ///< The caster's effect; empty: the skill hits nobody.
    std::string hit_effect_name;              ///< The second of a listed `effect_name`.
    std::optional<double> effect_posX;        ///< The caster's effect's offset on its unit.
    std::optional<double> effect_posY;
    std::array<double, 2> hit_effect_pos{};                ///< Added to each hit effect's place.
    std::vector<int> damage_frame;                         ///< Hit-effect frames that each deal a hit.
    std::vector<std::optional<double>> skill_damage_value; ///< The second element of each entry, when it has one.
    int count = 1;
    int hit_type = 0;
    double crit = 0;
    double crit_dam = 0;
    double fixDamage = 0;
    std::optional<double> absolute_damage;
    std::optional<std::array<int, 3>> target_area;
    std::optional<std::array<int, 2>> target_condition;
    std::optional<int> buff;   ///< The second element of `buff`.
    std::optional<int> follow; ///< The second element of `follow`.
};

struct BuffMaster {
    int no = 0;
    int buff_type = 0;
    std::vector<int> effect_type; ///< Stat codes 1 to 9.
    double impact_value = 0;
    double impact_end = 0;
    double frequency = 0;
};

/// A `roles` record laid over by its `role_resources` one, or a `monsters` record.
struct UnitMaster {
    std::string model;
    int def_type = 0;
    std::optional<int> type;
    std::optional<int> power_count;
    std::vector<int> attack_frame;
    std::vector<int> skill_frame;
    std::array<int, 4> skills{}; ///< Monsters: `skill_1` to `skill_4`.
    /// Units: the role's own skills, fought with when none that the unit has learned has a record of the battle.
    std::vector<int> skill_list;
    /// Units: what they say in the cut-in of their active skill, `skill_voice` of `role_infos`; none when empty.
    std::string skill_voice;
};

struct Masters {
    std::map<int, SkillMaster> skills;
    std::map<int, BuffMaster> buffs;
    std::map<int, UnitMaster> roles;
    std::map<int, UnitMaster> monsters;

    [[nodiscard]] const SkillMaster* skill(int no) const;
    [[nodiscard]] const BuffMaster* buff(int no) const;
};

} // namespace torva::old::battle
