#include "localserver/frame/call.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/install.hpp"
#include "localserver/town/facilities.hpp"

namespace torva::server::old {
namespace {

/// The earlier units, with what the dispatch's picker sorts and frames them by, from their master rows where they
/// have none of their own.
Record dispatchPartners(Player& player) {
    Record units = partners(player);
    for (Record unit : units.values()) {
        const Record role = player.call().master("roles", unit["no"].integer());
        if (unit["grade"].absent()) unit.set("grade", role["quality"].orElse(1));
        if (unit["status"].absent()) unit.set("status", role["status"].orElse(Record::map()).clone());
        if (unit["ctime"].absent()) unit.set("ctime", player.call().now());
    }
    return units;
}

} // namespace

void installDispatch(Registry& registry) {
    town::installPartnerDispatch(registry, {.board = "earlier_dispatch",
                                            .data = "old/commerce/dispatch.json",
                                            .partners = dispatchPartners,
                                            .routes = {.earlier = true}});
}

} // namespace torva::server::old
