// The earlier unions' missions and rankings: a mission's three stages, its start by an officer or by enough wishes,
// the choice of the next mission, the rankings of members, unions and damage, and what a member's fight against the
// running stage's boss does to the mission. The samples of "content/old/server/union/missions.json" give the damage
// that their members have dealt before.

#include "localserver/old/union/missions.hpp"

#include "base/calendar.hpp"
#include "localserver/frame/content.hpp"
#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"
#include "localserver/old/common/squads.hpp"
#include "localserver/old/union/donations.hpp"

#include <algorithm>
#include <utility>

namespace torva::server::old {
namespace {

// The store's kind for union documents, used both to find one by its number and to go through them
// all.
constexpr std::string_view kind = "old_union";

Record missions(Call& call) {
    return call.data("old/union/missions.json");
}

// Gives the caller's union, or an absent record when there is none. The number in the player's
// state is not enough: the document must also list the caller as a member, so a number left over
// from a former union counts as no union.
Record unionOf(Call& call) {
    const int gid = call.player().state("old_union")["gid"].integer();
    if (gid == 0) return {};
    Record document = call.store().find(std::string(kind), gid);
    if (document.absent() || document["members"][call.uid()].absent()) return {};
    return document;
}

// Chapters outside the list are drawn to its ends: with 5 missions, 0 gives the first and 6 the
// fifth. The list must hold at least one mission, because std::clamp needs its lower bound not to
// exceed the upper.
Record missionOf(const Record& data, int chapter) {
    return data["missions"][std::clamp(chapter, 1, data["missions"].size())];
}

// Lists are indexed from 1 here, as the stages are. Weak point, time and cost belong to the
// mission and repeat in each stage, while the boss, its HP and the rewards change by stage. Only
// the third stage carries the first-clear rewards; the others hold an empty text there.
Record stagesOf(const Record& data, int chapter) {
    const Record mission = missionOf(data, chapter);
    Record stages = Record::list();
    for (int s = 1; s <= 3; ++s) {
        stages.push(Record::map({{"weak", mission["weak"]},
                                 {"boss", mission["bosses"][s]},
                                 {"challenging_time", mission["time"]},
                                 {"cost_value", mission["cost"]},
                                 {"boss_hpmax", mission["hp"][s]},
                                 {"stage_rewards", data["stage_rewards"][s]},
                                 {"first_rewards", s == 3 ? data["first_rewards"] : Record("")},
                                 {"exp_union", data["exp_union"][s]}}));
    }
    return stages;
}

/// Some damage for the members in a stage that a sample union has fought before.
void seedDamage(Record state, const Record& document, Timestamp start, int seed) {
    // Damage is filed under the stage's start time as text. fight writes under the same key and
    // memberRankings reads by it, so the start given here must equal the one in the history.
    Record damage = state.child("damage").child(std::to_string(start));
    int index = 0;
    // The figures depend on the seed and the member's place alone and lie between 8000 and 47999.
    // With seed 1 the first member gets 8000 + 7919 = 15919, the second 8000 + 112648 % 40000 =
    // 40648.
    for (const auto& [uid, member] : document["members"].entries())
        damage.set(uid, 8000 + ((seed * 7919 + index++ * 104729) % 40000));
}

/// The sample's past challenges, each of the first three stages of chapter 1 with its members' damage; gives the next
/// seed.
int seedHistory(Record state, const Record& document, const Record& sample, Timestamp now, int seed) {
    for (const Record& days : sample["history_days_ago"].values()) {
        const Timestamp challenge = now - days.integer() * secondsPerDay;
        // The history nests by challenge time, then chapter, then stage number, and holds the
        // stage's start.
        Record stages = state.child("history").child(std::to_string(challenge)).child("1");
        for (int s = 1; s <= 3; ++s) {
            // The stages start at the challenge time and one and two hours after it. Each takes
            // its own seed, so a challenge moves the seed on by 3 and no two stages here share
            // one.
            const Timestamp start = challenge + (s - 1) * 3600;
            stages.set(std::to_string(s), start);
            seedDamage(state, document, start, seed++);
        }
    }
    return seed;
}

/// The sample's stage under way: the stages before it in the history, its start, its boss's hit points left and what
/// each member has dealt.
void seedRunningStage(Call& call, Record state, const Record& document, const Record& sample, Timestamp now, int seed) {
    const int stage = sample["running_stage"].integer();
    const Timestamp start = now - sample["started_hours_ago"].integer() * 3600;
    // The challenge is dated a full day before the running stage, which leaves room for the stages
    // before it.
    const Timestamp challenge = start - secondsPerDay;
    Record challenged = state.child("history").child(std::to_string(challenge));
    // Chapter 1 counts as done before the challenge: its stages start 3, 2 and 1 hours ahead of
    // it.
    for (int s = 1; s <= 3; ++s)
        challenged.child("1").set(std::to_string(s), challenge - (4 - s) * 3600);
    for (int s = 1; s <= stage; ++s) {
        // For a running stage 3, stage 1 lies at the challenge time, stage 2 an hour later and
        // stage 3 at the real start. The running stage gets no made-up damage, as its figures come
        // from the sample below.
        const Timestamp at = s == stage ? start : challenge + (s - 1) * 3600;
        challenged.child(sample["chapter_no"].text()).set(std::to_string(s), at);
        if (s < stage) seedDamage(state, document, at, seed++);
    }
    const Record hpmax = missionOf(missions(call), sample["chapter_no"].integer())["hp"][stage];
    state.set("stage_no", stage);
    state.set("stage_start_time", start);
    // The share is a fraction of the full HP, and the whole when the sample gives none. The cast
    // drops the rest: 1001 at 0.5 leaves 500.
    state.set("boss_hp", static_cast<std::int64_t>(hpmax.number() * sample["boss_hp_share"].number(1)));
    state.set("now_challenge", true);
    Record damage = state.child("damage").child(std::to_string(start));
    int index = 0;
    // The sample's damage is matched to the members by position, counted from 1; members beyond
    // its end get an empty text.
    for (const auto& [uid, member] : document["members"].entries())
        damage.set(uid, sample["damage"][++index].orElse(""));
}

/// The mission state of a union, made on first use: the samples' as the file gives it, a new union's at mission 1.
Record stateOf(Call& call, Record document) {
    // A state that exists is returned at once, so the seeding below happens a single time for each
    // union.
    if (document["mission"].isMap()) return document["mission"];
    // Samples are found by the union's name. A union without one falls back to chapter 1 and gets
    // no running stage or wishes.
    const Record sample = missions(call)["samples"][document["name"].text()];
    Record state = Record::map({{"chapter_no", sample["chapter_no"].orElse(1)},
                                {"max_chapter", sample["max_chapter"].orElse(1)},
                                {"stage_no", 1},
                                {"stage_start_time", 0},
                                {"boss_hp", 0},
                                {"now_challenge", false},
                                {"agree", Record::map()},
                                {"damage", Record::map()},
                                {"history", Record::map()}});
    document.set("mission", state);
    // The state is read back from the document, so that the seeding works on what the document
    // holds.
    state = document["mission"];
    const Timestamp now = call.now();
    const int seed = seedHistory(state, document, sample, now, 1);
    if (sample["running_stage"].present()) seedRunningStage(call, state, document, sample, now, seed);
    if (sample["agree"].present()) {
        int wished = 0;
        // The count rises only for members of post 0, so the first of them wish, up to the
        // sample's number, and officers are passed over.
        for (const auto& [uid, member] : document["members"].entries())
            if (member["post"].is(0) && wished++ < sample["agree"].integer()) state.child("agree").set(uid, 1);
    }
    return state;
}

/// A running stage whose time is up ends the mission.
void expire(Call& call, Record state) {
    // The clock is looked at only when this is called, so callers run it before they ask running
    // or show the state. Otherwise a mission whose time is up would still block a start or take
    // damage.
    if (!state["now_challenge"].is(1) && !(state["now_challenge"].isBool() && state["now_challenge"] == Record(true)))
        return;
    const Record mission = missionOf(missions(call), state["chapter_no"].integer());
    // With a time of 3600 the stage still runs after 3599 seconds and ends at 3600. The time
    // counts from the start of the stage, not of the mission.
    if (call.now() - state["stage_start_time"].integer64() < mission["time"].integer64()) return;
    // Chapter, stage, boss HP, damage and history stay as they were; a later start sets the stage
    // and the HP anew.
    state.set("now_challenge", false);
    state.set("agree", Record::map());
}

bool running(const Record& state) {
    return state["now_challenge"].isBool() && state["now_challenge"] == Record(true);
}

int postOf(const Record& document, Call& call) {
    return document["members"][call.uid()]["post"].integer();
}

/// Begins the current mission at its first stage, paid from the union's energy.
Refused start(Call& call, Record document, Record state) {
    const Record data = missions(call);
    const Record mission = missionOf(data, state["chapter_no"].integer());
    const std::int64_t cost = mission["cost"].integer64();
    // Checked before anything changes, so a refusal leaves the energy and the wishes alone. Energy
    // equal to the cost is enough.
    if (document["asset"].integer64() < cost) return Refusal{"エナジーが足りません"};
    document.set("asset", document["asset"].integer64() - cost);
    // One reading of the clock serves as stage start and history key, so that the two cannot
    // differ by a second.
    const Timestamp now = call.now();
    state.set("stage_no", 1);
    state.set("stage_start_time", now);
    state.set("boss_hp", mission["hp"][1]);
    state.set("now_challenge", true);
    state.set("agree", Record::map());
    // Opens a new challenge in the history. As the latest entry it is the one in which fight notes
    // the later stages.
    state.child("history").child(std::to_string(now)).child(state["chapter_no"].text()).set("1", now);
    return std::nullopt;
}

Answer startMission(Call& call) {
    Record document = unionOf(call);
    if (document.absent()) return Refusal{"ユニオンに所属していません"};
    Record state = stateOf(call, document);
    expire(call, state);
    if (running(state)) return Refusal{"ミッションはすでに開始されています"};
    const int needed = missions(call)["mission_start_num"].integer(5);
    // Post 0 is a member without office, who can only add a wish until enough have gathered. The
    // other posts skip this block and start at once.
    if (postOf(document, call) == 0) {
        if (state["agree"][call.uid()].present()) return Refusal{"参加を希望済みです"};
        // The caller's own wish is counted before it is stored. With 5 needed, the first four
        // calls store a wish and the fifth goes on to the start.
        if (state["agree"].size() + 1 < needed) {
            state.child("agree").set(std::to_string(call.uid()), 1);
            return {{"agree_num", state["agree"].size()}, {"agree", 1}};
        }
    }
    // If the energy falls short, the wishes remain and the last caller's was not stored, so the
    // same member can try again later.
    if (auto refusal = start(call, document, state)) return *refusal;
    return {{"boss_hp", state["boss_hp"]}, {"agree_num", 0}, {"agree", 0}};
}

Answer chooseMission(Call& call) {
    Record document = unionOf(call);
    if (document.absent()) return Refusal{"ユニオンに所属していません"};
    if (postOf(document, call) == 0) return Refusal{"管理者または副管理者のみステージ選択が可能です"};
    Record state = stateOf(call, document);
    expire(call, state);
    if (running(state)) return Refusal{"ミッション中はステージを変更できません"};
    const int chapter = call.integer("chapter_no");
    // The upper limit is the highest mission opened so far, which fight raises when a third stage
    // is cleared.
    if (chapter < 1 || chapter > state["max_chapter"].integer()) return Refusal{"まだ挑戦できません"};
    state.set("chapter_no", chapter);
    // Wishes were given for the mission chosen before, so they do not carry over. Choosing the
    // same chapter again clears them too.
    state.set("agree", Record::map());
    return {};
}

Record memberRow(Player& player, const Record& extra) {
    Record row = Record::map({{"userData", Record::map({{"uid", player.uid()}, {"name", player.name()}})},
                              {"favorite_partner", player.document()["favorite_partner"]},
                              {"level", player.level()},
                              {"fp", player.level() * 250}});
    // The extra fields are set last and would replace a basic field of the same name.
    for (const auto& [key, value] : extra.entries())
        row.set(key, value);
    return row;
}

// The points are worked out from the union's experience, energy and size, not from its members'
// donations. With 3000 experience, 900 energy and 10 members, the earlier count is 1500 + 300 =
// 1800 and the live one 1000 + 1200 = 2200. Each division drops its remainder.
std::int64_t weekly(const Record& document, bool earlier) {
    return earlier ? document["exp"].integer64() / 2 + document["asset"].integer64() / 3
                   : document["exp"].integer64() / 3 + document["members"].size() * 120;
}

/// The union's own members, by the damage that they dealt to the running stage's boss (type 1) or by this week's
/// donations (type 2), most first.
Record memberRankings(Call& call, const Record& own, int type) {
    // The request names the stage by its start time, the key of the damage records, so a stage of
    // the past can be ranked as well.
    const Record damage = stateOf(call, own)["damage"][call.text("stage_start_time")];
    std::vector<Record> members;
    for (const auto& [uid, member] : own["members"].entries()) {
        Player* player = call.findPlayer(Record(uid).integer());
        // A member whose player cannot be found is left out, not shown as an empty row.
        if (!player) continue;
        if (type == 1)
            members.push_back(memberRow(*player, Record::map({{"total_damage", damage[uid].orElse("")}})));
        else
            members.push_back(memberRow(*player, Record::map({{"donate_weekly", donationsOf(call, member).weekly}})));
    }
    const char* key = type == 1 ? "total_damage" : "donate_weekly";
    // The sort is stable, so members with equal figures keep the order of the member list.
    std::stable_sort(members.begin(), members.end(),
                     [key](const Record& a, const Record& b) { return a[key].number() > b[key].number(); });
    Record rows = Record::list();
    for (Record& row : members)
        rows.push(row);
    return rows;
}

/// A union's row in the ranking of all unions.
Record unionRow(Call& call, const Record& document, bool earlier) {
    // Post 1 marks the master. The name stays empty when no such member has a player.
    std::string master;
    for (const auto& [uid, member] : document["members"].entries())
        if (member["post"].is(1))
            if (Player* player = call.findPlayer(Record(uid).integer())) master = player->name();
    std::int64_t power = 0;
    // Sums level times 250 over the members found, the same figure as a member row's fp: levels 10
    // and 20 give 7500.
    for (const auto& [uid, member] : document["members"].entries())
        if (Player* player = call.findPlayer(Record(uid).integer())) power += player->level() * 250;
    return Record::map({{"gid", document["id"]},
                        {"name", document["name"]},
                        {"icon", document["icon"]},
                        {"level", document["level"]},
                        {"total_fp", power},
                        {earlier ? "old_donate_weekly" : "donate_weekly", weekly(document, earlier)},
                        {"master_name", master},
                        {"member_count", document["members"].size()},
                        {"style", document["style"]},
                        {"join_check", document["join_check"]},
                        {"asset", document["asset"]},
                        {"exp", document["exp"]}});
}

/// The ten unions of most weekly points, of the live count or of the earlier one; the union's own row goes to
/// `myUnionRanking` when it stands lower.
Record unionRankings(Call& call, const Record& own, bool earlier, Record& reply) {
    std::vector<Record> unions;
    for (const Record& document : call.store().all(std::string(kind)))
        unions.push_back(unionRow(call, document, earlier));
    // This must be the key under which unionRow stored the points for the same flag, or the sort
    // would compare missing fields.
    const char* key = earlier ? "old_donate_weekly" : "donate_weekly";
    std::stable_sort(unions.begin(), unions.end(),
                     [key](const Record& a, const Record& b) { return a[key].number() > b[key].number(); });
    Record rows = Record::list();
    int rank = 0;
    for (Record& row : unions) {
        // Every union is numbered, also past the tenth, so that the caller's own row carries its
        // true rank. At rank 14 it goes to the reply by itself; at rank 10 it is already in the
        // list and the reply gets no extra row.
        row.set("rank", ++rank);
        if (rank <= 10)
            rows.push(row);
        else if (row["gid"].is(own["id"].integer()))
            reply.set("myUnionRanking", row);
    }
    return rows;
}

Answer rankings(Call& call) {
    const Record own = unionOf(call);
    if (own.absent()) return Refusal{"ユニオンに所属していません"};
    // The number sent must be that of the caller's own union, even for the rankings of all unions.
    if (call.integer("gid") != own["id"].integer()) return Refusal{"ユニオンが見つかりません"};
    const Record data = missions(call);
    const int type = call.integer("type");
    if (type < 1 || type > 4) return Refusal{"ランキングの種類が正しくありません"};
    Record reply = Record::map();
    // Types 1 and 2 rank members, 3 and 4 unions, with 4 for the earlier count. The reply is made
    // beforehand because unionRankings may add the caller's own row to it.
    const Record rows = type <= 2 ? memberRankings(call, own, type) : unionRankings(call, own, type == 4, reply);
    if (type > 2)
        for (const char* field : {"calc_time_text", "ranking_reward", "reward_text", "least_rank"})
            reply.set(field, data["ranking"][field]);
    reply.set("member", rows);
    if (type == 2) reply.set("notice_text", data["ranking"]["notice_text"]);
    return reply;
}

Answer pastRankings(Call& call) {
    const Record own = unionOf(call);
    if (own.absent()) return Refusal{"ユニオンに所属していません"};
    // Calling stateOf makes the state if this is the first use, so a sample union shows its seeded
    // history at once.
    return {{"ranking_list", stateOf(call, own)["history"]}};
}

/// Another union's members, as its detail window lists them.
Answer unionMembers(Call& call) {
    // The caller need not belong to this union, and the rows leave out the members' numbers.
    const Record document = call.store().find(std::string(kind), call.integer("gid"));
    if (document.absent()) return Refusal{"ユニオンが見つかりません"};
    Record list = Record::list();
    for (const auto& [key, member] : document["members"].entries()) {
        Player* player = call.findPlayer(Record(key).integer());
        if (!player) continue;
        list.push(memberListRow(call, *player, member, MemberNumber::Left));
    }
    return {{"guild_member_list", list}};
}

/// The challenge that runs: the latest of the history.
Record runningChallenge(Record state) {
    Record history = state.child("history");
    std::string latest;
    // The keys are compared as numbers, since as texts "9" would come after "10". An empty history
    // gives an absent record, which the caller must check.
    for (const auto& [key, challenge] : history.entries())
        if (latest.empty() || Record(key).integer64() > Record(latest).integer64()) latest = std::string(key);
    return latest.empty() ? Record() : history.child(latest);
}

/// A member's fight against the boss of the running stage: its damage counts for the member and takes the boss's HP.
/// A beaten boss brings on the next stage; the third clears the mission and opens the next one.
void fight(Call& call, std::int64_t damage) {
    Record document = unionOf(call);
    if (document.absent() || damage <= 0) return;
    Record state = stateOf(call, document);
    // Has to come before the damage is counted: a fight that ends after the stage's time adds
    // nothing.
    expire(call, state);
    if (!running(state)) return;
    const std::string uid = std::to_string(call.uid());
    Record dealt = state.child("damage").child(state["stage_start_time"].text());
    // Damage adds up over a member's fights and counts in full, even past the boss's last HP: a
    // hit of 500 on 300 HP gives the member 500 and leaves the boss at 0.
    dealt.set(uid, dealt[uid].integer64() + damage);
    const std::int64_t left = std::max<std::int64_t>(0, state["boss_hp"].integer64() - damage);
    state.set("boss_hp", left);
    if (left > 0) return;
    const Record data = missions(call);
    const int chapter = state["chapter_no"].integer(1);
    const int stage = state["stage_no"].integer(1);
    if (stage >= 3) {
        state.set("now_challenge", false);
        state.set("agree", Record::map());
        // The lower bound keeps the limit from falling when an old mission is cleared again:
        // chapter 2 with 5 open stays at 5. The upper bound stops at the last mission, so clearing
        // chapter 10 of 10 gives 10.
        state.set("max_chapter", std::clamp(chapter + 1, state["max_chapter"].integer(1), data["missions"].size()));
        return;
    }
    const Timestamp now = call.now();
    state.set("stage_no", stage + 1);
    // The new start gives the next stage its full time and a fresh damage record. It may change
    // only after the last hit was filed above under the old start.
    state.set("stage_start_time", now);
    state.set("boss_hp", missionOf(data, chapter)["hp"][stage + 1]);
    // The next stage joins the challenge that start opened, next to the stages already beaten.
    if (Record challenge = runningChallenge(state); challenge.present())
        challenge.child(std::to_string(chapter)).set(std::to_string(stage + 1), now);
}

/// The squads that a union sortie pages through: the squads' own, by the first number and their count.
std::pair<Record, Record> unionSquads(Call& call) {
    const Record squads = call.data(squadsData)["union_squads"];
    return {squads[1], Record(squads.size())};
}

/// The round of the union's boss battle fights the running stage's boss (its `monsters` row) with the HP it has left,
/// so that the damage dealt counts against what remains. Outside a running mission the round stays as it is.
void layBossRound(Player& player, Record& reply) {
    Call& call = player.call();
    Record document = unionOf(call);
    if (document.absent()) return;
    Record state = stateOf(call, document);
    expire(call, state);
    if (!running(state)) return;
    const Record mission = missionOf(missions(call), state["chapter_no"].integer(1));
    // The boss is the first entry of the running stage's list.
    const int no = mission["bosses"][state["stage_no"].integer(1)][1].integer();
    const Record master = call.master("monsters", no);
    // Without a row for the boss the reply has not been touched yet, and the round keeps its own
    // boss.
    if (master.absent()) return;
    // The HP is set on a clone, so that the master row keeps its full value for other uses.
    Record status = master["status"].clone();
    status.set("hp", state["boss_hp"].integer64());
    Record round = reply.child("roundDatas");
    round.set("name", master["name"].text(round["name"].text()));
    // Replaces the round's bosses with this single one; the name above falls back to the round's
    // own when the row has none.
    round.set("bossDatas", Record::list({Record::map({{"no", no}, {"status", status}})}));
}

} // namespace

void addMissionState(Call& call, Record document, Record& reply) {
    const Record data = missions(call);
    const auto [firstSquad, squadCount] = unionSquads(call);
    reply.set("mission_open", true);
    reply.set("show_union_ranking", true);
    reply.set("table_data", data["table_data"]);
    reply.set("stage_select", true);
    reply.set("weak_text", data["weak_text"]);
    reply.set("start_team_id", firstSquad);
    reply.set("team_num", squadCount);
    // A player without a union gets the general settings above and no mission.
    if (document.absent()) return;
    Record state = stateOf(call, document);
    // Run before the fields are copied, so that a mission whose time is up is not shown as
    // running.
    expire(call, state);
    const int chapter = state["chapter_no"].integer(1);
    reply.set("mission_data", stagesOf(data, chapter));
    Record info = reply.child("guild_info");
    for (const char* field : {"chapter_no", "stage_no", "stage_start_time", "boss_hp", "now_challenge", "max_chapter"})
        info.set(field, state[field]);
    info.set("duration", data["duration"]);
    info.set("reward_text", data["reward_text"]);
    info.set("mission_start_num", data["mission_start_num"]);
    info.set("max_mission_num", data["max_mission_num"]);
    info.set("agree_num", state["agree"].size());
    // Tells whether the caller has wished, while agree_num counts the wishes of all.
    info.set("agree", state["agree"][call.uid()].present() ? 1 : 0);
    info.set("start_team_id", firstSquad);
    info.set("team_num", squadCount);
}

void installUnionMissions(Registry& registry) {
    const RouteOptions earlier{.earlier = true};
    handleEarlier(registry, {
                                {4697, startMission},
                                {4673, chooseMission},
                                {4696, rankings},
                                {4695, pastRankings},
                            });
    registry.handle(4661, unionMembers, {.key = "gid", .earlier = true});
    registry.onUnionBossRound(layBossRound);
    registry.observe([](Player& player, const Event& event) {
        // The event's count is the damage dealt, which fight takes off the boss.
        if (event.kind == EventKind::UnionBossFought) fight(player.call(), event.count);
    });
}

} // namespace torva::server::old
