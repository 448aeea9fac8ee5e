/*
 * Checks how units and skills are listed, sorted, chosen and described. The skill lines are
 * computed without a game; the other tests run one, press their way through a window and read the
 * texts, nodes or callback results. Sort settings pass through one cache file per list kind,
 * written when the sort window is confirmed and read back by checkSortData.
 */
#include "core/saved_files.hpp"
#include "core/units.hpp"
#include "platform/inspection.hpp"
#include "scenes/common/rewards/reward_kind.hpp"
#include "scenes/common/units/chara_popup.hpp"
#include "scenes/common/units/skill_text.hpp"
#include "scenes/common/units/skill_views.hpp"
#include "scenes/common/units/sort_window.hpp"
#include "scenes/common/units/unit_panels.hpp"
#include "scenes/common/units/unit_picker.hpp"
#include "tests/support/game.hpp"

namespace torva {
namespace {

using namespace testing;

TEST(SkillText, WorksOutTheValuesOfALevel) {
    // A value is rate + level_rate × (level - 1), put in for each "rate" in the info. At level 2
    // that is 10 + 2.5 = 12.5, and 0.1 + 0.05 becomes 15 because rate_type 2 is shown as a
    // percentage. At level 3 the last buff would be 3, but Prefer takes its original_rate, 0.3
    // shown as 30, which does not grow with the level.
    const Record skill = Record::parse(R"({"info": "rate/rate", "rate": 10, "level_rate": 2.5, "buff": [
        {"info": "+rate%", "rate": 0.1, "level_rate": 0.05, "rate_type": 2},
        {"info": "rate", "rate": 1, "level_rate": 1, "original_rate": 0.3, "original_rate_type": 2}]})");
    EXPECT_THAT(skillEffectLines(skill, 2), ElementsAre("12.5/12.5", "+15%", "2"));
    EXPECT_THAT(skillEffectLines(skill, 3, OriginalRate::Prefer), ElementsAre("15/15", "+20%", "30"));
    // Without a level_rate nothing is put in, and the word stays as it is.
    EXPECT_THAT(skillEffectLines(Record::map({{"info", "rate"}, {"rate", 3}}), 2), ElementsAre("rate"));
}

TEST(SkillWindow, HidesTheLevelButComputesWithIt) {
    Game game;
    // Level 3 gives 10 + 2 × 2 = 14. The matcher below lists the complete set of texts, so a level
    // drawn anywhere would fail it.
    skillStatusWindow(Record::parse(R"({"name": "斉射", "info": "威力rate", "rate": 10, "level_rate": 2, "level": 3,
                                        "charge_time": 0})"),
                      {.levelHide = true});
    game.settle();
    EXPECT_THAT(game.texts(), UnorderedElementsAre("斉射", "威力14", "チャージターン：0", "Passive"));
}

TEST(SortWindow, SortsFiltersAndIsRememberedAcrossARestart) {
    Game game{{.account = Account::Veteran}};
    // Makes 103 the first in ascending order of level. With the change to 104, the filter pressed
    // below leaves out exactly one unit.
    USER_DATA()["charas"][103].set("level", 1);
    USER_DATA()["charas"][104].set("rank", 1);
    std::vector<Record> sorted;
    makeSortWindow(game.root(), USER_DATA()["charas"].values(), ListKind::Chara,
                   [&](const std::vector<Record>& result, const SortSettings&) { sorted = result; });
    game.settle();
    game.press("Lv");
    game.pressName("ASC");
    game.press("極秘改造1");
    game.press("実行");
    ASSERT_EQ(std::ssize(sorted), USER_DATA()["charas"].size() - 1);
    EXPECT_EQ(sorted.front()["no"], 103);

    game.restart();
    const auto saved = checkSortData(ListKind::Chara);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->key.type, "level");
    EXPECT_EQ(saved->order, SortOrder::Ascending);
    // Key and order outlive the restart, the filter does not.
    EXPECT_FALSE(saved->filter.active());
}

