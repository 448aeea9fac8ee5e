/*
 * Serves the campaign from one data file, joined with the stars kept in each account's state. Data
 * rows are cloned before account values are written into them, because the file's records serve
 * other requests too. Preparing a quest only describes it, while a skip run checks stars, count
 * and tickets, then charges, then grants the rewards run by run. Experience is the exception: it
 * is summed over the runs and given once at the end.
 */
#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/install.hpp"

#include <algorithm>

/// The earlier campaign: its map, the preparing of a quest or an ordeal entry, the equipment capacity check before a
/// start, and the skip runs paid with tickets. Quests and entries are "old/common/campaign.json".
namespace torva::server::old {
namespace {

constexpr std::string_view dataFile = "old/common/campaign.json";
constexpr int mostRunsAtOnce = 10;

Record campaignData(Call& call) {
    return call.data(dataFile);
}

/// The stars of each quest, given once: an account past the tutorial starts with those of the data. Its skip tickets
/// come with the account's kit.
Record stars(Call& call) {
    Player& player = call.player();
    Record state = player.state("campaign");
    // The choice between the data's stars and an empty map is made on the first call, by the story
    // progress at that moment, and then stored. The clone keeps the account's stars apart from the
    // data file.
    if (!state["stars"].present()) {
        const bool ready = player.document()["story"].integer() >= storyFinished;
        state.set("stars", ready ? campaignData(call)["stars"].clone() : Record::map());
    }
    return state["stars"];
}

Record mapEntry(Call& call, const Record& entry) {
    Record row = entry.clone();
    const int star = stars(call)[entry["no"].text()].integer();
    // A quest without stars gets neither field, so `clear` appears only together with a star count
    // of at least 1.
    if (star > 0) {
        row.set("star", star);
        row.set("clear", 1);
    }
    return row;
}

Answer campaignMap(Call& call) {
    Record map = Record::list();
    for (const Record& entry : campaignData(call)["map"].values())
        map.push(mapEntry(call, entry));
    return {{"map", map}};
}

// Gives an empty record for a number that is not on the map, which makes `questData` fall back to
// its default name.
Record mapRowOf(Call& call, int no) {
    for (const Record& entry : campaignData(call)["map"].values())
        if (entry["no"].integer() == no) return entry;
    return {};
}

Record questData(Call& call, int no) {
    Record quest = campaignData(call)["quests"][std::to_string(no)].clone();
    if (!quest.present()) return {};
    quest.set("no", no);
    quest.set("name", mapRowOf(call, no)["name"].text("クエスト"));
    quest.set("star", stars(call)[std::to_string(no)].integer());
    quest.set("raidcnt", call.player().count(campaignData(call)["skipTicket"].integer()));
    // These three fields drive the rewards in `runOnce`, which reads them from the data itself;
    // the client's copy goes without them.
    quest.erase("exp");
    quest.erase("gold");
    quest.erase("dropChance");
    return quest;
}

Answer prepareQuest(Call& call) {
    Record quest = questData(call, call.integer("cid"));
    if (!quest.present()) return Refusal{"このクエストは準備できません", 1, Record::map({{"info", "cid"}})};
    return quest;
}

Answer prepareOrdeal(Call& call) {
    const int no = call.integer("no");
    for (const Record& entry : campaignData(call)["ordeals"].values()) {
        // Number and type must both match, since the number alone does not pick the entry.
        if (entry["no"].integer() != no || entry["type"].integer() != call.integer("type")) continue;
        Record data = entry.clone();
        // The enemies and drops are borrowed from quests 1 to 3: ordeal 2 uses quest 2, and ordeal
        // 7 is clamped to quest 3.
        const Record quest = campaignData(call)["quests"][std::to_string(std::clamp(no, 1, 3))];
        data.set("enemy", quest["enemy"].clone());
        data.set("drop", quest["drop"].clone());
        return data;
    }
    return Refusal{"この試練は開催されていません", 1, Record::map({{"info", "no"}})};
}

Answer ordealMasters(Call& call) {
    Record reply = Record::map();
    // The keys count positions from "1" in data order, and are not the entries' `no`.
    int key = 1;
    for (const Record& entry : campaignData(call)["ordeals"].values())
        reply.set(std::to_string(key++), entry.clone());
    return reply;
}

Answer checkEquipMax(Call& call) {
    Player& player = call.player();
    const int held = static_cast<int>(player.state("localdb")["equips"].size());
    // A full store is refused as well: with a maximum of 100, holding 99 passes and holding 100
    // does not.
    if (held >= player.document()["equip_max"].integer()) return Refusal{"", 1, Record::map({{"info", "max"}})};
    return {{"equipNum", held}};
}

/// A refusal whose words the client picks by its reason.
Refusal skipRefusal(std::string_view reason) {
    return Refusal{"", 1, Record::map({{"info", reason}})};
}

// Grants one run's gold and drops at once, but only reports its experience, which `skipRuns` adds
// up and gives.
Record runOnce(Call& call, const Record& quest) {
    Player& player = call.player();
    const std::int64_t exp = quest["exp"].integer64();
    const std::int64_t gold = quest["gold"].integer64();
    player.grant(item::coin, gold);
    Record drop = Record::map();
    for (const Record& no : quest["drop"].values()) {
        // Each listed drop has its own roll, at 50 when the quest sets no chance. An item listed
        // twice can therefore drop twice, and its count becomes 2.
        if (!call.chance(quest["dropChance"].number(50))) continue;
        const std::string key = no.text();
        drop.set(key, drop[key].integer() + 1);
        player.grant(no.integer(), 1);
    }
    return Record::map({{"exp", exp}, {"gold", gold}, {"drop", drop}});
}

/// Skips runs of a quest cleared with three stars: a ticket and the quest's stamina each run.
Answer skipRuns(Call& call) {
    Player& player = call.player();
    const int no = call.integer("cid");
    const int runs = call.integer("ctime");
    const Record quest = campaignData(call)["quests"][std::to_string(no)];
    if (!quest.present()) return Refusal::badRequest();
    if (stars(call)[std::to_string(no)].integer() < 3) return skipRefusal("star");
    if (runs < 1 || runs > mostRunsAtOnce) return skipRefusal("cnt");
    const int ticket = campaignData(call)["skipTicket"].integer();
    // Checked before the stamina is spent, so that a lack of tickets is refused while nothing has
    // been taken yet.
    if (player.count(ticket) < runs) return skipRefusal("ticket");
    // `charge` gives a refusal when it fails, so a true result means not paid. Three runs at 10
    // stamina take 30 here and 3 tickets next.
    if (player.charge(item::stamina, quest["stamina"].integer64() * runs)) return skipRefusal("stamina");
    if (player.charge(ticket, runs)) return skipRefusal("ticket");
    Record list = Record::list();
    std::int64_t exp = 0;
    for (int run = 0; run < runs; ++run) {
        list.push(runOnce(call, quest));
        exp += quest["exp"].integer64();
    }
    // One call for the whole sum, so the reply carries a single level gain: 3 runs of 120 give 360
    // experience together.
    const LevelGain gain = player.gainExp(exp);
    Record reply = Record::map({{"list", list}, {"newQty", player.count(ticket)}});
    if (gain.gainedLevels > 0) reply.set("levelup", gain.record());
    return reply;
}

} // namespace

void installCampaign(Registry& registry) {
    registry.script("main_campaign.php", "map", campaignMap);
    // `prepare` is registered under two scripts, so the script's name decides between a quest and
    // an ordeal.
    registry.script("main_campaign.php", "prepare", prepareQuest);
    registry.script("ordeal.php", "prepare", prepareOrdeal);
    registry.script("localdbgetfunc.php", "getordealMasters", ordealMasters);
    registry.script("equipment.php", "checkEquipMax", checkEquipMax);
    registry.script("proc_campaign_raid.php", "", skipRuns);
}

} // namespace torva::server::old
