/*
 * Lists, hands over and fills a player's gift box, which lives as one list in the player's state.
 * Both claims walk that list, pass the gifts to be claimed through handOver, which also fills the
 * reply, and gather the rest in a new list. The new list is stored only after something was handed
 * over, so a refused claim leaves the box as it was. Two account hooks put kits from the data file
 * into the box and number their gifts, and a single claim looks a gift up by that number.
 */
#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"
#include "protocol/old/home.hpp"

/// The earlier present box: gifts that wait in the account's "old_presents", listed by 4607 and claimed one by one
/// (4603) or all at once (4609). A unit that the account already has turns into data.
namespace torva::server::old {
namespace {

using Code = protocol::old::home::Code;

// As text this sorts before real dates, so expired has to rule it out before it compares.
constexpr std::string_view never = "0000-00-00 00:00:00";

// Puts an empty list in place on first use, so that callers can walk it or add to it without a
// check.
Record box(Player& player) {
    Record state = player.state("old_presents");
    if (!state["list"].isList()) state.set("list", Record::list());
    return state["list"];
}

/// A gift past its deadline is no longer shown and can no longer be claimed.
bool expired(Call& call, const Record& gift) {
    // The limits are compared as texts, which needs both in the same year-first, zero-padded form.
    // The comparison is strict: a gift is still good in the very second of its limit.
    const std::string limit = gift["viewlimit"].text(never);
    return limit != never && limit < formatTime(call.now());
}

bool ownsUnit(Player& player, int no) {
    for (const Record& unit : partners(player).values())
        if (unit["no"].is(no)) return true;
    return false;
}

/// Hands one gift over, into the lists of the reply.
void handOver(Call& call, Player& player, const Record& gift, Record& reply) {
    const int no = gift["no"].integer();
    // A quantity that is missing, zero or negative counts as 1. Units ignore it, since the branch
    // below adds one unit per gift.
    const std::int64_t qty = std::max<std::int64_t>(gift["qty"].integer64(1), 1);
    if (gift["type"].is("role")) {
        // This must be asked before addPartner, or a new unit would count as a duplicate.
        if (ownsUnit(player, no)) {
            const Record data = call.data("old/home/presents.json")["duplicate"];
            // What the unit turned into is granted as items are, so that the client files it with them.
            for (const Record& record :
                 player.grant(data["no"].integer(item::coin), data["qty"].integer64(1000)).values())
                reply.child("getItems").push(record);
            reply.set("dateFlag", 1);
            return;
        }
        // The flag is set on a clone, for the reply alone.
        Record unit = addPartner(player, no).clone();
        unit.set("avatar_flag", 0);
        reply.child("getPartners").push(unit);
        return;
    }
    for (const Record& record : player.grant(no, qty).values())
        reply.child("getItems").push(record);
}

Answer list(Call& call) {
    Player& player = call.player();
    Record shown = Record::list();
    for (const Record& gift : box(player).values())
        if (!expired(call, gift)) shown.push(gift.clone());
    return {{"allflag", !shown.empty()}, {"present", shown}};
}

Record emptyClaim() {
    return Record::map({{"getPartners", Record::list()}, {"getItems", Record::list()}});
}

Answer claim(Call& call) {
    Player& player = call.player();
    // Without an id the request looks for -1, which fillBox does not give, as its numbers start
    // above zero.
    const int id = call.integer("id", -1);
    Record kept = Record::list();
    Record reply = emptyClaim();
    bool found = false;
    for (const Record& gift : box(player).values()) {
        // Once one gift is found the rest are kept, even one with the same id.
        if (!found && gift["id"].is(id) && !expired(call, gift)) {
            found = true;
            handOver(call, player, gift, reply);
        } else {
            kept.push(gift);
        }
    }
    if (!found) return Refusal{"プレゼントが見つかりません"};
    player.state("old_presents").set("list", kept);
    reply.set("new_items", player.changedStacks());
    return reply;
}

Answer claimAll(Call& call) {
    Player& player = call.player();
    Record kept = Record::list();
    Record reply = emptyClaim();
    int count = 0;
    for (const Record& gift : box(player).values()) {
        if (expired(call, gift)) {
            kept.push(gift);
            continue;
        }
        handOver(call, player, gift, reply);
        ++count;
    }
    if (count == 0) return Refusal{"受け取れるプレゼントがありません"};
    // handOver may have set the flag for a single duplicate; the reply for the whole box goes
    // without it.
    reply.erase("dateFlag");
    player.state("old_presents").set("list", kept);
    reply.set("presentCount", count);
    reply.set("new_items", player.changedStacks());
    return reply;
}

void fillBox(Player& player, std::string_view kit) {
    Record list = box(player);
    const Record gifts = player.call().data("old/home/presents.json")[kit];
    // In an empty box the first gift gets 1, the next 2.
    int id = list.size();
    for (const Record& gift : gifts.values()) {
        Record entry = gift.clone();
        if (entry["viewlimit"].absent()) entry.set("viewlimit", std::string(never));
        entry.set("id", ++id);
        list.push(entry);
    }
}

} // namespace

void installHomePresents(Registry& registry) {
    handleEarlier(registry, {
                                {Code::PresentList, list},
                                {Code::PresentClaim, claim},
                                {Code::PresentClaimAll, claimAll},
                            });
    registry.onNewEarlierAccount([](Player& player) { fillBox(player, "starter"); });
    registry.onEarlierVeteran([](Player& player) { fillBox(player, "veteran"); });
}

} // namespace torva::server::old