TEST(SortWindow, StartsFromTheKindsFirstKeyUnlessTheCallerOrTheFileSaysOtherwise) {
    const Record savedLevel = Record::map({{"sortKey", "level"}, {"order", "ASC"}});
    // With notSave the file is neither read nor written: the saved level is ignored at the start
    // and still there afterwards. A saved key wins over an unknown defKey. The default order
    // belongs to the key, ascending for rank and descending for fp, hp and no.
    const struct {
        ListKind kind;
        Record saved;
        SortWindowOptions options;
        std::string key;
        SortOrder order;
        std::string keptKey; ///< What the file holds afterwards.
    } cases[] = {
        {ListKind::Chara, {}, {}, "fp", SortOrder::Descending, "fp"},
        {ListKind::Equip, {}, {}, "hp", SortOrder::Descending, "hp"},
        {ListKind::Fairy, {}, {}, "hp", SortOrder::Descending, "hp"},
        {ListKind::Item, {}, {}, "no", SortOrder::Descending, "no"},
        {ListKind::Dinner, {}, {}, "no", SortOrder::Descending, "no"},
        {ListKind::Chara, savedLevel, {}, "level", SortOrder::Ascending, "level"},
        {ListKind::Chara, savedLevel, {.notSave = true}, "fp", SortOrder::Descending, "level"},
        {ListKind::Chara, {}, {.notSave = true, .defKey = "rank"}, "rank", SortOrder::Ascending, ""},
        {ListKind::Chara, savedLevel, {.defKey = "nonsense"}, "level", SortOrder::Ascending, "level"},
    };
    for (const auto& [kind, saved, options, key, order, keptKey] : cases) {
        // A new game per case drops the file of the case before. The row that expects an empty
        // keptKey would otherwise find the key an earlier character row had saved.
        Game game;
        const std::string file = "sort_data_" + std::string(listKindName(kind)) + "_1";
        // Has to be written before the window opens, because the window takes its starting key
        // from it.
        if (saved.present()) dataSaveSys(file, saved.json(), Folder::Caches);
        std::optional<SortSettings> chosen;
        makeSortWindow(
            game.root(), {}, kind, [&](const auto&, const SortSettings& settings) { chosen = settings; }, options);
        game.settle();
        game.press("実行");
        ASSERT_TRUE(chosen) << listKindName(kind) << " " << key;
        EXPECT_EQ(chosen->key.type, key) << listKindName(kind);
        EXPECT_EQ(chosen->order, order) << listKindName(kind) << " " << key;
        const auto kept = checkSortData(kind);
        // No readable file counts as an empty key in this comparison.
        EXPECT_EQ(kept ? kept->key.type : "", keptKey) << listKindName(kind) << " " << key;
    }
}

TEST(SortWindow, FallsBackOnBadFilesAndUnknownKinds) {
    Game game;
    // Empty text, a number, an array, broken JSON and an unknown key each count as no settings.
    // The valid order in the last one does not save it.
    for (const char* content : {"", "7", "[1]", "{", R"({"sortKey": "nonsense", "order": "ASC"})"}) {
        dataSaveSys("sort_data_CHARA_1", content, Folder::Caches);
        EXPECT_FALSE(checkSortData(ListKind::Chara)) << content;
    }
    // Numbered 2 then 1 so that sorting by number in ascending order would show. Without a kind
    // the list must come back in the order given.
    const std::vector list{Record::map({{"no", 2}}), Record::map({{"no", 1}})};
    std::vector<Record> result;
    makeSortWindow(game.root(), list, std::nullopt, [&](const auto& sorted, const auto&) { result = sorted; });
    game.settle();
    game.press("実行");
    EXPECT_EQ(result, list);
}

TEST(UnitPicker, TellsARepeatedTapFromATapOnASecondCopy) {
    Game game;
    // The copies share one no and differ only in fid, so the picker has to tell them apart by fid.
    const auto booster = [](int fid) { return Record::map({{"no", 2001}, {"fid", fid}, {"break_level", 0}}); };
    Record sold = booster(9);
    hideUnit(sold, Hidden::Released);
    std::vector<std::string> heard;
    const auto note = [&](const PickerSelection& selection) {
        heard.push_back(selection.record["fid"].text() + (selection.sameFlag ? " same" : "") +
                        (selection.nowEquip ? " worn" : ""));
    };
    // The worn piece is not in the list but takes the first cell, fid 2 follows it, and the
    // released one gets no cell at all. Opening already selects cell1, yet the first tap on it is
    // heard without the same flag only if that is where the selection begins.
    itemSelectMenu(IconKind::Fairy, ListKind::Fairy, {sold, booster(2)}, {.pushFunc = note, .equipData = booster(1)});
    game.settle();
    for (const char* cell : {"cell1", "cell2", "cell2"})
        game.pressName(cell);
    EXPECT_THAT(heard, ElementsAre("1 worn", "1 same worn", "2", "2 same"));
    EXPECT_FALSE(game.findName("cell3").alive());
}

TEST(UnitPicker, TakesTheTutorialsOrder) {
    // The same two pieces are given in the same order both times, and the tutorial state alone
    // decides which comes first.
    for (const auto& [state, first] : {std::pair{90, 70001}, {110, 70002}}) {
        Game game{{.tutorialState = state}};
        int selected = 0;
        itemSelectMenu(IconKind::Equip, ListKind::Equip, {Record::map({{"no", 70002}}), Record::map({{"no", 70001}})},
                       {.pushFunc = [&](const PickerSelection& s) { selected = s.record["no"].integer(); }});
        // Checked without a press or a settle, so the first piece must be selected while the menu
        // is being built.
        EXPECT_EQ(selected, first);
    }
}

