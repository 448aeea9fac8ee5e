#include "localserver/old/common/dispatch_party.hpp"

#include "localserver/frame/call.hpp"
#include "localserver/old/common/earlier_account.hpp"

namespace torva::server::old {
namespace {

/// A unit's fighting power, which the picker sorts by first, from its master row's statuses.
double fightingPower(const Record& status) {
    double power = status["hp"].number() / 10;
    for (const char* field : {"atk", "def", "anti_tank", "guidance", "anti_missile"})
        power += status[field].number();
    return power;
}

/// The earlier units, with what the dispatch's picker sorts and frames them by, from their master rows where they
/// have none of their own.
Record dispatchPartners(Player& player) {
    Record units = partners(player);
    for (Record unit : units.values()) {
        const Record role = player.call().master("roles", unit["no"].integer());
        if (unit["grade"].absent()) unit.set("grade", role["quality"].orElse(1));
        if (unit["status"].absent()) unit.set("status", role["status"].orElse(Record::map()).clone());
        if (unit["status"]["fp"].absent()) unit.child("status").set("fp", fightingPower(unit["status"]));
        if (unit["ctime"].absent()) unit.set("ctime", player.call().now());
    }
    return units;
}

} // namespace

PartnerDispatchSetup earlierDispatchSetup() {
    return {.board = "earlier_dispatch",
            .data = "old/commerce/dispatch.json",
            .partners = dispatchPartners,
            .routes = {.earlier = true},
            .answersTeamEdit = false};
}

Answer saveDispatchParty(Call& call) {
    return editPartnerTeam(call, earlierDispatchSetup());
}

} // namespace torva::server::old
