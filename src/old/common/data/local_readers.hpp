#pragma once

#include "core/local_database.hpp"
#include "platform/owner.hpp"

#include <functional>

/// Typed readers over the earlier local database: the player's item stacks, equipment and heroes, a campaign stage,
/// a weapon's skills, a slot layout, the equipment level cap and the status names. Each reads the tables afresh.
namespace torva::old {

/// The player's stack of that item, {id, no, qty, use 0} and with `master` on request; absent when the player holds
/// none, or when the number lies from 30000 to below 40000, which are never listed.
[[nodiscard]] Record loadItemData(int no, bool withMaster = false);
/// The stacks that meet the conditions, in ascending item number, held and listable as above.
[[nodiscard]] std::vector<Record> loadItemData(const std::vector<LocalCondition>& conditions, bool withMaster = false);

/// The piece of that id while the player has it; the missing-equipment record {no 0, color 1, star 0} otherwise.
[[nodiscard]] Record loadEquipsData(std::int64_t id);
/// The pieces that meet the conditions and that the player has (`viewflag` 1).
[[nodiscard]] std::vector<Record> loadEquipsData(const std::vector<LocalCondition>& conditions);
[[nodiscard]] Record missingEquipment();

struct HeroSelection {
    std::string ascendingBy = "no";
    int limit = 999;
};
/// The hero's row, absent when the player has none; `maxhp` is raised by its drop points.
[[nodiscard]] Record loadHerosData(int no);
[[nodiscard]] std::vector<Record> loadHerosData(const HeroSelection& selection = {});

/// The stage's row of `campaignMasters`, or "NoData".
[[nodiscard]] Record loadCampaingMaster(int no);
[[nodiscard]] Record loadCampaingMaster(const std::vector<LocalCondition>& conditions);

/// The weapon's skill record: its `skillMasters` row, with the unique skill's row over it, `skill<n>id` and
/// `skill<n>thum`; absent when the weapon has none. With a scene, its loading indicator shows for 50 ms, after which
/// `onDone` gets the record.
[[nodiscard]] Record loadSkillMaster(const Record& itemNo);
Record loadSkillMaster(Owner scene, const Record& itemNo, std::function<void(const Record&)> onDone);

/// The slot layout of an equipment item at a refine grade; absent when there is none.
[[nodiscard]] Record getEquipSlotMaster(int no, int color = 1);
[[nodiscard]] Record getEquipSlotMaster(const Record& equipment);

/// The highest level that equipment can reach at the player's level.
[[nodiscard]] int getEquipLvMax();

/// The entry of that status key, or the whole table of 19 in order when no entry has it or no key is given:
/// {key, name, miniName, type}.
[[nodiscard]] Record getStatusName(const Record& key = {});

} // namespace torva::old
