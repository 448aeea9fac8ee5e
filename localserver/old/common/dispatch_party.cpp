#include "localserver/old/common/dispatch_party.hpp"

#include "localserver/frame/call.hpp"
#include "localserver/old/common/earlier_account.hpp"

namespace torva::server::old {
namespace {

/// The earlier units as the unit list gives them, so that the dispatch shows, and leaves behind, the figures that
/// every earlier screen shows; a unit that the growth does not know keeps its master row's statuses.
Record dispatchPartners(Player& player) {
    Record units = Record::map();
    for (const Record& unit : partners(player).valuesByKey()) {
        const std::int64_t pid = unit["pid"].integer64();
        if (const Record row = growthPieces().wearer(player, pid); row.isMap()) {
            units.set(pid, row);
            continue;
        }
        Record copy = unit.clone();
        const Record role = player.call().master("roles", unit["no"].integer());
        if (copy["status"].absent()) copy.set("status", role["status"].orElse(Record::map()).clone());
        if (copy["ctime"].absent()) copy.set("ctime", player.call().now());
        units.set(pid, copy);
    }
    return units;
}

} // namespace

PartnerDispatchSetup earlierDispatchSetup() {
    return {.board = "earlier_dispatch",
            .data = "old/commerce/dispatch.json",
            .partners = dispatchPartners,
            .storedPartners = partners,
            .routes = {.earlier = true},
            .answersTeamEdit = false};
}

Answer saveDispatchParty(Call& call) {
    return editPartnerTeam(call, earlierDispatchSetup());
}

} // namespace torva::server::old
