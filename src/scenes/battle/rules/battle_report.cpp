/*
 * Composes the requests of a battle, reads rewards, badges and notices from the result reply, and
 * builds the route that leads out of it. The battle type's info drives most choices: its key
 * strings select which values are sent, and its flags decide what the route carries. Nothing is
 * sent, saved or shown here; the functions return plain data for their callers to act on.
 */
#include "scenes/battle/rules/battle_report.hpp"

#include "base/numbers.hpp"
#include "base/strings.hpp"
#include "protocol/battle.hpp"
#include "scenes/battle/rules/battle.hpp"

#include <fmt/format.h>

namespace torva::battle {
namespace {

constexpr int continueCode = static_cast<int>(protocol::battle::Code::Continue);
constexpr int retreatCode = static_cast<int>(protocol::battle::Code::Retreat);
constexpr int reportedRows = 6;

struct NewContent {
    std::string_view field;
    std::string_view badgeFile;
    std::string_view notice;
};
// The order here is the order of the notices and badges. A text without "<name>" is used
// unchanged.
constexpr NewContent newContents[] = {{"new_search", "batch_search", "新たな探索先「<name>」が開放されました!"},
                                      {"new_gacha", "batch_gacha", "新たなガチャ「<name>」が開放されました!"},
                                      {"new_shop", "batch_shop", "新たな仮想兵器がショップに追加されました！"}};

/// Picks the named values. The server knows a missing one as "nil", unless its key is marked optional.
std::optional<BattleRequest> compose(int code, std::string_view keys, const Record& values) {
    // A code of 0 marks a battle type that makes no such request.
    if (code == 0) return std::nullopt;
    BattleRequest request{code};
    // Items follow the order of the keys. With "stageNo raidNo? hp" and no values for the first
    // two, `stageNo` is sent as "nil", `raidNo` is left out, and `hp` follows.
    for (std::string& key : explode(" ", keys)) {
        const bool optional = key.ends_with('?');
        if (optional) key.pop_back();
        if (key.empty() || (optional && values[key].absent())) continue;
        request.items.emplace_back(key, values[key].text("nil"));
    }
    return request;
}

// A dead player is listed as 0, so the others keep their places in the list.
std::string hpList(const Units& players) {
    std::vector<std::string> values;
    for (const Unit* player : players)
        values.push_back(formatNumber(player->death ? 0 : player->hp()));
    return join(values, "/");
}

std::string chargeList(const Units& players) {
    std::vector<int> values;
    // Only the first active skill is reported. Charges of 3 and 5 with a dead player between them
    // give "3/0/5".
    for (const Unit* player : players)
        values.push_back(player->death || player->activeSkills.empty() ? 0 : player->activeSkills.front().chargeCount);
    return join(values, "/");
}

std::string rowList(const Units& players) {
    // Unlike the two lists above, this one goes by `index`, which must lie from 1 to 6, and has
    // six values whatever the team's size. Players 2 and 5 in the back row give "1/2/1/1/2/1"; an
    // empty place counts as 1.
    std::vector<int> values(reportedRows, 1);
    for (const Unit* player : players)
        if (player->row == Row::Back) values[player->index - 1] = 2;
    return join(values, "/");
}

Record openContent(const Record& reply) {
    Record notices = Record::list();
    // The chapter's text comes before the notices of new content, and is the only one of type
    // "super".
    if (const Record text = reply["chapter_clear_text"]; text.isSet())
        notices.push(Record::map({{"typeName", "super"}, {"text", text}}));
    for (const NewContent& content : newContents)
        if (const Record opened = reply[content.field]; !opened.empty())
            notices.push(Record::map({{"typeName", "normal"},
                                      {"text", replaceAll(content.notice, "<name>", opened["name"].text())},
                                      {"data", opened}}));
    return notices;
}

/// `charaStage` holds the `stage_no` and `chara_no` of a character's stage.
Record postBack(const BattleSetup& setup, const Record& charaStage) {
    const BattleTypeInfo& info = setup.info();
    Record post = Record::map();
    if (!info.returnView.empty()) post.set("currentView", info.returnView);
    if (info.isArena()) post.set("arenaType", setup.type == BattleType::Arena ? "NORMAL" : "ADVANCED");
    // The two kinds of stage take their numbers from different places: an ordinary one from the
    // setup, a character's from the record passed in.
    if (info.returnPlace == ReturnPlace::Stage) {
        post.set("stageNo", setup.stageNo);
        post.set("chapterNo", setup.chapterNo);
        post.set("difficult", setup.difficult);
    } else if (info.returnPlace == ReturnPlace::CharaStage) {
        post.set("stageNo", charaStage["stage_no"]);
        post.set("charaNo", charaStage["chara_no"]);
    }
    return post;
}

} // namespace

// Offers the values that a type may ask for; `startKeys` decides which of them go out and in what
// order.
std::optional<BattleRequest> startRequest(const BattleSetup& setup) {
    const BattleTypeInfo& info = setup.info();
    return compose(info.startCode, info.startKeys,
                   Record::map({{"stageNo", setup.postedStageNo},
                                {"teamNo", setup.teamNo},
                                {"gid", setup.gid},
                                {"isDaily", 1},
                                {"arenaType", info.arenaType}}));
}

BattleRequest continueRequest() {
    return {continueCode};
}

BattleRequest retreatRequest() {
    return {retreatCode, {{"is_battle", "1"}}};
}

std::optional<BattleRequest> resultRequest(const Battle& battle) {
    const BattleSetup& setup = battle.setup();
    const BattleTypeInfo& info = setup.info();
    // For a type that subtracts healing, 5000 dealt and 1200 healed by the enemies are reported as
    // 3800; for the others as 5000.
    const double healed = info.subtractsEnemyHealing ? battle.enemyHealTotal() : 0;
    // A battle without a rare monster leaves that value absent, not 0, so an optional key drops it
    // and a plain key sends "nil".
    const Record values = Record::map({
        {"stageNo", setup.stageData["no"]},
        {"areaCount", setup.areaCount},
        {"result", battle.won() ? "win" : "lose"},
        {"finalArea", 1}, // Every stage is fought as its own last area.
        {"teamNo", setup.teamNo},
        {"hp", hpList(battle.players())},
        {"skill", chargeList(battle.players())},
        {"position", rowList(battle.players())},
        {"isDaily", 1},
        {"damage", battle.damageDealt() - healed},
        {"clear_count", setup.clearCount},
        {"raidNo", setup.raidNo},
        {"eventNo", setup.eventNo},
        {"rareMonster", setup.rareMonster ? Record(1) : Record()},
        {"arenaType", info.arenaType},
        {"dummyNo", setup.dummyNo},
        {"arenaNo", setup.arenaNo},
        {"winRewardNo", setup.winRewardNo},
    });
    return compose(info.resultCode, info.resultKeys, values);
}

std::string retreatQuestion(BattleType type) {
    // A type with a note shows it on a second line; without one the question has no trailing line
    // break.
    const std::string_view note = infoOf(type).retreatNote;
    return fmt::format("撤退しますか？{}{}", note.empty() ? "" : "\n", note);
}

std::string continueQuestion(int cost) {
    return fmt::format("クリスタルを{}消費してコンティニューしますか？", cost);
}

ResultRewards readRewards(const Record& resultReply) {
    ResultRewards result{.rewards = resultReply["get_items"].valuesByKey(),
                         .bonuses = resultReply["get_special_drop"].valuesByKey()};
    // Records are filed from more fields than are shown: `new_items` is filed but enters neither
    // `rewards` nor `bonuses`.
    for (const char* field : {"new_items", "get_items", "drop_first", "get_special_drop", "new_chara", "new_fairy"})
        for (const Record& record : resultReply[field].valuesByKey())
            result.toFile.push_back(record);
    // Inserting at the front reverses the order. With a in `get_items`, b and c in `drop_first`
    // and d in `new_chara`, the rewards read d, c, b, a.
    for (const char* field : {"drop_first", "new_chara", "new_fairy"})
        for (const Record& record : resultReply[field].valuesByKey())
            result.rewards.insert(result.rewards.begin(), record);
    // Of several new characters the last one is reported; without any, the number stays unset.
    if (const auto charas = resultReply["new_chara"].valuesByKey(); !charas.empty())
        result.newCharaNo = charas.back()["no"].asInteger();
    return result;
}

std::vector<Badge> newBadges(BattleType type, const Record& resultReply) {
    std::vector<Badge> badges;
    if (!infoOf(type).announcesNewContent) return badges;
    // The badge's key is the number of the opened content, so content that comes without a `no`
    // gets no badge.
    for (const NewContent& content : newContents)
        if (const Record no = resultReply[content.field]["no"]; no.isSet())
            badges.push_back({content.badgeFile, no.text()});
    return badges;
}

Route resultRoute(const BattleSetup& setup, const Record& resultReply) {
    const BattleTypeInfo& info = setup.info();
    // `postBack` looks for a character's stage in the reply, or in the stage's `master` record
    // when there is no reply.
    Route route{info.returnScene, postBack(setup, resultReply.orElse(setup.stageData["master"]))};
    // The quest scene finds a newly opened stage by itself.
    if (info.returnPlace == ReturnPlace::Stage && resultReply["is_new"].isSet()) {
        // Only these two go; `difficult` stays in the post.
        route.post.erase("stageNo");
        route.post.erase("chapterNo");
    }
    // Set even when nothing was opened, as an empty list.
    if (info.announcesNewContent) route.post.set("open_content", openContent(resultReply));
    if (info.isArena()) route.post.set("addRate", resultReply["addRate"]);
    if (info.playsResultScenario && !resultReply["scenario"].empty()) route.scenario = resultReply["scenario"];
    return route;
}

// With no reply to read, this route carries no `open_content`, `addRate` or scenario, even for
// types whose result route does.
Route retreatRoute(const BattleSetup& setup) {
    return {setup.info().returnScene, postBack(setup, setup.stageData["master"])};
}

} // namespace torva::battle
