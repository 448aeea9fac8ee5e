#include "protocol/old/home.hpp"
#include "base/calendar.hpp"
#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"

#include <algorithm>

/// The earlier home: its hub data, the badge flags, the daily missions and what they count, the login
/// bonus and its calendar, the scenario archive, the union gate, the idle reward and the sandbox's unit grant. The
/// rules and the sample data are those of "old/home/home.json".
namespace torva::server::old {
namespace {

using Code = protocol::old::home::Code;

constexpr std::string_view dataFile = "old/home/home.json";
constexpr int unionLevel = 10;
constexpr int gachaTutorialState = 4;
/// The tutorial's last guide waits for the union's level, and at that level shows the union's button: it stands there
/// from that guide on.
constexpr int unionGuideState = 100;

bool pastTutorial(const Player& player) {
    return player.tutorialState() >= 1000;
}

Record homeData(Call& call) {
    return call.data(dataFile);
}

Answer sendHomeData(Call& call) {
    Player& player = call.player();
    const Record data = homeData(call);
    const int level = player.level();
    Record open = Record::map({{"stage", true}});
    if (pastTutorial(player) || player.tutorialState() >= gachaTutorialState) open.set("gacha", true);
    if (pastTutorial(player) || player.tutorialState() >= unionGuideState) {
        if (level >= unionLevel)
            open.set("union", true);
        else
            open.set("union", "Lv" + std::to_string(unionLevel) + "で開放");
    }
    Record reply = Record::map({
        {"userDatas", Record::map({{"lv", level}, {"exp", player.document()["exp"].integer64()}})},
        {"openFlag", open},
        {"homeBG", level >= data["home_bg_level"].integer(20)},
        {"world_chat", true},
        {"banner", data["banner"].clone()},
    });
    const Record event = data["event"];
    // The event comes round again each period and ends with it.
    if (const Timestamp period = event["period_days"].integer64() * secondsPerDay; period > 0) {
        const Timestamp left = period - call.now() % period;
        reply.set("eventBanner", event["banner"]);
        reply.set("eventLimit", left);
        if (event["shop"].isSet()) reply.set("eventNo", event["no"]);
    }
    return reply;
}

/// What each kind of daily mission counts, by the `counts` of its master row.
constexpr std::pair<EventKind, std::string_view> countedDeeds[] = {{EventKind::EarlierRoundWon, "rounds_won"},
                                                                   {EventKind::EarlierGachaDrawn, "draws"},
                                                                   {EventKind::DispatchStarted, "departures"},
                                                                   {EventKind::EarlierShopBought, "purchases"}};
constexpr std::string_view logins = "logins";

/// The day's counters and claims. The day's login is counted as the day is first read: a player who has stayed on
/// since the day before has come in today as well.
Record missionDay(Player& player) {
    Record day = player.dailyState("old_missions");
    if (!day["counts"][logins].isSet()) day.child("counts").set(logins, 1);
    return day;
}

/// A mission's progress stops at what finishes it.
std::int64_t progressOf(const Record& day, const Record& mission) {
    return std::min(day["counts"][mission["counts"].text()].integer64(), mission["count"].integer64());
}

bool finished(const Record& day, const Record& mission) {
    return mission["count"].present() && progressOf(day, mission) >= mission["count"].integer64();
}

void countDeed(Player& player, const Event& event) {
    if (!player.earlier()) return;
    const auto* deed = std::ranges::find(countedDeeds, event.kind, &std::pair<EventKind, std::string_view>::first);
    if (deed == std::end(countedDeeds)) return;
    Record counts = missionDay(player).child("counts");
    counts.set(deed->second, counts[deed->second].integer64() + 1);
}

/// The day's missions: [number, progress] a mission.
Record missionProgress(Player& player, const Record& missions) {
    const Record day = missionDay(player);
    Record info = Record::list();
    for (const Record& mission : missions.values())
        info.push(Record::list({mission["no"], progressOf(day, mission)}));
    return info;
}

Record claimedList(const Record& rows, const Record& claimed) {
    Record list = Record::list();
    for (const Record& row : rows.values())
        list.push(Record::list({row["no"], claimed[row["no"].integer()].isSet() ? 1 : 0}));
    return list;
}

Answer grantInto(Player& player, const Record& reward) {
    for (const Goods& goods : goodsFrom(reward))
        player.grant(goods.no, goods.count);
    return {{"new_items", player.changedStacks()}};
}

Record missionMasters(Call& call) {
    return Record::list(call.masterRows("daily_missions"));
}

Answer sendMissions(Call& call) {
    Player& player = call.player();
    const Record missions = missionMasters(call);
    const Record day = missionDay(player);
    const Record bonuses = homeData(call)["mission_bonus"];
    return {{"daily_mission_info", missionProgress(player, missions)},
            {"daily_reward", claimedList(missions, day["claimed"])},
            {"daily_reward_bonus", bonuses.clone()},
            {"bonus_reward", claimedList(bonuses, day["bonus"])}};
}

int claimedCount(Player& player) {
    return static_cast<int>(player.dailyState("old_missions")["claimed"].size());
}

Answer claimMission(Call& call) {
    Player& player = call.player();
    const int no = call.integer("no");
    const Record mission = call.master("daily_missions", no);
    if (!mission.isMap()) return Refusal{"ミッションが見つかりません"};
    Record day = missionDay(player);
    if (day["claimed"][no].isSet()) return Refusal{"報酬を受取済みです"};
    if (!finished(day, mission)) return Refusal{"ミッションが達成されていません"};
    day.child("claimed").set(no, true);
    return grantInto(player, mission["reward"]);
}

Answer claimMissionBonus(Call& call) {
    Player& player = call.player();
    const int no = call.integer("no");
    for (const Record& bonus : homeData(call)["mission_bonus"].values()) {
        if (bonus["no"].integer() != no) continue;
        Record day = player.dailyState("old_missions");
        if (day["bonus"][no].isSet()) return Refusal{"報酬を受取済みです"};
        if (claimedCount(player) < bonus["progress"].integer()) return Refusal{"ミッションが足りません"};
        day.child("bonus").set(no, true);
        return grantInto(player, bonus["reward"]);
    }
    return Refusal{"報酬が見つかりません"};
}

Answer sendBadges(Call& call) {
    Player& player = call.player();
    const Record missions = missionMasters(call);
    const Record day = missionDay(player);
    const bool missionWaits = std::ranges::any_of(missions.values(), [&](const Record& mission) {
        return !day["claimed"][mission["no"].integer()].isSet() && finished(day, mission);
    });
    Record reply = Record::map({{"presentCheck", !player.state("old_presents")["list"].empty()},
                                {"dailyCheck", missionWaits},
                                {"starCheck", false},
                                {"delegationCheck", false},
                                {"applyCheck", false},
                                {"unionMessageCheck", false},
                                {"unionMissionCheck", false}});
    // The other earlier features light their own marks: the stage hub, the base.
    for (const auto& hook : call.hooks().earlierBadgeCheck)
        hook(player, reply);
    return reply;
}

/// The day's bonus is granted once a day: a campaign gives its next day's rewards and tells the day after.
Answer grantLoginBonus(Call& call) {
    Player& player = call.player();
    Record state = player.state("old_login_bonus");
    const Timestamp today = call.now() / secondsPerDay;
    if (state["last_day"].isSet() && state["last_day"].integer64() >= today) return {};
    state.set("last_day", today);
    state.set("days", state["days"].integer() + 1);
    Record shown = Record::list();
    for (const Record& campaign : homeData(call)["login_bonus"].values()) {
        const Record days = campaign["list"];
        if (days.empty()) continue;
        Record logins = state.child("logins");
        const std::string key = campaign["id"].text();
        const int day = std::min(logins[key].integer() + 1, days.size());
        logins.set(key, day);
        // Lists count from 1.
        for (const Goods& goods : goodsFrom(days[day]["reward"]))
            player.grant(goods.no, goods.count);
        Record page = Record::map(
            {{"title", campaign["tab"]}, {"role", campaign["role"].clone()}, {"getItem", days[day]["reward"].clone()}});
        if (day < days.size()) page.set("nextItem", days[day + 1]["reward"].clone());
        shown.push(page);
    }
    return {{"itemUpdate", player.changedStacks()}, {"loginBonus", shown}};
}

Answer sendLoginCalendar(Call& call) {
    Player& player = call.player();
    const Record logins = player.state("old_login_bonus")["logins"];
    Record campaigns = Record::list();
    for (const Record& campaign : homeData(call)["login_bonus"].values())
        campaigns.push(Record::map({{"tab", campaign["tab"]},
                                    {"login", logins[campaign["id"].text()].integer()},
                                    {"list", campaign["list"].clone()}}));
    return {{"loginBonus", campaigns}};
}

Answer sendScenarioArchive(Call& call) {
    Record dialogs = Record::list();
    for (const Record& task : homeData(call)["archive"].values())
        dialogs.push(Record::map({{"task_id", task}}));
    return {{"dialogs", dialogs}};
}

/// Nobody may join a union within a day of leaving one.
/// The home's gate before the union scene, and the union's own before its windows: `union_flag` when the player is
/// in no union any more.
Answer checkUnionGate(Call& call) {
    const Record membership = call.player().state("old_union");
    const Timestamp left = membership["left_at"].integer64();
    Record reply = Record::map({{"joinCheck", left > 0 && call.now() - left < secondsPerDay ? 0 : 1}});
    if (membership["gid"].integer() <= 0) reply.set("union_flag", "ユニオンに所属していません");
    return reply;
}

/// Pays the minutes asked for that have passed since the last claim, up to the most kept.
Answer claimIdleReward(Call& call) {
    Player& player = call.player();
    const Record rates = homeData(call)["idle"];
    Record idle = player.state("old_idle");
    const Timestamp now = call.now();
    const Timestamp paidUntil =
        std::max(idle["paid_until"].integer64(), now - rates["most_minutes"].integer64() * secondsPerMinute);
    const std::int64_t minutes = std::min<std::int64_t>(call.integer("min"), (now - paidUntil) / secondsPerMinute);
    if (minutes <= 0) return Refusal{"受け取れる放置報酬がありません"};
    idle.set("paid_until", paidUntil + minutes * secondsPerMinute);
    const std::int64_t coins = minutes * rates["coins_a_minute"].integer64();
    const std::int64_t exp = minutes * rates["exp_a_minute"].integer64();
    player.grant(item::coin, coins);
    // The experience raises the account's level as any other does; the client files the level reached.
    const LevelGain gain = player.gainExp(exp);
    return {{"newCoin", player.count(item::coin)},
            {"getCoin", coins},
            {"getExp", gain.gainedExp},
            {"level", gain.level},
            {"getItemas", player.changedStacks()},
            {"team", Record::list()}};
}

/// Sandbox builds: every unit of the earlier roster that the account lacks.
Answer grantAllUnits(Call& call) {
    Player& player = call.player();
    Record owned = partners(player);
    std::vector<int> have;
    for (const Record& unit : owned.values())
        have.push_back(unit["no"].integer());
    for (const Record& unit : homeData(call)["roster"].values())
        if (std::find(have.begin(), have.end(), unit.integer()) == have.end()) addPartner(player, unit.integer());
    return {};
}

} // namespace

void installHome(Registry& registry) {
    registry.observe(countDeed);
    handleEarlier(registry, {
                                {Code::HomeData, sendHomeData},
                                {Code::Badges, sendBadges},
                                {Code::DailyMissions, sendMissions},
                                {Code::ClaimMission, claimMission},
                                {Code::ClaimMissionBonus, claimMissionBonus},
                                {Code::LoginBonus, grantLoginBonus},
                                {Code::LoginCalendar, sendLoginCalendar},
                                {Code::ScenarioArchive, sendScenarioArchive},
                                {Code::UnionGate, checkUnionGate},
                                {Code::IdleReward, claimIdleReward},
                                {Code::GrantAllUnits, grantAllUnits},
                            });
}

} // namespace torva::server::old
