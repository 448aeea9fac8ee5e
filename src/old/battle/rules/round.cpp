/*
 * Turns the post that opens a battle into an entry, builds the requests for a round and its
 * result, reads the replies and picks the next scene. readEntry and kindOf settle the kind of
 * battle, which then steers the requests, the reading of the round reply and leaveTo. Stars travel
 * from the round reply through checkClearStar, which marks newly earned ones, into the result
 * request. No state is kept between calls; what one step needs from another comes in as an
 * argument.
 */
#include "old/battle/rules/round.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace torva::old::battle {
namespace {

// Demands a boolean, so a number 1 or a text such as "true" does not switch a flag on.
bool holdsTrue(const Record& value) {
    return value.isBool() && value.isSet();
}

bool isTutorial(BattleKind kind) {
    return kind == BattleKind::Tutorial || kind == BattleKind::Tutorial1 || kind == BattleKind::Tutorial2 ||
           kind == BattleKind::Tutorial3;
}

Record homeWith() {
    return Record::map();
}

Destination stage(std::string_view page) {
    Record post = Record::map({{"case", page}});
    if (page == "eventstage") post.set("view", "battle");
    return {.scene = "mode_stage", .post = post};
}

} // namespace

Entry readEntry(const Record& post) {
    Entry entry;
    entry.flagUnionBoss = holdsTrue(post["flagUnionBoss"]);
    entry.flagDailyBoss = holdsTrue(post["flagDailyBoss"]);
    entry.flagEventBoss = holdsTrue(post["flagEventBoss"]);
    // Any of the three special flags implies flagBoss, so a post with only flagEventBoss, as
    // leaveTo builds for the next team, still enters as a boss fight.
    entry.flagBoss = holdsTrue(post["flagBoss"]) || entry.flagUnionBoss || entry.flagDailyBoss || entry.flagEventBoss;
    entry.roundNo = post["roundNo"].integer();
    entry.teamId = post["team_id"].integer();
    // On unless the post holds a plain false: a missing key or a number 0 leaves it on.
    entry.preloadLoding = !(post["preloadLoding"].isBool() && !post["preloadLoding"].isSet());
    entry.debugMode = holdsTrue(post["debugMode"]);
    // Taken only along with debugMode; otherwise it stays empty and readRoundReply leaves the
    // enemy list alone.
    if (entry.debugMode && post["debugMonsterNo"].asInteger()) entry.debugMonsterNo = post["debugMonsterNo"].integer();
    return entry;
}

BattleKind kindOf(const Entry& entry, std::optional<int> tutorialState) {
    return kindOf(entry.flagBoss, entry.flagUnionBoss, entry.flagDailyBoss, entry.flagEventBoss, tutorialState);
}

// roundNo goes along with flagDailyBoss alone, since roundRequest reads it from the entry for that
// kind only. The debug fields are left out, so reading this post back gives an entry with
// debugMode off.
Record postOf(const Entry& entry) {
    Record post = Record::map({{"preloadLoding", entry.preloadLoding}});
    if (entry.flagUnionBoss) post.set("flagUnionBoss", true);
    if (entry.flagDailyBoss) post.set("flagDailyBoss", true), post.set("roundNo", entry.roundNo);
    if (entry.flagEventBoss) post.set("flagEventBoss", true);
    if (entry.flagBoss) post.set("flagBoss", true);
    if (entry.teamId > 0) post.set("team_id", entry.teamId);
    return post;
}

// Accepts a list, whose places count from 1 and whose numbers are taken as they are, or a text of
// exactly three digits from 0 to 2. The text "102" gives {1, 0, 2}, while "13" and "130" give
// none.
std::optional<Stars> readStars(const Record& value) {
    if (value.absent()) return std::nullopt;
    Stars stars{};
    if (value.isList()) {
        for (int i = 0; i < 3; ++i)
            stars[static_cast<std::size_t>(i)] = value[i + 1].integer();
        return stars;
    }
    const std::string text = value.text();
    if (text.size() != 3) return std::nullopt;
    for (std::size_t i = 0; i < 3; ++i) {
        if (text[i] < '0' || text[i] > '2') return std::nullopt;
        stars[i] = text[i] - '0';
    }
    return stars;
}

std::string starText(const Stars& stars) {
    return fmt::format("{}{}{}", stars[0], stars[1], stars[2]);
}

