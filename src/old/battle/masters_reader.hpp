#pragma once

#include "old/battle/rules/masters.hpp"
#include "old/battle/rules/unit.hpp"

#include "base/record.hpp"

/// The battle's masters and units from the records that the server sends.
namespace torva::old::battle {

/// The master tables the fight reads; the scene asks for them when the title has not brought them.
inline constexpr const char* masterTables[] = {"skills", "buffs", "monsters", "roles", "role_resources", "role_infos"};

/// The tables of units: `roles`, laid over by `role_resources`, with the cut-in's words of `role_infos`.
struct RoleTables {
    Record roles;
    Record resources;
    Record infos;
};

/// Reads the earlier tables `skills` (the rows with `pre_cd`), `buffs`, `monsters` and the units'.
[[nodiscard]] Masters readMasters(const Record& skills, const Record& buffs, const Record& monsters,
                                  const RoleTables& units);
[[nodiscard]] Masters loadedMasters();
/// Whether the earlier battle's tables have come.
[[nodiscard]] bool mastersLoaded();

[[nodiscard]] SkillMaster readSkill(const Record& row);
[[nodiscard]] Status readStatus(const Record& status);
/// A unit of the round or of the team: its number, status and, for a partner, its skills.
[[nodiscard]] UnitRecord readUnit(const Record& record);

} // namespace torva::old::battle
