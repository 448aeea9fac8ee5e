/*
 * Fills a BattleSetup in two passes: `readPost` takes what the calling scene posted, and
 * `readStartReply` lays the server's reply over it. Most reply fields pass through `fieldsRead`,
 * so one that the battle type does not list counts as absent even if it was sent. Team, stage, map
 * background and sudden death turn are read from the reply directly.
 */
#include "scenes/battle/rules/battle_setup.hpp"

#include "base/strings.hpp"

namespace torva::battle {
namespace {

constexpr int arenaSuddenDeathTurn = 10;

// Answers the posted value itself, not the number read from it.
Record numericOr(const Record& value, Record fallback) {
    return value.asNumber() ? value : fallback;
}

/// The reply without the fields that this type ignores, or that are null or false.
Record fieldsRead(BattleType type, const Record& reply) {
    Record fields = Record::map();
    for (const std::string& key : explode(" ", infoOf(type).replyFields))
        if (reply[key].isSet()) fields.set(key, reply[key]);
    return fields;
}

Record withTeam(const Record& player, const Record& team) {
    // Works on a clone, so that adding the team leaves the reply's own record unchanged.
    Record side = player.clone();
    side.set("team", team);
    return side;
}

// Runs after the team and stage data are stored, since it builds both sides from them; the rival's
// team is the first wave.
void readArenaFields(BattleSetup& setup, const Record& fields) {
    setup.suddenDeathOn = fields["sudden_death"] == Record(true);
    setup.suddenDeathTurn = arenaSuddenDeathTurn;
    setup.userData = withTeam(fields["user_data"], setup.teamData);
    setup.vsUserData = withTeam(fields["vs_user_data"], Record::list(setup.enemiesOfWave(1)));
    setup.arenaNo = fields["now_arena"]["no"];
    setup.winRewardNo = fields["win_reward"][1];
    setup.dummyNo = fields["dummy_no"];
}

} // namespace

int BattleSetup::totalWave() const {
    // Without a `totalWave`, a stage with three entries in `wave_info` has three waves.
    return stageData["totalWave"].integer(stageData["wave_info"].size());
}

std::vector<Record> BattleSetup::enemiesOfWave(int waveNo) const {
    return stageData["wave_info"][waveNo].valuesByKey();
}

std::optional<BattleSetup> readPost(const Record& post) {
    // An unknown or absent battle type yields no setup at all.
    const auto type = battleTypeNamed(post["battleType"].text());
    if (!type) return std::nullopt;
    BattleSetup setup{.type = *type,
                      .teamNo = numericOr(post["teamNo"], 1),
                      .postedStageNo = numericOr(post["stageNo"], {}),
                      .areaCount = numericOr(post["areaCount"], 1),
                      .gid = post["gid"],
                      .arenaDebug = post["arenaDebug"].isSet()};
    // A debug battle makes no start request, so its team and stage must come with the post.
    if (type == BattleType::Debug) {
        setup.teamData = post["team_data"];
        setup.stageData = post["stage_data"];
    }
    return setup;
}

void readStartReply(BattleSetup& setup, const Record& reply) {
    const Record fields = fieldsRead(setup.type, reply);
    // Fields read with a fallback keep the value the setup already has. Others, such as `bgmList`
    // and `clearCount`, are overwritten even when the reply lacks them.
    setup.teamData = reply["team_data"].orElse(setup.teamData);
    setup.stageData = reply["stage_data"].orElse(setup.stageData);
    setup.mapBg = reply["map_bg"].text();
    setup.teamNo = fields["team_no"].orElse(setup.teamNo);
    setup.chapterNo = fields["chapter_no"].integer(setup.chapterNo);
    setup.stageNo = fields["stage_no"].integer(setup.stageNo);
    setup.difficult = fields["difficult"].integer(setup.difficult);
    setup.eventNo = fields["event_no"].integer(setup.eventNo);
    setup.continueCost = fields["continue_cost"].integer(setup.continueCost);
    setup.stageEffects = fields["stage_effect"];
    setup.bgmList = fields["bgm_list"];
    setup.turnLimit = fields["turn_limit"].asInteger();
    setup.clearCount = fields["clear_count"];
    setup.raidNo = fields["raid_no"];
    setup.rareMonster = fields["rare_monster"].isSet();
    if (setup.info().isArena()) readArenaFields(setup, fields);
    // Must follow `readArenaFields`, which sets the turn to 10: a reply that says 15 then gives
    // 15, and one that says nothing leaves 10.
    setup.suddenDeathTurn = reply["sudden_death_turn"].integer(setup.suddenDeathTurn);
    setup.suddenDeathText = fields["sudden_death_text"].text(setup.suddenDeathText);
}

std::vector<Record> startGrants(BattleType type, const Record& reply) {
    const Record fields = fieldsRead(type, reply);
    std::vector<Record> grants = fields["new_items"].values();
    // Here `get_items` is a single record and counts only if it has a `no`, whereas a result reply
    // holds a collection under that name.
    if (fields["get_items"]["no"].present()) grants.push_back(fields["get_items"]);
    return grants;
}

} // namespace torva::battle
