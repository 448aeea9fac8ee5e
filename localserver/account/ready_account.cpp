/*
 * Builds an account that starts partway through the game, from the tutorial and veteran data in
 * world/accounts.json. makeReadyAccount passes an earlier account to a hook; otherwise it creates
 * the player, sets the tutorial state, replays the tutorial's goods and teams, runs the veteran
 * steps if asked, and binds or offers the account last. The veteran steps grant first, because
 * levelling, outfitting and team saving work on the characters already stored.
 */
#include "localserver/account/ready_account.hpp"

#include "localserver/account/device.hpp"
#include "localserver/handler.hpp"

#include <stdexcept>

namespace torva::server {
namespace {

/// Two in front and two behind.
Team teamOf(const Record& members) {
    Team team;
    for (int slot = 0; slot < std::ssize(team); ++slot)
        team[slot] = {.charaNo = members[slot + 1].integer(), .row = slot < 2 ? Row::Front : Row::Back};
    return team;
}

std::int64_t expOfLevel(Call& call, std::string_view table, const Record& level) {
    return call.master(table, level.integer())["exp"].integer64();
}

// Stops at the first step beyond the player's state, so the steps must be listed in ascending
// order. With steps 10, 20 and 30 and a state of 20, the first two are applied.
void followTutorial(Player& player, const Record& steps) {
    for (const Record& step : steps.values()) {
        if (step["state"].integer() > player.tutorialState()) return;
        player.grant(goodsFrom(step["goods"]));
        if (step["team"].present()) (void)saveTeam(player, TeamType::Quest, 1, teamOf(step["team"]));
    }
}

// Each entry of "counts" pairs a master table with the amount to grant of each row. Rows of
// item_master numbered up to commanderExp are left out, and a character already stored, such as
// one from the tutorial, is not granted again.
void grantEverything(Player& player, const Record& veteran) {
    Call& call = player.call();
    for (const auto& [table, count] : veteran["counts"].entries())
        for (const Record& row : call.masterRows(table))
            if (const int no = row["no"].integer(); no > item::commanderExp || table != "item_master")
                if (storedChara(player, no).absent()) player.grant(no, count.integer());
    player.grant(goodsFrom(veteran["goods"]));
}

/// Gives each of the slots the best free piece that suits it.
void outfit(Player& player, int charaNo) {
    // Walked from the back, so the piece stored last is tried first. An empty result from
    // wearEquip means that it is on, which ends the search for that slot.
    const std::vector<Record> equips = storedEquips(player);
    for (int slot = 1; slot <= equipSlots; ++slot)
        for (auto equip = equips.rbegin(); equip != equips.rend(); ++equip)
            if ((*equip)["chara_no"].is(0) && !wearEquip(player, charaNo, slot, (*equip)["eid"].integer())) break;
}

void makeVeteran(Player& player, const Record& veteran) {
    Call& call = player.call();
    player.gainExp(expOfLevel(call, "user_lv_master", veteran["level"]));
    grantEverything(player, veteran);
    for (Record chara : storedCharas(player)) {
        const int no = chara["no"].integer();
        chara.set("rank", veteran["rank"]);
        gainCharaExp(player, no, expOfLevel(call, levelTableOf(no), veteran["chara_level"]));
    }
    const Team team = teamOf(veteran["team"]);
    // Members get fairies 1, 2, 3 and so on in team order; a refusal is ignored, and the number
    // still moves on.
    int fid = 0;
    for (const int no : membersOf(team)) {
        outfit(player, no);
        (void)wearFairy(player, no, ++fid);
    }
    // Ends at the first number without a team type, so the types must be numbered from 1 without a
    // gap.
    for (int number = 1; const auto type = teamTypeOf(number); ++number)
        (void)saveTeam(player, *type, 1, team);
    // Features add their own past last, as the arena does with its battles, when characters and
    // teams are in place.
    for (const auto& hook : call.hooks().veteran)
        hook(player);
}

} // namespace

Player& makeReadyAccount(Call& call, const ReadyAccount& account) {
    if (account.earlier) {
        if (!call.hooks().earlierAccountMaker) throw std::logic_error("no half of the server keeps earlier accounts");
        return call.hooks().earlierAccountMaker(call, account);
    }
    const Record accounts = call.data("world/accounts.json");
    Player& player = call.createPlayer();
    // Comes before the name and the tutorial steps, since both depend on the state reached. At
    // state 0 the account stays unnamed.
    player.advanceTutorial(account.tutorialState);
    if (player.tutorialState() > 0) player.document().set("name", account.name);
    followTutorial(player, accounts["tutorial"]);
    if (account.veteran) makeVeteran(player, accounts["veteran"]);
    bindOrOffer(player, account.device);
    return player;
}

} // namespace torva::server
