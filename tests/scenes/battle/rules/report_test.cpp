/*
 * Checks what is sent before and after a battle, where the player is taken next, and what is read
 * from the replies. The main table follows each battle type through the whole exchange: the post
 * is read, the start request spelled out, the reply read into the same setup, the battle played,
 * and the result request and route compared. The other tests cover missing values, the damage
 * reported for a guild raid, and the rewards, notices and badges of a result.
 */
#include "scenes/battle/rules/battle_report.hpp"
#include "tests/scenes/battle/rules/fixtures.hpp"

namespace torva::battle {
namespace {

// Gives "" when there is no request, which is how the table marks types that send none. Items are
// written in the order they are held, so the comparisons also fix that order.
std::string spelled(const std::optional<BattleRequest>& request) {
    if (!request) return "";
    std::string text = fmt::format("reqcode@{}", request->code);
    for (const auto& [key, value] : request->items)
        text += "&" + key + "@" + value;
    return text;
}

BattleSetup posted(std::string_view type, std::string_view post = "{'stageNo':5,'teamNo':2,'gid':9,'areaCount':3}") {
    // The type is the base and the post is laid over it. `value` throws when the type is unknown,
    // so this suits known types only.
    return readPost(json(post, Record::map({{"battleType", type}}))).value();
}

TEST(BattleReport, EveryTypeHasItsRequestsAndItsWayBack) {
    // Each row holds the type, start request, result request, scene, and the post for that scene.
    // The sources differ between the columns: stageNo 5 comes from the post and 77 from the stage
    // data, while teamNo changes from 2 to 4 where the result takes it from the reply. In the
    // NORMAL row the skill list is 2/0/0: the first unit keeps its charge of 2, the fallen one
    // reports 0 despite its own, and the last has no skill. The positions run by slot, with 2 for
    // the back row in the fourth.
    const std::array<const char*, 5> cases[] = {
        {"NORMAL", "reqcode@600&stageNo@5&teamNo@2",
         "reqcode@601&stageNo@77&areaCount@3&result@win&finalArea@1&teamNo@4&hp@1000/0/640&skill@2/0/0&position@1/1/1/"
         "2/1/1",
         "mode_quest", "{'currentView':'mainStage','stageNo':6,'chapterNo':7,'difficult':2,'open_content':[]}"},
        {"DAILY", "reqcode@600&stageNo@5&teamNo@2&isDaily@1",
         "reqcode@601&stageNo@77&areaCount@3&result@win&finalArea@1&teamNo@4&hp@1000/0/640&skill@2/0/"
         "0&isDaily@1&position@1/1/1/2/1/1",
         "mode_quest", "{'currentView':'dailyStage','stageNo':6,'chapterNo':7,'difficult':2,'open_content':[]}"},
        {"EVENT", "reqcode@612&stageNo@5&teamNo@2",
         "reqcode@613&stageNo@77&areaCount@3&result@win&finalArea@1&teamNo@4&rareMonster@1", "mode_quest",
         "{'currentView':'eventStage','stageNo':6,'chapterNo':0,'difficult':2}"},
        {"EVENT_TOWER", "reqcode@616&teamNo@2&stageNo@5", "reqcode@617&teamNo@2&result@win&eventNo@8", "mode_quest",
         "{'currentView':'towerStage'}"},
        {"EVENT_RAID", "reqcode@620&teamNo@2&stageNo@5", "reqcode@621&teamNo@2&result@win&eventNo@8", "mode_quest",
         "{'currentView':'eventStage'}"},
        {"CHARA", "reqcode@622&teamNo@2&stageNo@5", "reqcode@623&stageNo@77&result@win", "mode_quest",
         "{'currentView':'charaStage','stageNo':21,'charaNo':101}"},
        {"GUILD_RAID", "reqcode@603&gid@9&teamNo@2",
         "reqcode@604&stageNo@77&damage@0&clear_count@11&teamNo@2&raidNo@12", "mode_guild",
         "{'currentView':'guildRaid'}"},
        {"GVG_RAID", "reqcode@605&gid@9&teamNo@2", "reqcode@606&stageNo@77&damage@0&teamNo@2", "mode_guild",
         "{'currentView':'gvgRaid'}"},
        {"WORLD_RAID", "reqcode@609&teamNo@2", "reqcode@610&damage@0&teamNo@2", "mode_quest",
         "{'currentView':'worldRaid'}"},
        {"ARENA", "reqcode@607&teamNo@2&arenaType@1",
         "reqcode@608&result@win&arenaType@1&dummyNo@13&arenaNo@14&winRewardNo@15", "mode_arena",
         "{'arenaType':'NORMAL','addRate':30}"},
        {"ADVANCED_ARENA", "reqcode@607&teamNo@2&arenaType@2",
         "reqcode@608&result@win&arenaType@2&dummyNo@13&arenaNo@14&winRewardNo@15", "mode_arena",
         "{'arenaType':'ADVANCED','addRate':30}"},
        {"DEMO", "reqcode@619", "", "mode_home", "{}"},
        {"DEBUG", "", "", "debuglua.mode_battle_debug", "{}"},
    };
    // With no waves the battle is won as soon as it starts, so HP and charges reach the result as
    // they were given, and damage is 0.
    Record reply = json(
        "{'stage_data':{'no':77,'totalWave':0},'team_no':4,'stage_no':6,'chapter_no':7,'difficult':2,'event_no':8,"
        "'clear_count':11,'raid_no':12,'dummy_no':13,'now_arena':{'no':14},'win_reward':[15,16],'rare_monster':true}");
    const char* charged = "{'skill_charge':2,'active_skill_data':[{'charge_time':3}]}";
    // The team is keyed by slot with 2 left out. The HP list closes this gap to 1000/0/640, while
    // the position list keeps it and writes 1 for an empty slot.
    reply.set("team_data", Record::map({{"1", fighter("{}", charged)},
                                        {"3", fighter("{'hp':0}", charged)},
                                        {"4", fighter("{'hp':640}", "{'position':'back'}")}}));
    for (const auto& [type, start, result, scene, post] : cases) {
        BattleSetup setup = posted(type);
        EXPECT_EQ(spelled(startRequest(setup)), start);
        readStartReply(setup, reply);
        // Receives a copy, so `setup` stays usable for the route below.
        Fight fight(setup);
        fight.play();
        EXPECT_EQ(spelled(resultRequest(fight.battle)), result);
        // The stage 21, character 101 and addRate 30 exist only in this later reply. The normal
        // route still shows stage 6 from the start reply, whereas the character route and the
        // arenas take theirs from here.
        const Route route = resultRoute(setup, json("{'stage_no':21,'chara_no':101,'addRate':30}"));
        EXPECT_EQ(route.scene, scene);
        // Compared as records, with the text printed only for the message.
        EXPECT_TRUE(route.post == json(post)) << type << route.post.json();
    }
    EXPECT_EQ(spelled(continueRequest()), "reqcode@611");
    EXPECT_EQ(spelled(retreatRequest()), "reqcode@501&is_battle@1");
}

TEST(BattleReport, MissingValuesKeepTheirDefaults) {
    // A team number that is not a number falls back to 1, and a missing stage is sent as "nil".
    // The tower's request, by contrast, leaves a missing stage out.
    EXPECT_EQ(spelled(startRequest(posted("", "{'teamNo':'x'}"))), "reqcode@600&stageNo@nil&teamNo@1");
    EXPECT_EQ(spelled(startRequest(posted("EVENT_TOWER", "{}"))), "reqcode@616&teamNo@1");
    // An unknown type gives no setup at all rather than a default one.
    EXPECT_FALSE(readPost(json("{'battleType':'OTHER'}")));
    BattleSetup setup = posted("NORMAL");
    readStartReply(setup, json("{'turn_limit':3}"));
    // The reply has no team_no, so the 2 from the post stays. Its turn limit of 3 is not taken
    // over for a normal battle.
    EXPECT_EQ(setup.teamNo.integer(), 2);
    EXPECT_EQ(setup.continueCost, 0);
    EXPECT_FALSE(setup.turnLimit);
    // This battle is never started, and one that has not been won is reported as lost. Numbers the
    // reply would have supplied are dropped from the request.
    EXPECT_EQ(spelled(resultRequest(Fight(posted("ARENA")).battle)), "reqcode@608&result@lose&arenaType@1");
    // Only a single record counts as a grant here; the same item inside a list gives nothing.
    EXPECT_TRUE(startGrants(BattleType::EventRaid, json("{'get_items':[{'no':1}]}")).empty());
    EXPECT_EQ(startGrants(BattleType::EventRaid, json("{'get_items':{'no':1}}")).size(), 1u);
}

TEST(BattleReport, AGuildRaidSubtractsWhatTheEnemyRegained) {
    const Record gunner = fighter("{'speed':200}", "{'active_skill_data':[{'rate_type':2,'rate':450}]}");
    const Record boss =
        fighter("{}", "{'material_buff':[{'buff_type':5,'val_no':3,'rate':40,'percent':100,'target_type':3}]}");
    Fight fight(stageOf({gunner}, {{boss}}, "{'turn_limit':2}", BattleType::GuildRaid));
    fight.play();
    // Two shots of a fixed 450 make 900, less the 40 the boss regained, leaves 860.
    EXPECT_THAT(spelled(resultRequest(fight.battle)), testing::HasSubstr("&damage@860&"));
}

TEST(BattleReport, RewardsNoticesAndBadges) {
    const Record reply = json("{'new_items':[{'no':1}],'get_items':[{'no':2}],'drop_first':[{'no':3},{'no':4}],"
                              "'get_special_drop':[{'no':5}],'new_chara':[{'no':6},{'no':7}],'new_fairy':[{'no':8}],"
                              "'is_new':0,'chapter_clear_text':'C','new_gacha':{'no':12,'name':'G'}}");
    const auto numbers = [](const std::vector<Record>& records) {
        std::string text;
        for (const Record& record : records)
            text += record["no"].text();
        return text;
    };
    const ResultRewards read = readRewards(reply);
    // All eight are filed in the order of the reply's groups. The rewards run backwards, without
    // the new item 1 and the special drop 5, which stands alone as a bonus.
    EXPECT_EQ(numbers(read.toFile) + " " + numbers(read.rewards) + " " + numbers(read.bonuses), "12345678 876432 5");
    // With two new characters, 6 and 7, the last one is kept.
    EXPECT_EQ(read.newCharaNo, 7);
    const Record post = resultRoute({}, reply).post;
    // The setup is empty, so there is no stage number to pass on, and the field is left out rather
    // than sent as 0.
    EXPECT_TRUE(post["stageNo"].absent());
    EXPECT_EQ(post["open_content"][1]["typeName"].text(), "super");
    EXPECT_EQ(post["open_content"][2]["text"].text(), "新たなガチャ「G」が開放されました!");
    const auto badges = newBadges(BattleType::Normal, reply);
    // The gacha is the only source of a badge here, as is_new is 0. The same reply gives none
    // after an event battle.
    ASSERT_EQ(badges.size(), 1u);
    EXPECT_EQ(std::string(badges[0].file) + badges[0].key, "batch_gacha12");
    EXPECT_TRUE(newBadges(BattleType::Event, reply).empty());
}

} // namespace
} // namespace torva::battle
