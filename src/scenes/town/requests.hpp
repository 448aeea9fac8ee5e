#pragma once

#include "core/reply.hpp"
#include "platform/owner.hpp"

/// What the town's facilities ask of the server. A success is filed into `USER_DATA` before `onReply` hears it.
namespace torva::town {

enum class CraftType { Equipment = 1, Item = 2 };

void requestRecipes(Owner owner, OnReply onReply);
void requestCreation(Owner owner, const Record& recipe, CraftType type, int count, OnReply onReply);
void requestSynthesis(Owner owner, const Record& base, const Record& material, OnReply onReply);
void requestGemFitting(Owner owner, const Record& equip, int slot, int gemNo, OnReply onReply);
void requestGemRemoval(Owner owner, const Record& equip, int slot, int gemNo, OnReply onReply);

/// The hub and the farm scene each read a table of their own.
enum class FarmTable { Hub, Scene };
[[nodiscard]] std::string_view nameOf(FarmTable table);
/// Fetches the table and then the town's state. `onReply` hears the state, or the refusal of the table.
void requestTownState(Owner owner, FarmTable table, OnReply onReply);
void requestHarvest(Owner owner, int amount, OnReply onReply);

/// Fetches the missions and then their conditions. `onReply` hears the missions, or the refusal of either.
void requestDispatchList(Owner owner, OnReply onReply);
void requestDispatchStart(Owner owner, int index, const std::vector<int>& slots, int teamNo, double rate,
                          OnReply onReply);
void requestDispatchRewards(Owner owner, int index, OnReply onReply);

} // namespace torva::town
