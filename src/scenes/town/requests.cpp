/*
 * Builds the town's requests and sends them on behalf of the scene or node that owns them. Most
 * are a single message whose reply goes straight to the caller. The town's state and the dispatch
 * list are chains of two, in which the second step starts only after the first has succeeded and a
 * refusal goes to the caller at once. Either way the caller's onReply is the one place where the
 * outcome arrives.
 */
#include "scenes/town/requests.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/loaders.hpp"
#include "core/request.hpp"
#include "core/settings.hpp"
#include "protocol/town.hpp"

namespace torva::town {
namespace {

using RequestCode = protocol::town::Code;

// Fitting and removing a gem share one list of grants, kept here so that the two can't drift
// apart.
void sendGemChange(Owner owner, Request request, OnReply onReply) {
    send(owner, request.grants({"equipstatus", "new_items", "chara"}), std::move(onReply));
}

} // namespace

void requestRecipes(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::Recipes}.trailingSeparator(), std::move(onReply));
}

void requestCreation(Owner owner, const Record& recipe, CraftType type, int count, OnReply onReply) {
    // The craft type decides which master table the recipe's number is looked up in, as the number
    // alone doesn't tell equipment from items.
    const Record master = _getMaster(type == CraftType::Equipment ? "equip_master" : "item_master", recipe["no"]);
    Request request{RequestCode::Create};
    // The recipe's own type goes first; the master row's type only fills in when the recipe has
    // none.
    request.value("itemno", recipe["no"]).value("itemtype", recipe["type"].orElse(master["type"]));
    // The enum's value itself is sent, 1 for equipment and 2 for items, so renumbering CraftType
    // would change the message.
    request.number("crafttype", static_cast<int>(type)).number("craftcount", count);
    send(owner, request.grants({"equipstatus", "new_items"}), std::move(onReply));
}

void requestSynthesis(Owner owner, const Record& base, const Record& material, OnReply onReply) {
    Request request{RequestCode::Synthesize};
    request.value("baseid", base["eid"]).value("subid", material["eid"]);
    send(owner, request.grants({"equipdata", "equipdata_sub", "new_items"}), std::move(onReply));
}

void requestGemFitting(Owner owner, const Record& equip, int slot, int gemNo, OnReply onReply) {
    sendGemChange(
        owner,
        Request{RequestCode::FitGem}.number("gemno", gemNo).value("equipeid", equip["eid"]).number("gemslot", slot),
        std::move(onReply));
}

void requestGemRemoval(Owner owner, const Record& equip, int slot, int gemNo, OnReply onReply) {
    sendGemChange(
        owner,
        Request{RequestCode::RemoveGem}.value("equipeid", equip["eid"]).number("gemslot", slot).number("gemno", gemNo),
        std::move(onReply));
}

std::string_view nameOf(FarmTable table) {
    return table == FarmTable::Hub ? "farm_master" : "farms";
}

void requestTownState(Owner owner, FarmTable table, OnReply onReply) {
    const std::string_view name = nameOf(table);
    Request masters{REQ_CODE_GET_MASTER};
    // The lambda may keep the view after this function has returned, because nameOf gives string
    // literals.
    masters.text("table", name).files([name](const Reply& reply) { DB_MASTER_DATA().set(name, reply["db"][name]); });
    if (table == FarmTable::Hub) masters.quietly();
    send(owner, masters, [owner, onReply = std::move(onReply)](const Reply& reply) {
        // Without its table the state would be of no use to the caller, so a refusal ends the
        // chain here.
        if (reply.refused()) return onReply(reply);
        send(owner, Request{RequestCode::TownState}, onReply);
    });
}

void requestHarvest(Owner owner, int amount, OnReply onReply) {
    send(owner, Request{RequestCode::Harvest}.number("gen", 1).number("prod", amount), std::move(onReply));
}

void requestDispatchList(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::DispatchList}, [owner, onReply = std::move(onReply)](const Reply& list) {
        if (list.refused()) return onReply(list);
        // A successful table reply only clears the way: the callback then passes on the missions,
        // which it has kept from the first reply.
        loadMasterTables(owner, {"dispatch_condition_master"},
                         [list, onReply](const Reply& table) { onReply(table.refused() ? table : list); });
    });
}

void requestDispatchStart(Owner owner, int index, const std::vector<int>& slots, int teamNo, double rate,
                          OnReply onReply) {
    Request request{RequestCode::DispatchStart};
    request.list("team_pid", slots, ",").number("index", index).number("team_no", teamNo);
    // The rate is sent as a whole number, rounded down: 87.9 goes out as 87.
    send(owner, request.number("percent", floorToInt(rate)), std::move(onReply));
}

void requestDispatchRewards(Owner owner, int index, OnReply onReply) {
    send(owner, Request{RequestCode::DispatchRewards}.number("index", index).grants({"new_items", "chara_data"}),
         std::move(onReply));
}

} // namespace torva::town