TEST(UnitPicker, KeepsOnlyTheRowsInSight) {
    Game game;
    std::vector<Record> pieces;
    for (int eid = 1; eid <= 1000; ++eid)
        pieces.push_back(Record::map({{"no", 70001}, {"eid", eid}}));
    int selected = 0;
    itemSelectMenu(IconKind::Equip, ListKind::Equip, pieces,
                   {.pushFunc = [&](const PickerSelection& s) { selected = s.record["eid"].integer(); }});
    game.settle();
    game.drag({316, 260}, {316, 70}, 4);
    // Gives the list time to finish scrolling before its nodes are counted.
    game.wait(3000);
    // With 1000 pieces, one node for each would already break this bound, so cells out of sight
    // must be removed. The selection made at opening stays on eid 1 although cell1 itself is gone.
    EXPECT_LT(inspection::counts().nodes, 400);
    EXPECT_EQ(selected, 1);
    EXPECT_FALSE(game.findName("cell1").alive());
}

TEST(UnitPicker, RaisesTheCapForCrystalsUpToItsLimit) {
    Game game;
    USER_DATA().set("equip_max_limit", 105);
    itemSelectMenu(IconKind::Equip, ListKind::Equip, {});
    game.settle();
    game.refuse(1006, "だめです");
    // The first pass meets the refusal and shows its message; the second goes through and shows
    // the new cap, which is also the limit. The press after the loop is therefore turned down.
    for (const char* shown : {"だめです", "/105"}) {
        game.pressName("raiseCap");
        game.press("はい");
        EXPECT_TRUE(game.shows(shown)) << shown;
    }
    EXPECT_EQ(itemCount(10001), 400);
    game.pressName("raiseCap");
    EXPECT_TRUE(game.shows("これ以上増やせません"));
}

TEST(UnitPanels, DrawTheSectionsOfEachPage) {
    using enum PanelSection;
    Game game{{.account = Account::Veteran}};
    const Group pane = newGroup(game.root()).at(screen::center);
    int slot = 0;
    // Both gem_sid entries are 21, which the second page draws as one line with " × 2".
    makeEquipStatus(pane, Record::parse(R"({"no": 70013, "sid": [999], "gem_sid": [21, 21], "gem_no": [30001, 1]})"),
                    {.defaultInfo = {Status, EquipSkill, Skill, PluginSet},
                     .changeInfo = {GemSlot},
                     .onPluginSlot = [&](int pressed) { slot = pressed; }});
    EXPECT_THAT(game.texts(), AllOf(IsSupersetOf({"徹甲", "無し"}), Not(Contains("【スキル】"))));
    game.pressImage("image/ui/plugin_off.png");
    // Plugin slots count from 1, and the one drawn with the plugin_off image is the second.
    EXPECT_EQ(slot, 2);
    game.pressName("pageToggle");
    EXPECT_THAT(game.texts(), AllOf(Contains(" × 2"), Not(Contains("徹甲"))));

    // Without this the texts of the equipment panel would still be there for the next checks to
    // find.
    pane.removeChildren();
    // Cloned because set would otherwise put the avatar on the character in USER_DATA as well.
    Record dressed = USER_DATA()["charas"][101].clone();
    dressed.set("avatar_no", 501);
    makeCharaStatus(pane, dressed, {.defaultInfo = {Status, Info}});
    EXPECT_TRUE(game.showsImage("avatar_501"));
    // The avatar replaces the picture and the description, while name and fp remain those of the
    // character.
    EXPECT_THAT(game.texts(), IsSupersetOf({dressed["name"].text(), _getMaster("avatar_master", 501)["info"].text(),
                                            "戦闘力:" + dressed["fp"].text()}));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(CharaPopup, OpensFromAnIconAndLeadsToItsSkills) {
    Game game;
    const Record chara = USER_DATA()["charas"][101];
    game.press(
        Node(newIcon(game.root(), 101, IconKind::Chara, {.record = chara, .showInfo = true}).at(screen::center)));
    game.pressImage(skillIconPath(chara["active_skill_data"][1]["icon"]));
    EXPECT_TRUE(game.shows("Active"));
    // Two presses on the corner, one for the skill window and one for the popup beneath it.
    game.press(Point{20, 20});
    game.press(Point{20, 20});
    EXPECT_THAT(game.texts(), Not(Contains("【ステータス】")));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(CharaPopup, ShowsADrawnAvatarInItsOwnPortrait) {
    Game game;
    // The look supplies the number, the icon kind and the master record together, so the popup
    // opens from a drawn reward that has no record among the user's units.
    const RewardLook avatar = rewardLook(RewardKind::Avatar, 506);
    game.press(Node(
        newIcon(game.root(), avatar.no, avatar.icon, {.record = avatar.master, .showInfo = true}).at(screen::center)));
    EXPECT_TRUE(game.showsImage("image/document/avatar/avatar_506.png"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

} // namespace
} // namespace torva