// The daily boss asks for the round named in its entry, the normal kinds for currentRound, and
// union and event bosses send the team alone under their own code. The tutorial comes first
// because its kinds share one request, where flag 2 marks a boss fight.
Request roundRequest(BattleKind kind, const Entry& entry, int teamId, int currentRound, int tutorialState) {
    const KindRules& rules = rulesOf(kind);
    if (isTutorial(kind))
        return std::move(Request(4350)
                             .number("team_pid", teamId)
                             .number("flag", entry.flagBoss ? 2 : 1)
                             .number("tutorialState", tutorialState));
    switch (kind) {
    case BattleKind::UnionBoss:
    case BattleKind::EventBoss: return std::move(Request(rules.roundCode).number("team_pid", teamId));
    case BattleKind::DailyBoss:
        return std::move(Request(4300).number("resid", entry.roundNo).number("team_pid", teamId).number("flag", 3));
    default:
        return std::move(
            Request(4300).number("resid", currentRound).number("team_pid", teamId).number("flag", rules.roundFlag));
    }
}

std::optional<RoundStart> readRoundReply(BattleKind kind, const Entry& entry, const Record& reply) {
    // A refusal carries no round: its `code` says so, whether or not it has an error text.
    if (!reply.isMap() || !reply["code"].is(0) || reply["error"].isSet()) return std::nullopt;
    if (!reply["roundDatas"].isMap()) return std::nullopt;
    const KindRules& rules = rulesOf(kind);
    RoundStart start;
    start.round = reply["roundDatas"].clone();
    start.monsters = start.round[rules.bossEnemies ? "bossDatas" : "monsterDatas"].clone();
    // Anything that is not a collection becomes an empty list, so the size check below and later
    // readers have one to work on.
    if (!start.monsters.isCollection()) start.monsters = Record::list();
    const bool normal = kind == BattleKind::Normal || kind == BattleKind::NormalBoss;
    if (normal) {
        start.clearStar = readStars(reply["clearStar"]);
        start.taskId = reply["adv_taskid"].integer();
    }
    if (const double limit = start.round["boss_timelimit"].number(); rules.timeLimit && limit > 0)
        start.timeLimit = limit;
    // Debugging cuts the fight down to one enemy: the first of the list, with only its number
    // replaced. An empty list stays empty.
    if (normal && entry.debugMode && entry.debugMonsterNo && start.monsters.size() > 0) {
        Record first = start.monsters[1].clone();
        first.set("no", *entry.debugMonsterNo);
        start.monsters = Record::list({first});
    }
    // A reply without the field leaves the rematch allowed; a present 0 or negative number turns
    // it off.
    if (kind == BattleKind::DailyBoss && reply["dailyRematch"].present() && reply["dailyRematch"].number() <= 0)
        start.dailyRematch = false;
    if (reply["newStaminaNo"].integer() > 0) {
        start.fuelNo = reply["newStaminaNo"].integer();
        start.fuel = reply["newStamina"].number();
    }
    if (kind == BattleKind::EventBoss) {
        start.nextTeamId = reply["next_team_id"].integer(-1);
        start.taskId = reply["adv_taskid"].integer();
        if (reply["power_count"].present()) start.powerCount = reply["power_count"].integer();
        start.powerCountRate = reply["power_count_rate"].number(1);
    }
    if (normal || kind == BattleKind::DailyBoss) {
        if (reply["continue_cost"].asNumber()) start.continueCost = reply["continue_cost"].number();
        start.noDamageTime = reply["no_damage_time"].number(start.noDamageTime);
        start.continueText = reply["continue_text"].text();
        start.continueAllowed = holdsTrue(reply["continueBattle"]) || reply["continueBattle"].is(1);
    }
    return start;
}

// One call looks only at the missions of its own type, so each kind of check needs its own call.
// Stars already at 1 or 2 are skipped, so repeating a call takes nothing away.
void checkClearStar(std::optional<Stars>& stars, bool flagBoss, const Record& round, StarCheck kind,
                    const StarFacts& facts) {
    if (!stars || !flagBoss || round["startype_1"].absent()) return;
    for (int n = 1; n <= 3; ++n) {
        int& star = (*stars)[static_cast<std::size_t>(n - 1)];
        if (star != 0) continue;
        const int type = round[fmt::format("startype_{}", n)].integer();
        const double value = round[fmt::format("starvalue_{}", n)].number();
        bool earned = false;
        switch (kind) {
        case StarCheck::StageClear: earned = type == 1; break;
        case StarCheck::Second:
            // The time used is the part of the limit already gone plus spentSeconds, and it must
            // be strictly below the value. With a maximum of 180, a limit of 60 and 5 seconds
            // spent the sum is 125: a value of 130 earns the star, a value of 125 does not.
            earned = type == 2 && facts.timeLimitMax && facts.timeLimit &&
                     *facts.timeLimitMax - *facts.timeLimit + facts.spentSeconds < value;
            break;
        case StarCheck::DiePlayerUnit: earned = type == 3 && facts.standing >= value; break;
        }
        if (earned) star = 2;
    }
}

