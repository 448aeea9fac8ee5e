#pragma once

/// The live windows that the earlier scenes open (the item information, the strengthening and composition views) read
/// the live masters' names, while the earlier title loads the earlier tables under their own names.
namespace torva::old {

/// Lets each live name that has no table read the earlier table of the same rows ("item_master" the earlier
/// "items", "equip_master" "equips", "equip_lv_cost_master" "equip_lv_costs", "role_master" "roles",
/// "role_resource_master" "role_resources" and "skill_master" "skills"), sharing it, so that a later change to one
/// shows in the other. A live table that is loaded is left as it is. The earlier title calls it once its tables are in.
void shareEarlierMasters();

} // namespace torva::old
