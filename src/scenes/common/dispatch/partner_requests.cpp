/*
 * Builds and sends the dispatch's requests and files into the user data what some replies bring.
 * Fetching the missions is a chain: the list, then the conditions table, then the other tables
 * still lacking, where the first refusal ends the chain and goes to onReply. The other functions
 * send one request each and differ in their fields and in what they file.
 */
#include "scenes/common/dispatch/partner_requests.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/loaders.hpp"
#include "core/request.hpp"
#include "protocol/partner_dispatch.hpp"

namespace torva {
namespace {

using RequestCode = protocol::partner_dispatch::Code;

// A team edit names the team by number and not by mission index: mission 1 is team 13.
constexpr int teamsBeforeDispatch = 12;

void filePartners(const Reply& reply) {
    // The stored partners are replaced as a whole, and only by a map, so a reply without them
    // leaves them alone.
    if (reply["partners"].isMap()) USER_DATA().set("partners", reply["partners"]);
}

/// The party comes back with experience; its partners are kept by pid.
void fileTeamExperience(const Reply& reply) {
    for (const Record& unit : reply["team"].values()) {
        Record partner = USER_DATA()["partners"][unit["pid"].integer64()];
        // Members that the user data does not hold are skipped.
        if (!partner.isMap()) continue;
        // A given `exp` is the new total and wins; otherwise the gain is added, so 100 with a
        // `getexp` of 30 becomes 130.
        partner.set("exp", unit["exp"].present() ? unit["exp"].integer64()
                                                 : partner["exp"].integer64() + unit["getexp"].integer64());
    }
}

// onReply is called once, with the refusal or with the last table reply.
void loadTables(Owner owner, const OnReply& onReply) {
    loadMasterTables(owner, {"entrust_reward_conditions"}, [owner, onReply](const Reply& reply) {
        std::vector<std::string> lacking{"roles", "role_resources", "items"};
        std::erase_if(lacking, [](const std::string& table) { return _getMaster(table).present(); });
        if (reply.refused() || lacking.empty()) return onReply(reply);
        loadMasterTables(owner, lacking, onReply);
    });
}

} // namespace

void requestPartnerMissions(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::List}.files(filePartners), [owner, onReply](const Reply& list) {
        if (list.refused()) return onReply(list);
        // The table reply matters only if it is a refusal; otherwise the caller gets the list
        // fetched before it.
        loadTables(owner, [list, onReply](const Reply& tables) { onReply(tables.refused() ? tables : list); });
    });
}

void requestPartnerFormation(Owner owner, int index, OnReply onReply) {
    send(owner, Request{RequestCode::Formation}.number("index", index), std::move(onReply));
}

void requestPartnerTeamEdit(Owner owner, int index, const std::vector<int>& team, OnReply onReply) {
    Request request{RequestCode::EditTeam};
    request.number("tid", index + teamsBeforeDispatch).list("team_pid", team, ",").number("team_leader_pos", 1);
    send(owner, request, std::move(onReply));
}

void requestPartnerStart(Owner owner, int index, const std::vector<int>& team, double rate, OnReply onReply) {
    Request request{RequestCode::Start};
    // The percentage is sent as a whole number, rounded down: 37.9 goes out as 37.
    request.list("team_pid", team, ",").number("index", index).number("percent", floorToInt(rate));
    send(owner, request, std::move(onReply));
}

void requestPartnerCancel(Owner owner, int index, OnReply onReply) {
    send(owner, Request{RequestCode::Cancel}.number("index", index), std::move(onReply));
}

void requestPartnerRewards(Owner owner, int index, OnReply onReply) {
    // Filed also when the scene has gone by the time the reply comes.
    send(owner,
         Request{RequestCode::Collect}
             .number("index", index)
             .grants({"new_items", "chara_data"})
             .files(fileTeamExperience),
         std::move(onReply));
}

std::vector<int> partnerIds(const Record& list) {
    std::vector<int> ids;
    // Read in key order, so that an id's position is its slot. An entry that is no number becomes
    // -1 and keeps its place, so the ids after it do not shift.
    for (const Record& id : list.valuesByKey())
        ids.push_back(id.integer(-1));
    return ids;
}

} // namespace torva