std::optional<Request> resultRequest(BattleKind kind, const ResultFacts& facts) {
    if (isTutorial(kind)) return std::nullopt;
    const KindRules& rules = rulesOf(kind);
    Request request(rules.resultCode);
    request.number("resid", facts.roundNo).number("team_pid", facts.teamId);
    if (rules.roundFlag > 0) request.number("flag", rules.roundFlag);
    request.number("win", facts.won ? 1 : 0);
    const double damage = std::floor(facts.allDemage);
    if (kind == BattleKind::UnionBoss) request.number("damage", damage).number("boss_hp", -1);
    if (kind == BattleKind::EventBoss) {
        // All six slots are written, numbered from 1, with hp rounded down and held at 0: 812.9 in
        // the first slot and -3 in the second begin the text as "1:812,2:0".
        std::string hp;
        for (std::size_t slot = 0; slot < 6; ++slot)
            hp += fmt::format("{}{}:{}", slot ? "," : "", slot + 1,
                              static_cast<long long>(std::max(0.0, std::floor(facts.slotHp[slot]))));
        request.number("damage", damage)
            .number("boss_hp", -1)
            .text("team_hp", hp)
            .number("next_team_id", facts.nextTeamId);
    }
    if (facts.stars) request.text("clearStar", starText(*facts.stars));
    return request;
}

bool resultAccepted(const Record& reply) {
    return reply.isMap() && reply["code"].is(0) && !reply["error"].isSet() && !reply["__bastion"]["error_data"].isSet();
}

// The tutorial is settled first, by its state, then the union, daily and event kinds; what falls
// through is a normal fight. Only the daily and normal branches look at `with`.
Destination leaveTo(BattleKind kind, LeaveWith with, const LeaveFacts& facts) {
    if (isTutorial(kind)) {
        switch (facts.tutorialState) {
        case tutorialBattle1: return {.scene = "mode_home", .post = homeWith(), .saveTutorial = 4};
        case tutorialBattle2: return {.scene = "mode_home", .post = homeWith(), .saveTutorial = 13};
        case tutorialBattle3: return {.scene = "mode_home", .post = homeWith()};
        // Any other state has no script of its own to end the fight: it goes home rather than stand forever.
        default: return {.scene = "mode_home", .post = homeWith()};
        }
    }
    switch (kind) {
    case BattleKind::UnionBoss: return {.scene = "mode_union", .post = Record::map({{"case", "mission"}})};
    case BattleKind::DailyBoss:
        if (with == LeaveWith::Home) return {.scene = "mode_home", .post = homeWith()};
        if (with == LeaveWith::BossRematch)
            return {.scene = "mode_battle",
                    .post =
                        Record::map({{"flagDailyBoss", true}, {"roundNo", facts.roundNo}, {"preloadLoding", false}}),
                    .effect = "mosaic"};
        return stage("dailystage");
    case BattleKind::EventBoss:
        // A lost event fight goes on with the next team while there is one; a win, or no team
        // above 0, leads to the event stage.
        if (!facts.won && facts.nextTeamId > 0)
            return {.scene = "mode_battle",
                    .post = Record::map({{"flagEventBoss", true}, {"team_id", facts.nextTeamId}}),
                    .effect = "right"};
        return stage("eventstage");
    default: break;
    }
    if (with == LeaveWith::Home) return {.scene = "mode_home", .post = homeWith()};
    if (with == LeaveWith::BossRematch)
        return {.scene = "mode_battle",
                .post = Record::map({{"flagBoss", true}, {"preloadLoding", false}}),
                .effect = "mosaic",
                .reBattle = true};
    return {
        .scene = "mode_battle", .post = Record::map({{"preloadLoding", false}}), .effect = "right", .reBattle = true};
}

// Fuel equal to the cost is enough.
bool enoughFuel(std::optional<double> fuel, double cost) {
    return fuel && *fuel >= cost;
}

bool autoRepeatDue(bool switchOn, std::optional<double> fuel, double cost) {
    return switchOn && enoughFuel(fuel, cost);
}

std::string limitText(double seconds) {
    // Rounded down and held at 0 before splitting: 75.9 gives "01:15" and -2 gives "00:00".
    // Minutes have no upper bound, so 6000 gives "100:00".
    const auto whole = static_cast<long long>(std::max(0.0, std::floor(seconds)));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

} // namespace torva::old::battle
