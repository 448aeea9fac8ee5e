/*
 * Builds accounts from data kits and keeps their units, avatars and round progress under the
 * document's `old` record. A kit is laid over what the account holds, so the new kit goes first
 * and the veteran's second, followed by the features' hooks. The readers here hand out those
 * stored records, and the user record turns them into the lists that the client reads.
 */
#include "localserver/old/common/earlier_account.hpp"

#include "localserver/account/device.hpp"
#include "localserver/frame/call.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace torva::server::old {
namespace {

constexpr int firstResearchBook = 30001;
constexpr int lastResearchBook = 32999;
constexpr int defaultFavorite = 16;

Record earlierRecords(Player& player) {
    return player.document().child("old");
}

// The number comes from a sequence named after the collection and the account, such as "old
// partners 7" for uid 7, so units and avatars are numbered separately.
Record addNumbered(Player& player, std::string_view collection, int no) {
    const int pid = player.call().store().nextNumber(fmt::format("old {} {}", collection, player.uid()));
    Record record = Record::map({{"pid", pid}, {"no", no}});
    earlierRecords(player).child(collection).set(pid, record);
    return record;
}

void apply(Player& player, const Record& kit) {
    Record& document = player.document();
    // Stacks are left out here because setting the field would replace the whole map. The next
    // loop sets them one by one: a kit with 5000 of an item overwrites 100 of it, without adding,
    // and other items stay.
    for (const auto& [field, value] : kit["document"].entries())
        if (field != "stacks") document.set(field, value.clone());
    for (const auto& [no, count] : kit["document"]["stacks"].entries())
        document.child("stacks").set(no, count);
    // Units and avatars are added on each call, so one named by both kits is held twice under two
    // `pid`s.
    for (const Record& no : kit["partners"].values())
        addPartner(player, no.integer());
    for (const Record& no : kit["avatars"].values())
        addAvatar(player, no.integer());
    if (kit["round"].present()) earlierRecords(player).set("round", kit["round"].clone());
}

Record listOf(const Record& map) {
    Record list = Record::list();
    for (const Record& record : map.values())
        list.push(record);
    return list;
}

} // namespace

Player* earlierAccountOfDevice(Call& call, std::string_view device) {
    return playerOfDevice(call, device, true);
}

Player& makeEarlierAccount(Call& call, const ReadyAccount& account) {
    const Record kits = call.data("old/common/accounts.json");
    Player& player = call.createEarlierPlayer();
    apply(player, kits["new"]);
    if (account.veteran) giveVeteranHoldings(call, player);
    player.advanceTutorial(account.veteran ? tutorialFinished : account.tutorialState);
    // Set after the kits, whose document fields could overwrite it. An account still at state 0
    // does not take the name.
    if (player.tutorialState() > 0) player.document().set("name", account.name);
    // Past the tutorial, the story is past its own tutorial too.
    if (player.tutorialState() >= tutorialFinished)
        player.document().set("story", std::max(player.document()["story"].integer(), storyFinished));
    bindOrOffer(player, account.device);
    return player;
}

void giveVeteranHoldings(Call& call, Player& player) {
    apply(player, call.data("old/common/accounts.json")["veteran"]);
    // The hooks run after the kit, so a feature finds the veteran's stacks and units already in
    // place.
    for (const auto& hook : call.hooks().earlierVeteran)
        hook(player);
}

void holdAsTheVeteran(Call& call, Player& player) {
    // The erasing comes first because `apply` adds: otherwise the former units would remain beside
    // the new ones. It also drops `favorite_pid`, so the first unit added from the kits becomes
    // the secretary.
    for (const char* held : {"old", "stacks", "features"})
        player.document().erase(held);
    apply(player, call.data("old/common/accounts.json")["new"]);
    giveVeteranHoldings(call, player);
}

Record tutorialRewards(Call& call, int state) {
    return call.data("old/common/accounts.json")["tutorial_rewards"][std::to_string(state)];
}

void grantTutorialRewards(Call& call, Player& player, int before) {
    for (const auto& [state, pairs] : call.data("old/common/accounts.json")["tutorial_rewards"].entries()) {
        const int left = Record(state).integer();
        // Grants state s when before <= s < the present state. Rising from 3 to 6 gives 3, 4 and
        // 5; state 6 follows on the next rise, from 6, so consecutive calls neither miss nor
        // repeat one.
        if (before > left || player.tutorialState() <= left) continue;
        for (const Record& pair : pairs.values())
            player.grant(pair[1].integer(), pair[2].integer());
    }
}

Record partners(Player& player) {
    return earlierRecords(player).child("partners");
}

// Lists what has changed so far in the request, so callers use it after their charges and grants.
Record newItems(Player& player) {
    Record list = Record::list();
    for (const Record& stack : player.changedStacks().values())
        list.push(Record::map({{"item_no", stack["no"]}, {"new_qty", stack["num"]}}));
    return list;
}

Record addPartner(Player& player, int no) {
    Record partner = addNumbered(player, "partners", no);
    partner.set("lv", 1);
    partner.set("exp", 0);
    // The secretary is named by its unit number, not by the id of the unit owned.
    if (earlierRecords(player)["favorite_pid"].absent()) earlierRecords(player).set("favorite_pid", no);
    return partner;
}

Record avatars(Player& player) {
    return earlierRecords(player).child("avatars");
}

Record addAvatar(Player& player, int no) {
    return addNumbered(player, "avatars", no);
}

Record round(Player& player) {
    return earlierRecords(player).child("round");
}

int newestRound(Player& player) {
    return round(player)["new_round"].integer(1);
}

void addEarlierUserRecord(Player& player, Record& reply) {
    reply.set("generation", Player::earlierGeneration);
    reply.set("partners", listOf(partners(player)));
    reply.set("avatars", listOf(avatars(player)));
    // A clone, so the default round 1 goes into the reply without being written to the account.
    Record progress = round(player).clone();
    progress.set("new_round", newestRound(player));
    reply.set("round", progress);
    reply.set("favorite_pid", earlierRecords(player)["favorite_pid"].orElse(defaultFavorite));
    reply.set("story", player.document()["story"].integer());
    // The earlier book picker looks for research books among the items.
    Record items = reply.child("bag").child("items");
    // The gem list is rebuilt rather than altered while it is being read. Stack 30001 moves to the
    // items, and 33000 stays with the gems.
    Record gems = Record::list();
    for (const Record& stack : reply["bag"]["gem"].values()) {
        const int no = stack["no"].integer();
        (no >= firstResearchBook && no <= lastResearchBook ? items : gems).push(stack);
    }
    reply.child("bag").set("gem", gems);
    // The earlier composition and strengthening read their pieces from the user record.
    if (Record pieces = strengthPieces(player); !pieces.empty()) reply.child("bag").set("equips", pieces);
}

int gradeAfter(Call& call, int grade, std::int64_t exp) {
    // `role_lvs` gives the total experience that takes a unit out of each grade.
    for (Record row = call.master("role_lvs", grade); row["exp"].integer64() > 0 && exp >= row["exp"].integer64();
         row = call.master("role_lvs", grade))
        ++grade;
    return grade;
}

} // namespace torva::server::old
