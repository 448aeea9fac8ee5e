#include "localserver/player/stages.hpp"

#include "localserver/frame/call.hpp"
#include "localserver/frame/content.hpp"
#include "localserver/frame/language.hpp"
#include "localserver/player/unit_records.hpp"
#include "localserver/player/units.hpp"

#include <algorithm>
#include <cmath>

namespace torva::server {
namespace {

/// In the order of `BattleKind`.
constexpr std::string_view kindNames[] = {"main",  "daily",      "event",    "tower",      "event_raid",
                                          "chara", "guild_raid", "gvg_raid", "world_raid", "demo"};
constexpr std::pair<BattleKind, EventKind> clearEvents[] = {
    {BattleKind::Main, EventKind::StageCleared},       {BattleKind::Daily, EventKind::DailyStageCleared},
    {BattleKind::Event, EventKind::EventStageCleared}, {BattleKind::EventRaid, EventKind::EventStageCleared},
    {BattleKind::Tower, EventKind::TowerFloorCleared},
};

/// The share of their first values by which an enemy's HP, attack and defences grow with each level.
constexpr double enemyGrowth = 0.06;
constexpr int defaultAffection = 10;
constexpr int crystalsPerAffectionLevel = 10;

Record enemySkills(const Call& call, const Record& names) {
    const Record known = call.data("battle/enemy_skills.json");
    Record skills = Record::list();
    for (const Record& name : names.values())
        skills.push(known[name.text()]);
    return skills;
}

void grantCommanderExp(Player& player, std::int64_t amount, Record& reply) {
    const LevelGain gain = player.gainExp(amount);
    reply.set("user_exp", gain.record());
    reply.set("sub_level", gain.gainedLevels);
    reply.set("now_exp", player.nowExp());
    reply.set("next_exp", player.nextExp());
}

void grantMemberExp(Player& player, int no, const Record& stage, int times, Record& reply) {
    reply.child("exp").set(no, gainCharaExp(player, no, stage["chara_exp"].integer64() * times).record());
    const LevelGain affection = gainAffection(player, no, stage["affection"].integer64(defaultAffection) * times);
    reply.child("affection_exp").set(no, affection.record());
    if (affection.gainedLevels > 0)
        reply.child("affection_reward")
            .child(no)
            .set("reward", player.grant(item::freeCrystal, crystalsPerAffectionLevel * affection.gainedLevels));
    reply.child("level_up_chara").push(charaRecord(player, no));
}

/// Characters and boosters are reported apart from the other first-clear rewards.
void grantFirstClear(Player& player, const Record& stage, Record& reply) {
    for (const Record& granted : player.grant(goodsFrom(stage["drop_first"])).values()) {
        const GoodsKind kind = kindOf(player.call(), granted["no"].integer());
        const char* field = kind == GoodsKind::Chara   ? "new_chara"
                            : kind == GoodsKind::Fairy ? "new_fairy"
                                                       : "drop_first";
        reply.child(field).push(granted);
    }
}

} // namespace

std::string_view stageKindName(BattleKind kind) {
    return kindNames[static_cast<int>(kind)];
}

std::vector<Record> stagesOf(const Call& call, BattleKind kind) {
    std::vector<Record> stages;
    for (const Record& stage : inLanguage(call.content().table("battle_stage"), call.speaksChinese()).valuesByKey())
        if (stage["kind"].is(stageKindName(kind))) stages.push_back(stage);
    return stages;
}

Record findStage(const Call& call, BattleKind kind, int no) {
    const Record stage = call.master("battle_stage", no);
    return stage["kind"].is(stageKindName(kind)) ? stage : Record();
}

Record enemyRecord(const Call& call, int no, int level) {
    Record enemy = call.master("battle_enemy", no);
    if (enemy.absent()) return {};
    Record status = enemy["status"];
    for (const char* key : {"hp", "atk", "def", "magic_def"})
        status.set(key, std::floor(status[key].number() * (1 + enemyGrowth * (level - 1))));
    status.set("max_hp", status["hp"]);
    enemy.set("level", level);
    enemy.set("active_skill_data", enemySkills(call, enemy["active_skills"]));
    enemy.set("passive_skill_data", enemySkills(call, enemy["passive_skills"]));
    return enemy;
}

Record waveRecords(const Call& call, const Record& stage) {
    Record waves = Record::list();
    for (const Record& wave : stage["waves"].values()) {
        Record enemies = Record::list();
        for (const Record& no : wave.values())
            enemies.push(enemyRecord(call, no.integer(), stage["level"].integer(1)));
        waves.push(enemies);
    }
    return waves;
}

int timesCleared(Player& player, int stageNo) {
    return player.state("battle")["cleared"][stageNo].integer();
}

void markCleared(Player& player, int stageNo, int times) {
    player.state("battle").child("cleared").set(stageNo, timesCleared(player, stageNo) + times);
}

std::vector<Goods> drawDrops(Call& call, const Record& drops, int times) {
    std::vector<Goods> drawn;
    for (const Record& drop : drops.values()) {
        Goods goods{drop[1].integer(), 0};
        for (int i = 0; i < times; ++i)
            if (call.chance(drop[3].number(100))) goods.count += drop[2].integer64();
        if (goods.count > 0) drawn.push_back(goods);
    }
    return drawn;
}

Record grantVictory(Player& player, const Record& stage, const Team& team, int times) {
    const int stageNo = stage["no"].integer();
    Record reply = Record::map({{"team_data", teamRecords(player, team)},
                                {"level_up_chara", Record::list()},
                                {"drop_first", Record::list()},
                                {"new_chara", Record::list()},
                                {"new_fairy", Record::list()}});
    grantCommanderExp(player, stage["player_exp"].integer64() * times, reply);
    for (const int no : membersOf(team))
        grantMemberExp(player, no, stage, times, reply);
    // In the order in which the client files them, so that the last record of a stack holds its final count.
    reply.set("get_items", player.grant(drawDrops(player.call(), stage["drop"], times)));
    if (timesCleared(player, stageNo) == 0) grantFirstClear(player, stage, reply);
    reply.set("get_special_drop", player.grant(drawDrops(player.call(), stage["special_drop"], times)));

    markCleared(player, stageNo, times);
    for (const auto& [kind, event] : clearEvents)
        if (stage["kind"].is(stageKindName(kind))) player.announce({event, stageNo, times});
    return reply;
}

} // namespace torva::server
