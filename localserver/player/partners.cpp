#include "localserver/player/partners.hpp"

#include "localserver/frame/call.hpp"

namespace torva::server {

Record partnersOf(Player& player) {
    Record partners = player.state("partners");
    if (!partners.empty()) return partners;
    for (const Record& role : player.call().masterRows("roles")) {
        // The earlier generation's units share the table; a live player's partners are the live ones.
        if (role["generation"].is("earlier")) continue;
        const int pid = partners.size() + 1;
        partners.set(pid, Record::map({{"pid", pid},
                                       {"no", role["no"]},
                                       {"grade", role["quality"]},
                                       {"exp", 0},
                                       {"ctime", player.call().now()},
                                       {"status", role["status"]}}));
    }
    return partners;
}

} // namespace torva::server
