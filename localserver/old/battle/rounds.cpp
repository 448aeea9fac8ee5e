#include "localserver/handler.hpp"
#include "localserver/old/battle/stage_progress.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"
#include "localserver/old/common/squads.hpp"

#include <fmt/format.h>

#include <algorithm>

/// The earlier real-time battle: the rounds of the main line, their bosses, the daily, union and event bosses and the
/// guided tutorial fights, their results, stars, continues and rewards. A round stands in a chapter and at a stage
/// of it (`placeOf`); what it holds is made from "old/battle/battle.json" and grows with both, under the names,
/// missions and drops that the stage hub's chapters give it. Fuel is the stamina item.
namespace torva::server::old {
namespace {

enum class Code {
    Round = 4300,
    Result = 4302,
    UnionRound = 4306,
    UnionResult = 4308,
    EventRound = 4310,
    EventResult = 4312,
    Continue = 4314,
    TutorialRound = 4350,
};

enum Flag { NormalRound = 1, NormalBoss = 2, DailyBoss = 3 };

constexpr std::string_view dataFile = "old/battle/battle.json";
constexpr int slots = 6;
constexpr int expPerWin = 40;

/// Where a round stands: its chapter and its stage in it.
struct Place {
    int chapter = 1;
    int stage = 1;
};

/// A round as the stage hub's chapters name it: its entry there (absent for a round that they do not name), the name
/// of its chapter, and its place.
struct HubRound {
    Record entry;
    Record chapterName;
    Place place;
};

/// A round of the stage hub's chapters stands at its chapter's place and its own place in that chapter; any other
/// round is numbered chapter * 100 + stage.
HubRound hubRound(Call& call, int round) {
    int chapterPlace = 0;
    for (const Record& chapter : call.data("old/stage/chapters.json")["chapters"].values()) {
        ++chapterPlace;
        int stage = 0;
        for (const Record& entry : chapter["rounds"].values()) {
            ++stage;
            if (entry["no"].integer() == round) return {entry, chapter["name"], {chapterPlace, stage}};
        }
    }
    // Such a round still takes its chapter's name from the hub, so that the battle and its result name the chapter
    // as the map does.
    const Place place{std::max(1, round / 100 % 100), std::max(1, round % 100)};
    return {{}, call.data("old/stage/chapters.json")["chapters"][place.chapter]["name"], place};
}

/// A monster of the round: its master's status grown by the round's strength.
Record monster(Call& call, int no, double power) {
    const Record master = call.master("monsters", no);
    Record status = master["status"].clone();
    for (const char* field : {"hp", "atk", "def", "guidance", "anti_tank"})
        status.set(field, std::floor(status[field].number() * power));
    return Record::map({{"no", no}, {"status", status}});
}

/// The first chapter takes a new player on from the guided fights' strength to a chapter's; the others grow on.
double strengthOf(Place place) {
    if (place.chapter <= 1) return 0.3 + 0.04 * (place.stage - 1);
    return 1 + 0.35 * (place.chapter - 1) + 0.06 * (place.stage - 1);
}

/// A round that the stage hub's chapters name lends its names and missions to the one made here.
void layHubRound(Record& round, const HubRound& hub) {
    if (hub.entry.absent()) return;
    for (const auto& [field, value] : hub.entry.entries())
        round.set(field, value.clone());
    round.set("chapterName", hub.chapterName.text(round["chapterName"].text()));
}

Record roundRecord(Call& call, int no) {
    const Record table = battleData(call);
    const HubRound hub = hubRound(call, no);
    const Place place = hub.place;
    const int chapter = place.chapter;
    const Record names = table["chapterNames"];
    const int maps = std::max<int>(1, static_cast<int>(table["maps"].size()));
    Record round = Record::map({
        {"no", no},
        {"name", fmt::format("{}-{}", chapter, place.stage)},
        {"chapterName", hub.chapterName.text(
                            names[1 + (chapter - 1) % std::max<int>(1, static_cast<int>(names.size()))].text("平原"))},
        {"map_top", table["maps"][1 + (chapter - 1) % maps].text()},
        {"map_botton", table["mapsBottom"][1 + (chapter - 1) % maps].text()},
        {"boss_timelimit", table["bossTimeLimit"].integer()},
        {"cost_value", table["bossCost"].integer()},
        {"hourCoin", 600 + 40 * no % 997},
        {"hourExp", 300 + 20 * no % 499},
    });
    int n = 1;
    for (const Record& star : table["stars"].values()) {
        round.set(fmt::format("startype_{}", n), star["type"].integer());
        round.set(fmt::format("starvalue_{}", n), star["value"].integer());
        ++n;
    }
    const double power = strengthOf(place);
    const Record pool = table["monsters"];
    Record monsters = Record::list();
    const int count = std::min(slots, 2 + (place.stage + chapter) % 5);
    for (int slot = 0; slot < count; ++slot)
        monsters.push(monster(call, pool[1 + (no + slot) % std::max<int>(1, static_cast<int>(pool.size()))].integer(1),
                              power * 0.6));
    round.set("monsterDatas", monsters);
    Record bosses = Record::list();
    bosses.push(monster(call, table["bosses"][1 + chapter % 2].integer(7), power * 0.3));
    bosses.push(monster(call, pool[1].integer(1), power * 0.4));
    bosses.push(monster(call, pool[2].integer(2), power * 0.4));
    round.set("bossDatas", bosses);
    layHubRound(round, hub);
    for (const auto& [field, value] : roundRewards(hub.entry, table).entries())
        round.set(field, value);
    return round;
}

/// The round's three stars as a text of flags ("101"), as the stage hub counts them.
Record starsOf(Call& call, int round) {
    const Record held = roundStars(call, round);
    std::string stars;
    for (int i = 1; i <= 3; ++i)
        stars += held[i].integer() > 0 ? '1' : '0';
    return Record(stars);
}

/// The stars earned now, "1" before and "2" now, kept with the better of those that the round counts already, so that
/// a report naming only the stars of this fight loses none that the hub showed.
void keepStars(Call& call, int round, const std::string& sent) {
    const Record counted = roundStars(call, round);
    Record stars = Record::list();
    for (std::size_t i = 0; i < 3; ++i) {
        const bool earned = i < sent.size() && (sent[i] == '1' || sent[i] == '2');
        stars.push(earned || counted[static_cast<std::int64_t>(i) + 1].integer() > 0 ? 1 : 0);
    }
    earnStars(call.player(), round, stars);
}

/// The units of the squad that the request names (`team_pid`, squad 1 when absent), in slot order.
std::vector<std::int64_t> squadUnits(Call& call) {
    std::vector<std::int64_t> pids;
    for (const Record& pid : earlierSquad(call.player(), call.integer("team_pid", 1))["team_pid"].values())
        if (pid.integer64() > 0 && partners(call.player())[pid.integer64()].isMap()) pids.push_back(pid.integer64());
    return pids;
}

/// Whether a squad of the account holds a unit of its own.
bool holdsUnits(Player& player, int squad) {
    for (const Record& pid : earlierSquad(player, squad)["team_pid"].values())
        if (pid.integer64() > 0 && partners(player)[pid.integer64()].isMap()) return true;
    return false;
}

/// The squad must be one of the account's and hold a unit of its own.
Refused checkTeam(Call& call) {
    if (!earlierSquad(call.player(), call.integer("team_pid", 1)).isMap()) return Refusal::badRequest();
    if (squadUnits(call).empty()) return Refusal{"1人以上編成しておく必要があります"};
    return std::nullopt;
}

/// A main round is open up to the account's newest; its start and its result alike refuse one beyond it, so that no
/// report claims a round that the account could not have fought.
Refused checkRoundOpen(Player& player, int no) {
    if (no < 1 || no > newestRound(player)) return Refusal{"このラウンドはまだ開いていません"};
    return std::nullopt;
}

Refused chargeFuel(Player& player, int cost) {
    if (cost <= 0) return std::nullopt;
    if (player.count(item::stamina) < cost) return Refusal{"燃料が足りません"};
    return player.charge(item::stamina, cost);
}

void addFuel(Player& player, Record& reply) {
    reply.set("newStaminaNo", item::stamina);
    reply.set("newStamina", player.count(item::stamina));
}

void addContinue(Call& call, Record& reply) {
    reply.set("continueBattle", true);
    reply.set("continue_cost", battleData(call)["continueCost"].integer());
    reply.set("no_damage_time", battleData(call)["noDamageTime"].integer());
}

/// What a daily round gives: its boss's experience and, as its boss's drops, those that the daily page shows for its
/// difficulty (its row's `drop`). A daily boss has no first-clear reward and no drops by the minute.
Record dailyRewards(Call& call, const Record& difficulty) {
    const Record rewards = roundRewards({}, battleData(call));
    const Record drops = difficulty["drop"].isCollection() ? difficulty["drop"] : rewards["drop_boss"];
    return Record::map({{"exp_boss", rewards["exp_boss"]}, {"drop_boss", drops.clone()}});
}

/// A daily round is a difficulty of the stage hub (a row of "dailyround_difs"), which fights the daily boss of its
/// `difficult` and counts a try of its stage (`round_no`) as it starts; a number of the data's own is a boss alone.
Answer startDailyRound(Call& call, Player& player) {
    const Record difficulty = call.master("dailyround_difs", call.integer("resid"));
    const int boss = difficulty.present() ? difficulty["difficult"].integer() : call.integer("resid");
    const Record daily = battleData(call)["dailyRounds"][std::to_string(boss)];
    if (!daily.present()) return Refusal{"このデイリーステージは開いていません"};
    if (difficulty.present() && !useDailyTry(player, difficulty["round_no"].integer()))
        return Refusal{"本日の挑戦回数が残っていません"};
    Record reply = Record::map();
    Record round = roundRecord(call, 100 + boss);
    round.set("no", call.integer("resid"));
    round.set("name", daily["name"]);
    round.set("chapterName", "デイリー");
    Record monsters = Record::list();
    monsters.push(monster(call, daily["monster"].integer(7), daily["power"].number(1)));
    round.set("monsterDatas", monsters);
    round.set("cost_value", 0);
    for (const char* field : {"drop_first", "drop"})
        round.erase(field);
    for (const auto& [field, value] : dailyRewards(call, difficulty).entries())
        round.set(field, value);
    reply.set("roundDatas", round);
    reply.set("dailyRematch", 1);
    addFuel(player, reply);
    addContinue(call, reply);
    return reply;
}

Answer startRound(Call& call) {
    if (auto refused = checkTeam(call)) return *refused;
    Player& player = call.player();
    const int flag = call.integer("flag", NormalRound);
    if (flag == DailyBoss) return startDailyRound(call, player);
    Record reply = Record::map();
    const int no = call.integer("resid");
    if (auto refused = checkRoundOpen(player, no)) return *refused;
    Record record = roundRecord(call, no);
    if (flag == NormalBoss)
        if (auto refused = chargeFuel(player, record["cost_value"].integer())) return *refused;
    reply.set("roundDatas", record);
    reply.set("clearStar", starsOf(call, no));
    addFuel(player, reply);
    if (flag == NormalBoss) addContinue(call, reply);
    return reply;
}

Answer startTutorialRound(Call& call) {
    Record round = roundRecord(call, 101);
    Record monsters = Record::list();
    const int state = call.integer("tutorialState");
    for (int slot = 0; slot < (state == 3 ? 1 : 3); ++slot)
        monsters.push(monster(call, 1 + slot, 0.3));
    round.set("monsterDatas", monsters);
    round.set("bossDatas", monsters);
    round.erase("boss_timelimit");
    // A guided fight gives no experience and no clear's rewards: the round shows only what its result does.
    for (const char* field : {"exp_boss", "drop_first", "drop", "drop_boss"})
        round.erase(field);
    if (const Record given = tutorialRewards(call, state); given.isList()) round.set("drop_boss", given.clone());
    return {{"roundDatas", round}};
}

/// The round of a lone boss of "battle.json" (its `monster`, `power`, `name`), which costs no fuel.
Record loneBossRound(Call& call, const Record& boss, int base, std::string_view chapter) {
    Record round = roundRecord(call, base);
    round.set("no", 1);
    round.set("name", boss["name"]);
    round.set("chapterName", chapter);
    Record bosses = Record::list();
    bosses.push(monster(call, boss["monster"].integer(7), boss["power"].number(1)));
    round.set("bossDatas", bosses);
    round.set("cost_value", 0);
    return round;
}

Answer startUnionRound(Call& call) {
    if (auto refused = checkTeam(call)) return *refused;
    Record round = loneBossRound(call, battleData(call)["unionBoss"], 101, "連合");
    round.set("bossPos", Record::list({100, 20}));
    Record reply = Record::map({{"roundDatas", round}});
    // The union's mission sets its running stage's boss in place of the stand-in.
    for (const auto& hook : call.hooks().unionBossRound)
        hook(call.player(), reply);
    addFuel(call.player(), reply);
    return reply;
}

Answer startEventRound(Call& call) {
    if (auto refused = checkTeam(call)) return *refused;
    beginEventChallenge(call.player());
    const Record boss = battleData(call)["eventBoss"];
    Record round = loneBossRound(call, boss, 201, "イベント");
    round.erase("boss_timelimit");
    // The boss of the mission that the stage page shows as current, grown with the stage; the stand-in fights only
    // where the event names none.
    if (const EventBoss current = eventBoss(call.player()); current.monster > 0) {
        round.set("name", fmt::format("{}-{}", current.stage, current.mission));
        Record bosses = Record::list();
        bosses.push(monster(call, current.monster, strengthOf({current.stage, current.mission})));
        round.set("bossDatas", bosses);
    }
    round.set("bossPos", boss["pos"].clone());
    const Record eventTeams = boss["teams"];
    const int team = call.integer("team_pid");
    Record reply = Record::map({{"roundDatas", round}, {"power_count", 2}, {"power_count_rate", 1.5}});
    // The next squad of the event's range that has units takes over when this one falls; an empty squad could not
    // fight, and the run would end at a refusal instead of at the result.
    bool after = false;
    for (const Record& next : eventTeams.values()) {
        if (after && holdsUnits(call.player(), next.integer())) {
            reply.set("next_team_id", next.integer());
            break;
        }
        after = after || next.integer() == team;
    }
    addFuel(call.player(), reply);
    return reply;
}

/// The squad's units after a fight: experience, and the grades that it reaches, as the unit growth counts them.
Record teamAfter(Call& call, int exp) {
    Record list = Record::list();
    for (const std::int64_t pid : squadUnits(call)) {
        Record partner = partners(call.player())[pid];
        const int before = partner["lv"].integer(1);
        partner.set("exp", partner["exp"].integer64() + exp);
        const int level = gradeAfter(call, before, partner["exp"].integer64());
        partner.set("lv", level);
        Record shown = partner.clone();
        shown.set("getexp", exp);
        shown.set("lvup", std::max(0, level - before));
        list.push(shown);
    }
    return list;
}

Record dropPanel(Player& player, std::string_view name, const Record& pairs, Record& granted) {
    Record list = Record::list();
    for (const Record& pair : pairs.values()) {
        list.push(pair.clone());
        for (const Record& record : player.grant(pair[1].integer(), pair[2].integer()).values())
            granted.push(record);
    }
    return Record::map({{"name", name}, {"dropList", list}});
}

/// What a won fight gives the commander: a wave the data's own, a boss its units' experience and, at its first clear,
/// the data's bonus beside it.
std::int64_t commanderExp(Call& call, int flag, const Record& rewards, bool firstClear) {
    const Record gains = battleData(call)["commanderExp"];
    if (flag == NormalRound) return gains["wave"].integer64();
    return rewards["exp_boss"].integer64() + (firstClear ? gains["firstClear"].integer64() : 0);
}

Answer reportResult(Call& call) {
    if (auto refused = checkTeam(call)) return *refused;
    Player& player = call.player();
    const bool won = call.integer("win") == 1;
    const int flag = call.integer("flag", NormalRound);
    const int no = call.integer("resid");
    if (flag != DailyBoss)
        if (auto refused = checkRoundOpen(player, no)) return *refused;
    Record reply = Record::map();
    Record granted = Record::list();
    Record drops = Record::list();
    const Record rewards = flag == DailyBoss ? dailyRewards(call, call.master("dailyround_difs", no))
                                             : roundRewards(hubRound(call, no).entry, battleData(call));
    const int exp = won ? (flag == NormalRound ? expPerWin : rewards["exp_boss"].integer()) : expPerWin / 4;
    bool firstClear = false;
    reply.set("team", teamAfter(call, exp));
    if (won) {
        // Every win brings the earlier coin beside the round's drops, in the panel of those drops, so that the result
        // shows all it grants.
        const auto withCoin = [&](const Record& pairs) {
            Record list = pairs.isList() ? pairs.clone() : Record::list();
            list.push(Record::list({item::coin, 60 + no % 97}));
            return list;
        };
        if (flag == NormalRound) drops.push(dropPanel(player, "ドロップアイテム", withCoin(rewards["drop"]), granted));
        if (flag == NormalBoss) {
            Record progress = round(player);
            const bool first = !roundCleared(call, no);
            firstClear = first;
            if (first) drops.push(dropPanel(player, "初回クリア報酬", rewards["drop_first"], granted));
            drops.push(dropPanel(player, "ボス報酬", withCoin(rewards["drop_boss"]), granted));
            // The stars only ever rise; "2" earned now is kept as "1", earned before.
            keepStars(call, no, call.text("clearStar"));
            const int next = no + 1;
            progress.set("cur_normal_round", next);
            progress.set("new_round", std::max(newestRound(player), next));
            reply.set("new_round", next);
        }
        if (flag == DailyBoss) drops.push(dropPanel(player, "デイリー報酬", withCoin(rewards["drop_boss"]), granted));
        // A round is won at its boss; the waves before it are fought again and again on the way.
        if (flag != NormalRound) player.announce({EventKind::EarlierRoundWon, no});
    }
    if (flag == NormalRound && won) reply.set("new_round", round(player)["cur_normal_round"].integer(no));
    const LevelGain gain = player.gainExp(won ? commanderExp(call, flag, rewards, firstClear) : 0);
    reply.set("getExp", gain.gainedExp);
    reply.set("level", gain.level);
    // A level reached fills the fuel up.
    if (gain.gainedLevels > 0) granted.push(player.stack(item::stamina));
    reply.set("getItemas", granted);
    reply.set("dropItemDatas", drops);
    reply.set("team_num", 1);
    return reply;
}

Answer reportUnionResult(Call& call) {
    if (auto refused = checkTeam(call)) return *refused;
    Record reply = Record::map({{"team", teamAfter(call, expPerWin)}});
    Record rest = Record::list();
    for (const std::int64_t pid : squadUnits(call))
        rest.push(pid);
    reply.set("rest_chara", rest);
    reply.set("rest_time", call.now() + battleData(call)["unionBoss"]["restSeconds"].integer());
    reply.set("getItemas", Record::list());
    reply.set("dropItemDatas", Record::list());
    // The union's mission counts the damage against its boss.
    call.player().announce({.kind = EventKind::UnionBossFought, .count = call.integer("damage")});
    return reply;
}

/// The hit points of the six slots that an event result names ("1:532,2:0,..."); a slot it leaves out is fallen.
std::vector<double> slotHp(Call& call) {
    std::vector<double> hp(6, 0.0);
    for (const std::string& piece : call.texts("team_hp")) {
        const std::size_t colon = piece.find(':');
        if (colon == std::string::npos) continue;
        const int slot = Record(piece.substr(0, colon)).asInteger().value_or(0);
        const double left = Record(piece.substr(colon + 1)).asNumber().value_or(0);
        if (slot >= 1 && slot <= 6) hp[slot - 1] = std::max(0.0, left);
    }
    return hp;
}

Answer reportEventResult(Call& call) {
    if (auto refused = checkTeam(call)) return *refused;
    // The squad keeps what its units have left for its next fight of the event.
    if (call.has("team_hp"))
        for (const auto& hook : call.hooks().eventSquadHp)
            hook(call.player(), call.integer("team_pid", 1), slotHp(call));
    Record reply = Record::map({{"team", teamAfter(call, expPerWin)}});
    Record granted = Record::list();
    Record drops = Record::list();
    if (call.integer("win") == 1) {
        const Record rewards = winEventMission(call.player());
        passEventMission(call.player());
        drops.push(dropPanel(call.player(), "イベント報酬", rewards["stage_rewards"], granted));
        if (rewards["first_rewards"].present())
            drops.push(dropPanel(call.player(), "初回クリア報酬", rewards["first_rewards"], granted));
        call.player().announce({.kind = EventKind::EarlierRoundWon});
    }
    reply.set("getItemas", granted);
    reply.set("dropItemDatas", drops);
    return reply;
}

/// A continue costs gems.
Answer takeContinue(Call& call) {
    Player& player = call.player();
    const int cost = battleData(call)["continueCost"].integer();
    if (player.count(item::gem) < cost) return Refusal{"クリスタルが足りません"};
    if (auto refused = player.charge(item::gem, cost)) return *refused;
    return {{"new_items", player.changedStacks()}};
}

} // namespace

Record battleData(Call& call) {
    return call.data(dataFile);
}

Record roundRewards(const Record& hubEntry, const Record& battle) {
    const auto own = [&](std::string_view field, std::string_view fallback) {
        const Record value = hubEntry[field];
        return value.present() ? value.clone() : battle[fallback].clone();
    };
    return Record::map({
        {"exp_boss", own("exp_boss", "expBoss")},
        {"drop_first", own("drop_first", "dropFirst")},
        {"drop", own("drop", "drop")},
        {"drop_boss", own("drop_boss", "dropBoss")},
    });
}

void installBattle(Registry& registry) {
    handleEarlier(registry, {
                                {Code::Round, startRound},
                                {Code::Result, reportResult},
                                {Code::UnionRound, startUnionRound},
                                {Code::UnionResult, reportUnionResult},
                                {Code::EventRound, startEventRound},
                                {Code::EventResult, reportEventResult},
                                {Code::Continue, takeContinue},
                                {Code::TutorialRound, startTutorialRound},
                            });
}

} // namespace torva::server::old
