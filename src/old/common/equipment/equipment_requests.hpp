#pragma once

#include "old/common/data/script_request.hpp"

#include <cstdint>
#include <string_view>

/// The requests of the equipment detail, each body as its script reads it.
namespace torva::old::equipment_requests {

inline constexpr std::string_view equipmentScript = "equipment.php";
inline constexpr std::string_view inventoryScript = "inventory.php";
inline constexpr std::string_view skillScript = "equipskill.php";
inline constexpr std::string_view campaignScript = "main_campaign.php";

/// "t@getCutinName&weponNumber@<no>&mid@<account>".
[[nodiscard]] ScriptBody cutinName(int equipmentNo);
/// Proficiency: the hammers of the use list.
[[nodiscard]] ScriptBody levelUp(std::int64_t equipId, std::string_view useList);
[[nodiscard]] ScriptBody skillCheck(std::int64_t equipId);
[[nodiscard]] ScriptBody skillUp(std::int64_t equipId, int skill);
[[nodiscard]] ScriptBody evolutionCheck(std::int64_t equipId);
[[nodiscard]] ScriptBody stageOpenCheck(int stage);
[[nodiscard]] ScriptBody materialSynthesis(int target, double shortfall);
[[nodiscard]] ScriptBody forge(std::int64_t equipId);
[[nodiscard]] ScriptBody bulkSet(std::int64_t equipId);

} // namespace torva::old::equipment_requests
