/*
 * Keeps one constant row per battle type and finds it by enumerator or by name. A row's position
 * is its only link to `BattleType`: one lookup uses the enumerator as an index, the other turns a
 * matching index back into an enumerator, so both break if rows and enumerators fall out of step.
 * Fields that a row omits keep the defaults of `BattleTypeInfo`. The rows are constants over
 * string literals, so references and views taken from them stay valid for the whole run.
 */
#include "scenes/battle/rules/battle_type.hpp"

#include <array>

namespace torva::battle {
namespace {

// Shared by the four raid rows. The demo row spells out a different path, so a change here does
// not reach it.
constexpr std::string_view bossMusic = "sound/document/bgm/battle_boss.mp3";
// Tells the player that retreating forfeits the items. It goes with the rows that retreat by
// `AbandonStage`; the world raid has a note of its own, which says that rewards are still given.
constexpr std::string_view noItemsNote = "バトル中に撤退した場合、アイテムの獲得は出来ません";

// Normal and daily battles share their request codes and differ in name, keys and return view. The
// daily keys add `isDaily` to both requests, which tells the two apart under the same code.
constexpr BattleTypeInfo stage(std::string_view name, std::string_view startKeys, std::string_view resultKeys,
                               std::string_view view) {
    // Designated initializers must follow the order in which `BattleTypeInfo` declares its fields,
    // so a new field has to be inserted at its declared place.
    return {.name = name,
            .startCode = 600,
            .startKeys = startKeys,
            .replyFields = "new_items chapter_no stage_no difficult continue_cost team_no stage_effect bgm_list "
                           "sudden_death_text",
            .resultCode = 601,
            .resultKeys = resultKeys,
            .allowsFocus = true,
            .offersContinue = true,
            .retreat = Retreat::AbandonStage,
            .retreatNote = noItemsNote,
            .showsResultWindow = true,
            .playsResultScenario = true,
            .announcesNewContent = true,
            .returnView = view,
            .returnPlace = ReturnPlace::Stage};
}

// Both arenas send the same codes and are told apart by `arenaType`. It must not be 0, since
// `isArena()` takes 0 to mean any other kind of battle.
constexpr BattleTypeInfo arena(std::string_view name, int arenaType) {
    return {.name = name,
            .startCode = 607,
            .startKeys = "teamNo arenaType",
            .replyFields = "bgm_list sudden_death turn_limit user_data vs_user_data now_arena win_reward dummy_no",
            .startMusic = "sound/document/bgm/battle_normal.mp3",
            .refusedScene = "mode_town",
            .resultCode = 608,
            .resultKeys = "result arenaType dummyNo? arenaNo? winRewardNo?",
            .intro = Intro::Arena,
            .arenaType = arenaType,
            .losesAtTurnLimit = true,
            .returnScene = "mode_arena"};
}

// In the order of `BattleType`. A key that ends in "?" is left out when it has no value.
constexpr std::array<BattleTypeInfo, 13> types{{
    stage("NORMAL", "stageNo teamNo", "stageNo areaCount result finalArea teamNo hp skill position", "mainStage"),
    stage("DAILY", "stageNo teamNo isDaily", "stageNo areaCount result finalArea teamNo hp skill isDaily position",
          "dailyStage"),
    {.name = "EVENT",
     .startCode = 612,
     .startKeys = "stageNo teamNo",
     .replyFields = "new_items stage_no event_no difficult continue_cost team_no bgm_list rare_monster",
     .resultCode = 613,
     .resultKeys = "stageNo areaCount result finalArea teamNo rareMonster?",
     .allowsFocus = true,
     .offersContinue = true,
     .retreat = Retreat::AbandonStage,
     .retreatNote = noItemsNote,
     .showsResultWindow = true,
     .playsResultScenario = true,
     .returnView = "eventStage",
     .returnPlace = ReturnPlace::Stage},
    {.name = "EVENT_TOWER",
     .startCode = 616,
     .startKeys = "teamNo stageNo?",
     .replyFields = "stage_no event_no continue_cost bgm_list",
     .resultCode = 617,
     .resultKeys = "teamNo result eventNo",
     .allowsFocus = true,
     .showsResultWindow = true,
     .playsResultScenario = true,
     .returnView = "towerStage"},
    {.name = "EVENT_RAID",
     .startCode = 620,
     .startKeys = "teamNo stageNo?",
     .replyFields = "get_items stage_no event_no continue_cost bgm_list",
     .startMusic = bossMusic,
     .resultCode = 621,
     .resultKeys = "teamNo result eventNo",
     .intro = Intro::Raid,
     .showsResultWindow = true,
     .playsResultScenario = true,
     .returnView = "eventStage"},
    {.name = "CHARA",
     .startCode = 622,
     .startKeys = "teamNo stageNo",
     .replyFields = "stage_no continue_cost team_no stage_effect bgm_list",
     .resultCode = 623,
     .resultKeys = "stageNo result",
     .retreat = Retreat::Leave,
     .playsResultScenario = true,
     .returnView = "charaStage",
     .returnPlace = ReturnPlace::CharaStage},
    {.name = "GUILD_RAID",
     .startCode = 603,
     .startKeys = "gid teamNo",
     .replyFields = "bgm_list turn_limit clear_count raid_no",
     .startMusic = bossMusic,
     .refusedScene = "mode_guild",
     .resultCode = 604,
     .resultKeys = "stageNo damage clear_count teamNo raidNo",
     .intro = Intro::Raid,
     .losesAtTurnLimit = true,
     .subtractsEnemyHealing = true,
     .returnScene = "mode_guild",
     .returnView = "guildRaid"},
    {.name = "GVG_RAID",
     .startCode = 605,
     .startKeys = "gid teamNo",
     .replyFields = "bgm_list turn_limit",
     .startMusic = bossMusic,
     .refusedScene = "mode_guild",
     .resultCode = 606,
     .resultKeys = "stageNo damage teamNo",
     .intro = Intro::Raid,
     .endlessEnemies = true,
     .returnScene = "mode_guild",
     .returnView = "gvgRaid"},
    {.name = "WORLD_RAID",
     .startCode = 609,
     .startKeys = "teamNo",
     .replyFields = "bgm_list turn_limit",
     .startMusic = bossMusic,
     .resultCode = 610,
     .resultKeys = "damage teamNo",
     .intro = Intro::Raid,
     .endlessEnemies = true,
     .retreatNote = "撤退した場合でも報酬を獲得することができます",
     .returnView = "worldRaid"},
    arena("ARENA", 1),
    arena("ADVANCED_ARENA", 2),
    {.name = "DEMO",
     .startCode = 619,
     .replyFields = "chapter_no stage_no difficult continue_cost team_no stage_effect",
     .startMusic = "sound/document/bgm/bgm_battle_boss.mp3",
     .refusedScene = "mode_home",
     .returnScene = "mode_home"},
    {.name = "DEBUG",
     .allowsFocus = true,
     .offersContinue = true,
     .retreat = Retreat::Resume,
     .returnScene = "debuglua.mode_battle_debug"},
}};

} // namespace

// The value is used as an index unchecked, so it must be a declared enumerator: `Arena` is 9 and
// gives the tenth row. A new enumerator needs a row at the same position and a larger array size.
// A row left out at the end would still compile, as an entry with an empty name and default
// fields.
const BattleTypeInfo& infoOf(BattleType type) {
    return types[static_cast<int>(type)];
}

// The match is exact and case-sensitive: "EVENT_RAID" is found at index 4 and becomes `EventRaid`,
// while "event_raid" gives nothing.
std::optional<BattleType> battleTypeNamed(std::string_view name) {
    // No row has an empty name, so without this line a post that names no type would count as
    // unknown.
    if (name.empty()) return BattleType::Normal;
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i].name == name) return static_cast<BattleType>(i);
    return std::nullopt;
}

} // namespace torva::battle
