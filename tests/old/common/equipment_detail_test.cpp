/*
 * Checks the equipment detail window and the rules under it, from proficiency, skills and
 * evolution to forging and sale. The rule tests feed small records to pure functions and compare
 * the figures and messages. The window tests run against the local server: they open a piece from
 * the local tables, press named buttons, and compare the server's account, the local copy and the
 * texts on screen. Several first script a refusal and check that nothing moved, then clear it and
 * repeat the action in the same window. The records the window hands back on closing gather in one
 * list, which tells whether the caller must rebuild.
 */
#include "core/earlier_masters.hpp"
#include "core/layers.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/equipment/equip_info_window.hpp"
#include "old/common/equipment/equipment_windows.hpp"
#include "old/common/equipment/inventory_window.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/rules/equipment_growth.hpp"
#include "tests/old/common/earlier_game.hpp"
#include "toolkit/waiting_marks.hpp"

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The rules.

TEST(EquipmentGrowthRules, PreviewsTheProficiencyLevelUpToTheCap) {
    // Each row pairs a level with the experience that completes it. From level 3 with 40, adding
    // 250 makes 290; level 3 takes 100, and the 190 left is short of the 200 for level 4.
    const growth::LevelTable table{{3, 100}, {4, 200}, {5, 300}};
    const growth::ProficiencyPreview reached = growth::previewProficiency(3, 40, 250, table, 10);
    EXPECT_EQ(reached.level, 4);
    EXPECT_EQ(reached.exp, 190);
    EXPECT_EQ(reached.overflow, 0);
    // Here 490 pays 100 and then 200, which reaches the cap of 5 with 190 over. That rest is
    // reported as overflow, not carried towards the row for level 5.
    const growth::ProficiencyPreview capped = growth::previewProficiency(3, 40, 450, table, 5);
    EXPECT_TRUE(capped.capped);
    EXPECT_EQ(capped.level, 5);
    EXPECT_EQ(capped.overflow, 190) << "what is left past the cap refuses another hammer";
    EXPECT_EQ(growth::previewProficiency(3, 40, 0, table, 10).level, 3);
    EXPECT_EQ(growth::previewProficiency(6, 0, 500, table, 10).level, 6) << "no row for the level: no carry";
    // A hammer with a count of 0 is left out of the list, so the request names only what is really
    // spent.
    EXPECT_EQ(growth::hammerUseList({{2601, 2}, {2602, 0}, {2603, 1}}), "2601*2-2603*1");
}

TEST(EquipmentGrowthRules, ChoosesTheMannequinPodiumAndStatusLines) {
    const Record heroes = Record::parse(R"({"101": {"gender": 1}, "102": {"gender": 2, "name": "リーネ・ロウ"}})");
    struct Case {
        const char* master;
        const char* record;
        const char* gender;
        bool switchable;
    };
    // The cases run from the strongest rule to the weakest. A piece tied to heroes takes the
    // gender of the first one listed, 102, even when 101 wears it; a tie to one sex comes next,
    // against the wearer's own if need be. Both lock the switch. An unknown mark such as [x]
    // counts as no limit, so the wearer decides, and without a wearer it is "m".
    const Case cases[] = {
        {R"({"onlyEquip": "[102][101]"})", R"({"heroNo": 101})", "f", false},
        {R"({"onlySex": "[f]"})", R"({})", "f", false},
        {R"({"onlySex": "[m]"})", R"({"heroNo": 102})", "m", false},
        {R"({"onlySex": "[x]"})", R"({"heroNo": 102})", "f", true},
        {R"({})", R"({"heroNo": 102})", "f", true},
        {R"({})", R"({})", "m", true},
    };
    for (const Case& test : cases) {
        const growth::Mannequin chosen =
            growth::mannequinFor(Record::parse(test.master), heroes, Record::parse(test.record));
        EXPECT_EQ(chosen.gender, test.gender) << test.master << test.record;
        EXPECT_EQ(chosen.switchable, test.switchable) << test.master << test.record;
    }
    // Only the part before the middle dot is kept.
    EXPECT_EQ(growth::givenName(heroes["102"]["name"]), "リーネ");
    EXPECT_EQ(growth::podiumFor(3), "image/ui/general/dodai/podium_brown.png");
    EXPECT_EQ(growth::podiumFor(4), "image/ui/general/dodai/podium_silver.png");
    EXPECT_EQ(growth::podiumFor(5), "image/ui/general/dodai/podium_gold.png");
    EXPECT_EQ(growth::podiumFor(6), "image/ui/general/dodai/podium_rainbow.png");

    // Of the four values only atk and maxhp can give a line for armour: def is zero, and STR is
    // left out although it is 5.
    const Record record = Record::map({{"atk", 60}, {"maxhp", 120}, {"STR", 5}, {"def", 0}});
    const auto labels = [&](int type) {
        std::vector<std::string> names;
        for (const auto& line : growth::detailStatusLines(record, Record::map({{"type", type}})))
            names.push_back(line.label);
        return names;
    };
    EXPECT_THAT(labels(1), Not(Contains("HPボーナス"))) << "a weapon shows no hit point bonus";
    EXPECT_THAT(labels(101), Contains("HPボーナス"));
    EXPECT_EQ(labels(101).size(), 2U) << "no zero, no STR";
}

TEST(EquipmentGrowthRules, WritesTheSkillTexts) {
    // The second skill at level 3 counts as level 23, and growth applies to the 22 levels above
    // the first: 200 + 8 * 22 = 376 and 10 + 1 * 22 = 32. The slashes part the values for (1) and
    // (2), while (Lv) takes the raised level itself.
    const Record skills = Record::parse(R"j({"skill2name": "疾風", "skill2dis": "風をまとう", "skill2def": "200/10",
                                            "skill2growth": "8/1", "skill2res": "(1)%と(2)の力 Lv(Lv)"})j");
    EXPECT_EQ(growth::skillDescription(skills, 2, 3), "疾風\n風をまとう\n376%と32の力 Lv23\n")
        << "the second skill's formulas use its level plus 20";
    // The level passed in is the new one: 1 means just learned, and for anything higher the old
    // level is worked out as one less.
    EXPECT_EQ(growth::skillUpNotice("疾風", 1), "疾風 習得!");
    EXPECT_EQ(growth::skillUpNotice("疾風", 5), "疾風LvUP!\nLv4 → Lv5");
    EXPECT_EQ(growth::skillUpRefusal(Record::parse(R"({"result": "error", "info": "money"})")), "銀貨が足りません");
    EXPECT_EQ(growth::skillUpRefusal(Record::parse(R"({"result": "error", "info": "x"})")),
              "レベルアップに失敗しました");
}

TEST(EquipmentGrowthRules, FiguresTheEvolutionAndTheSynthesis) {
    // The need is 10 and 3 are owned, so 7 are short; at 5 of the lower step for each, the
    // synthesis costs 35.
    const Record check = Record::parse(R"({"result": "OK", "nowQty": 3, "useQty": 10, "itemno": 2001})");
    const growth::Synthesis plan = growth::synthesisOf(check, Record::map({{"value", 5}}));
    EXPECT_EQ(plan.shortfall, 7);
    EXPECT_EQ(plan.cost, 35);
    EXPECT_TRUE(growth::offersSynthesis(check, Record::map({{"no", 2001}, {"type", 1001}}), true));
    EXPECT_FALSE(growth::offersSynthesis(check, Record::map({{"no", 10010001}, {"type", 1001}}), true))
        << "the first of a series";
    EXPECT_FALSE(growth::offersSynthesis(check, Record::map({{"no", 2001}, {"type", 1001}}), false));
    EXPECT_EQ(growth::evolutionMessage(Record::parse(R"({"result": "OK", "info": "max"})")), "最大昇華済みです");
    EXPECT_EQ(growth::evolutionMessage(Record::parse(R"({"result": "NG"})")), "これ以上昇華できません");
    // A check that came back OK without further info has no message, which is how the caller knows
    // that evolution may go on.
    EXPECT_EQ(growth::evolutionMessage(check), std::nullopt);
    EXPECT_EQ(growth::synthesisRefusal(Record::parse(R"({"result": "error", "info": "itemqty"})"), "剣の昇華片"),
              "剣の昇華片の所持数が足りません");
}

TEST(EquipmentGrowthRules, ACutinNameThatLeavesItsFolderIsAMissingPicture) {
    EXPECT_EQ(growth::cutinPicture("cutin_1002"), "image/document/chara_cutin/cutin_1002.png");
    // A name with parent steps, a leading slash or a drive letter gives no picture at all; it is
    // not trimmed to something usable.
    for (const char* name : {"../../../save/uid_1", "/etc/passwd", "a/../../b", "C:\\x", ""})
        EXPECT_EQ(growth::cutinPicture(name), std::nullopt) << name;
}

TEST(EquipmentGrowthRules, EveryRefusedBulkSetOrForgeIsARefusal) {
    struct Case {
        const char* reply;
        std::optional<std::string> bulk;
        std::optional<std::string> forge;
    };
    // A message in "messe" wins over the info code in both functions. They differ elsewhere: "NG"
    // stops a forge because a slot is open but is no refusal for a bulk set, and an info code
    // unknown to the forge is shown with an error code, whereas a reply with no info gets the
    // plain text.
    const Case cases[] = {
        {R"({"result": "OK"})", std::nullopt, std::nullopt},
        {R"({"result": "error", "info": "none"})", "セット出来るスロットは\nありませんでした",
         "通信エラー\nエラーコード[M101]"},
        {R"({"result": "error", "info": "lv"})", "通信エラー", "通信エラー\nエラーコード[M101]"},
        {R"({"result": "error"})", "通信エラー", "通信エラー"},
        {R"({"result": "error", "messe": "整備中", "info": "lv"})", "整備中", "整備中"},
        {R"({"result": "error", "info": "equipCheck"})", "通信エラー", "素材が揃っていません"},
        {R"({"result": "NG"})", std::nullopt, "スロットに空きがあります"},
    };
    for (const Case& test : cases) {
        const Record reply = Record::parse(test.reply);
        EXPECT_EQ(growth::bulkSetRefusal(reply), test.bulk) << test.reply;
        EXPECT_EQ(growth::forgeRefusal(reply), test.forge) << test.reply;
    }
}

TEST(EquipmentGrowthRules, AForgedPieceIsOneGradeUpWithOrWithoutTheReplysRecord) {
    const Record record = Record::map({{"id", 14}, {"no", 1004}, {"color", 2}, {"atk", 60}});
    const Record kept = growth::forgedRecord(Record::parse(R"({"result": "OK"})"), record);
    EXPECT_EQ(kept["no"], 1004);
    EXPECT_EQ(kept["color"], 3);
    EXPECT_EQ(record["color"], 2) << "the record itself stays as it was";
    // The reply's grade of 9 is overruled by the record's 2 plus one, while its other values, such
    // as atk 66, are taken over.
    const Record given =
        growth::forgedRecord(Record::parse(R"({"equip": {"no": 1004, "color": 9, "atk": 66}})"), record);
    EXPECT_EQ(given["color"], 3) << "the grade follows the record, whatever the reply holds";
    EXPECT_EQ(given["atk"], 66);
}

TEST(EquipmentGrowthRules, CountsTheForgingSlotsAndWhatStockCanMake) {
    // A recipe is JSON text held inside the record, and its "recipe" may be a single object or an
    // array; items 3 and 4 cover both forms. Item 6 needs itself, so the search has to notice the
    // loop and end with a no.
    const std::map<int, Record> masters{
        {1, Record::parse(R"({"grade": 3, "equipLevel": 1})")},
        {2, Record::parse(R"({"grade": 2, "equipLevel": 1})")},
        {3, Record::parse(R"({"grade": 2, "equipLevel": 20, "recipe": "{\"recipe\": {\"no\": 4, \"qty\": 2}}"})")},
        {4, Record::parse(R"({"grade": 1, "recipe": "{\"recipe\": [{\"no\": 5, \"qty\": 3}]}"})")},
        {5, Record::parse(R"({"grade": 1})")},
        {6, Record::parse(R"({"grade": 1, "recipe": "{\"recipe\": {\"no\": 6, \"qty\": 1}}"})")},
    };
    const auto masterOf = [&](int no) { return masters.contains(no) ? masters.at(no) : Record(); };
    const std::map<int, double> stock{{2, 1}, {5, 3}};
    const growth::OwnedCounts owned = [&](int no) { return stock.contains(no) ? stock.at(no) : 0.0; };
    EXPECT_TRUE(growth::makeableFromStock(masters.at(3), masterOf, owned)) << "through a component made in turn";
    EXPECT_FALSE(growth::makeableFromStock(masters.at(6), masterOf, owned)) << "a recipe that reaches itself";
    // The layout says which material each slot takes, and the record says what is already set and
    // at which level. Slots 4 to 6 are open in the record, so their marks depend on stock, recipes
    // and the piece's level.
    const Record layout = Record::parse(R"({"slot1no": 1, "slot2no": 1, "slot3no": 2, "slot4no": 3, "slot5no": 6,
                                            "slot6no": 2})");
    const Record record = Record::parse(R"({"lv": 5, "slot1no": 1, "slot1lv": 3, "slot2no": 1, "slot2lv": 1,
                                            "slot3no": 2})");
    // The 3 is the lowest material grade that can be improved. Slot 1 has grade 3 at level 3 and
    // is finished, slot 2 has grade 3 at level 1 and still counts, and slot 3 holds a grade 2
    // material and falls below the limit.
    const growth::ForgeState state = growth::forgeState(record, layout, 3, masterOf, owned);
    EXPECT_EQ(state.filled, 3);
    EXPECT_TRUE(state.improvable);
    EXPECT_EQ(state.openImprovements, 1) << "slot 2 is below its grade";
    EXPECT_TRUE(state.slots[2].belowImproveGrade);
    // The slots are indexed from 0, so this is slot 4: its material asks for level 20 and the
    // piece has 5. The last slot is green because one of item 2 is in stock and asks only for
    // level 1.
    EXPECT_EQ(state.slots[3].mark, growth::SlotMark::Yellow) << "makeable, but the piece's level is too low";
    EXPECT_EQ(state.slots[4].mark, growth::SlotMark::None);
    EXPECT_EQ(state.slots[5].mark, growth::SlotMark::Green);
}

// The window with the local server.

/// The veteran's local database filled and its balances read, as the earlier login leaves them.
class EquipmentDetailTest : public EarlierGame {
protected:
    // The database is settled before the balances are read, and the requests of both are drained
    // at the end, so that a test's request checks see only what came after the setup.
    EquipmentDetailTest() {
        prepareLocalDatabase(layers().front_ui, [] {});
        game.settle();
        setTopValue();
        game.settle();
        (void)game.requests();
    }
    // The openers outlive the fixture, and tests put lambdas there that capture their own locals
    // by reference. Without this reset a later test could call into variables that are gone.
    ~EquipmentDetailTest() override { equipmentWindowOpeners() = {}; }

    // Reads the piece from the local tables at the moment of opening, so a window opened after a
    // change shows the new record. Every result the window gives back is appended to the reports.
    Group open(std::int64_t id) {
        const Group window = makeEquipInfoWindow(layers().front_ui, layers().front_ui, loadEquipsData(id), {},
                                                 [this](const Record& result) { reports.push_back(result); });
        game.settle();
        return window;
    }

    // Compares the id field of each piece and does not rely on the map's keys. A piece that is
    // gone gives an empty record, which the sale test tells by isMap().
    [[nodiscard]] Record serverPiece(std::int64_t id) {
        for (const Record& piece : game.server().account(aid())["features"]["localdb"]["equips"].values())
            if (piece["id"].is(static_cast<double>(id))) return piece;
        return {};
    }

    /// Forges, answering the question about materials that could still be improved.
    void forge() {
        game.pressName("forge");
        if (game.shows("このまま")) game.press("はい");
    }

    // An item with no local stack counts as 0, so the figure can be compared directly with the
    // server's.
    [[nodiscard]] double localCount(int no) {
        const Record stack = loadItemData(no);
        return stack.isMap() ? stack["qty"].number() : 0;
    }

    std::vector<Record> reports;
};

TEST_F(EquipmentDetailTest, ShowsThePieceWithItsStatusesAndAreas) {
    open(11);
    // The name carries the refine grade less one, so grade 3 is written +2.
    EXPECT_TRUE(game.shows("風切りの刀+2")) << "refine grade 3";
    EXPECT_TRUE(game.shows("総合力 160"));
    EXPECT_TRUE(game.shows("アルト専用"));
    EXPECT_TRUE(game.findName("equipCutin").alive()) << "exclusive, with a skill of its own";
    EXPECT_TRUE(game.shows("熟練度"));
    EXPECT_TRUE(game.shows("昇華"));
    EXPECT_TRUE(game.shows("鍛錬"));
    EXPECT_EQ(game.missing(), std::vector<std::string>{});
    game.pressName("equipDetailBack");
    ASSERT_EQ(reports.size(), 1U);
    // Leaving without a change still reports once, with an empty record, so the caller need not
    // rebuild.
    EXPECT_EQ(reports.front().json(), "{}");

    open(12);
    EXPECT_TRUE(game.shows("HPボーナス")) << "body armour shows its hit point bonus";
    EXPECT_TRUE(game.findName("genderSwitch").alive()) << "armour without limits offers the switch";
    EXPECT_TRUE(game.shows("アクセサリーはレベルアップできません") == false);
}

TEST_F(EquipmentDetailTest, AProficiencyLevelUpReachesTheServerAndTheLocalTables) {
    open(14);
    const double hammers = held(2601);
    game.pressName("proficiencyOpen");
    game.pressName("hammerPlus2601");
    game.pressName("hammerPlus2601");
    EXPECT_TRUE(game.shows("熟練Lv1　→　熟練Lv2")) << "600 experience: 300 completes level 1";

    // The refusal is scripted for the level-up call alone. Both hammers stay chosen in the window
    // afterwards, so the second attempt below sends the same list without choosing again.
    game.server().setScriptFault("inventory.php", server::Fault{.body = R"({"result":"error","info":"qty"})"},
                                 "lvupeq");
    game.pressName("proficiencyLvUp");
    game.pressName("proficiencyOk");
    EXPECT_TRUE(game.shows("ハンマーの所持数が足りません"));
    // Level and hammers are compared on both sides, since a refused call must neither spend
    // anything on the server nor be written into the local tables in advance.
    EXPECT_EQ(serverPiece(14)["lv"], 1);
    EXPECT_EQ(loadEquipsData(14)["lv"], 1);
    EXPECT_EQ(held(2601), hammers);
    EXPECT_EQ(localCount(2601), hammers);

    game.server().clearFaults();
    game.pressName("proficiencyLvUp");
    game.pressName("proficiencyOk");
    game.wait(3000);
    game.settle();
    EXPECT_THAT(game.requests(), Contains(HasSubstr("t@lvupeq&mid@" + std::to_string(aid()) + "&eqid@14&use@2601*2")));
    EXPECT_EQ(serverPiece(14)["lv"], 2);
    EXPECT_EQ(loadEquipsData(14)["lv"], 2);
    EXPECT_EQ(held(2601), hammers - 2);
    EXPECT_EQ(localCount(2601), hammers - 2);
    EXPECT_TRUE(game.shows("熟練Lv 2/")) << "the sub-window stands again at the new level";
    ASSERT_TRUE(layers().now_front.find("strengtheningResult").alive()) << "the before and after, over the detail";
    game.tap(Point{10, 470}); // its backdrop closes it
    game.settle();
    // The sub-window lies over the detail and has to go first; only the detail's own back button
    // reports, with the flag to rebuild and the piece to start from.
    game.pressName("subWindowBack");
    game.pressName("equipDetailBack");
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back()["remake"], true);
    EXPECT_EQ(reports.back()["startId"], 14);
}

TEST_F(EquipmentDetailTest, ASkillIsLearnedForCoinAndARefusalChangesNothing) {
    open(11);
    const double coin = held(10001);
    game.pressName("skillOpen");
    EXPECT_TRUE(game.findName("skillWindow").alive());
    EXPECT_TRUE(game.shows("習得可能"));

    // The refusal comes first, while the skill is still unlearned, so level 0 and an unchanged
    // balance prove that nothing was booked. The same button then learns it for 500.
    game.server().setScriptFault("equipskill.php", server::Fault{.body = R"({"result":"error","info":"money"})"},
                                 "skillup");
    game.pressName("skillUp1");
    EXPECT_TRUE(game.shows("銀貨が足りません"));
    EXPECT_EQ(serverPiece(11)["skill1lv"].integer(), 0);
    EXPECT_EQ(loadEquipsData(11)["skill1lv"].integer(), 0);
    EXPECT_EQ(held(10001), coin);

    game.server().clearFaults();
    game.pressName("skillUp1");
    EXPECT_TRUE(game.shows("居合 習得!"));
    EXPECT_EQ(serverPiece(11)["skill1lv"], 1);
    EXPECT_EQ(loadEquipsData(11)["skill1lv"], 1);
    EXPECT_EQ(held(10001), coin - 500);
}

TEST_F(EquipmentDetailTest, TheCoinPurchaseHookOpensTheSkillsOnlyWhileTheDetailStands) {
    open(11);
    chargeFunc();
    game.settle();
    EXPECT_TRUE(game.findName("skillWindow").alive()) << "coins bought while the detail is open";
    game.pressName("subWindowBack");
    game.pressName("equipDetailBack");

    // The window is opened and closed again before the hook is called, so a hook left behind by
    // the closed window would show here. Draining the requests first means that a check request
    // found afterwards can only come from the hook.
    open(11);
    game.pressName("equipDetailBack");
    (void)game.requests();
    chargeFunc();
    game.settle();
    EXPECT_THAT(game.requests(), Not(Contains(HasSubstr("t@check&mid@"))));
    EXPECT_FALSE(game.findName("skillWindow").alive());
}

TEST_F(EquipmentDetailTest, AMaterialSynthesisMakesTheShortfallFromTheLowerStep) {
    // None of the material left: the whole need is short, and the lower step pays for it.
    const std::string id = std::to_string(aid());
    (void)game.server().askScript("inventory.php", "t@sell&mid@" + id + "&type@item&list@0*2001*" +
                                                       std::to_string(held(2001)) + "&check@0");
    // The server is asked for the need instead of a fixed number being written here; with nothing
    // in stock the shortfall equals the whole useQty.
    const Record check = game.server().askScript("equipment.php", "t@strengeqCheck&mid@" + id + "&equipid@11");
    const double short_ = check["useQty"].number();
    ASSERT_GT(short_, 0);
    // The sale went straight to the server, past the game, so the local items table still holds
    // the old stock. It must be reloaded before the window opens, or the shortfall would be
    // figured from materials already sold.
    localDBreload(layers().front_ui, "items", [] {});
    game.settle();
    open(11);
    const double lower = held(2000);
    const double material = held(2001);
    game.pressName("evolutionOpen");
    game.pressName("materialMix");
    EXPECT_TRUE(game.shows("剣の昇華片×" + std::to_string(static_cast<int>(short_ * 5)))) << "5 each";

    game.server().setScriptFault("equipment.php", server::Fault::scriptRefusal("整備中"), "strengItemMix");
    game.pressName("synthesize");
    EXPECT_TRUE(game.shows("整備中"));
    // The refusal leaves both the lower step on the server and the local material as they were;
    // the success below moves them together, five of the lower step going for each one made.
    EXPECT_EQ(held(2000), lower);
    EXPECT_EQ(localCount(2001), material);

    game.server().clearFaults();
    game.pressName("synthesize");
    EXPECT_TRUE(game.shows("剣の昇華石を" + std::to_string(static_cast<int>(short_)) + "個合成しました"));
    EXPECT_EQ(held(2000), lower - short_ * 5);
    EXPECT_EQ(held(2001), material + short_);
    EXPECT_EQ(localCount(2000), lower - short_ * 5);
    EXPECT_EQ(localCount(2001), material + short_);
    EXPECT_FALSE(game.findName("evolutionWindow").alive());
}

TEST_F(EquipmentDetailTest, TheEvolutionWindowIsOpenedForThePieceAndItsEvolutionRebuilds) {
    std::int64_t asked = 0;
    // This opener answers at once with the rebuild flag, without showing a window. The detail must
    // then close its own evolution window and pass the flag on when it is left.
    equipmentWindowOpeners().evolution = [&](Owner, std::int64_t id, std::function<void(const Record&)> onClose) {
        asked = id;
        onClose(Record::map({{"remake", true}}));
    };
    open(14);
    game.pressName("evolutionOpen");
    game.pressName("evolve");
    EXPECT_EQ(asked, 14);
    EXPECT_FALSE(game.findName("evolutionWindow").alive());
    game.pressName("equipDetailBack");
    EXPECT_EQ(reports.back()["remake"], true);
}

TEST_F(EquipmentDetailTest, ABulkSetAndAForgeRaiseTheRefineGradeEverywhere) {
    Record shown;
    // The opener only notes the piece after the forge and closes straight away, so that the flow
    // goes on without a result window to tap.
    equipmentWindowOpeners().strengtheningResult = [&](std::string_view, const StrengtheningResult& result,
                                                       std::function<void()> onClose) {
        shown = result.after;
        onClose();
    };
    open(15);
    const double ore = held(2401);
    // The slots are filled first, because a forge with an open slot is refused. The bulk set
    // itself spends two of item 2401 and must reach both the server and the local copy.
    game.pressName("forgeBulkSet");
    game.press("はい");
    game.settle();
    EXPECT_EQ(serverPiece(15)["slot6no"], 2403);
    EXPECT_EQ(loadEquipsData(15)["slot6no"], 2403);
    EXPECT_EQ(held(2401), ore - 2);
    EXPECT_EQ(localCount(2401), ore - 2);

    game.server().setScriptFault("equipment.php", server::Fault::scriptRefusal("整備中"), "promoeq");
    forge();
    EXPECT_TRUE(game.shows("整備中"));
    EXPECT_EQ(serverPiece(15)["color"], 1);
    EXPECT_EQ(loadEquipsData(15)["color"], 1);

    game.server().clearFaults();
    // The slots are still filled after the refusal, so the second forge needs no new bulk set.
    // Grade 2 is then expected on the server, in the local tables, in the result and as +1 in the
    // name.
    forge();
    game.wait(4000);
    game.settle();
    EXPECT_EQ(serverPiece(15)["color"], 2);
    EXPECT_EQ(loadEquipsData(15)["color"], 2);
    EXPECT_EQ(shown["color"], 2);
    EXPECT_TRUE(game.shows("鋼の兜+1"));
}

TEST_F(EquipmentDetailTest, ARefusedBulkSetOfAnyReasonChangesNothing) {
    open(15);
    game.server().setScriptFault("equipment.php", server::Fault{.body = R"({"result":"error","info":"lv"})"},
                                 "seteqall");
    game.pressName("forgeBulkSet");
    game.press("はい");
    EXPECT_TRUE(game.shows("通信エラー"));
    EXPECT_FALSE(game.shows("セット出来るスロットに\n素材をセットしました"));
    EXPECT_EQ(loadEquipsData(15)["slot1no"].integer(), 0);
    // A bulk set that failed must not be followed by a reload of the heroes; the list of requests
    // shows that none was sent.
    EXPECT_THAT(game.requests(), Not(Contains(HasSubstr("getHeros"))));
    game.pressName("equipDetailBack");
    EXPECT_EQ(reports.back().json(), "{}") << "nothing changed";
}

TEST_F(EquipmentDetailTest, AForgeReplyWithoutThePieceShowsTheRecordOneGradeUp) {
    Record shown;
    equipmentWindowOpeners().strengtheningResult = [&](std::string_view, const StrengtheningResult& result,
                                                       std::function<void()> onClose) {
        shown = result.after;
        onClose();
    };
    open(15);
    game.pressName("forgeBulkSet");
    game.press("はい");
    game.settle();
    // The scripted reply is set only after the bulk set has gone through, and it accepts the forge
    // without sending the piece. The result must then be built from the record the window already
    // holds, with grade 1 raised to 2.
    game.server().setScriptFault("equipment.php", server::Fault{.body = R"({"result":"OK"})"}, "promoeq");
    forge();
    game.wait(4000);
    game.settle();
    EXPECT_EQ(shown["no"], 1201);
    EXPECT_EQ(shown["color"], 2);
}

TEST_F(EquipmentDetailTest, ACutinNameThatLeavesItsFolderShowsTheHeroInstead) {
    open(11);
    game.server().setScriptFault(
        "equipment.php", server::Fault{.body = R"({"result":"OK","cutname":"../../../save/uid_1"})"}, "getCutinName");
    game.pressName("equipCutin");
    game.wait(400);
    EXPECT_TRUE(game.showsImage("image/document/chara_b/101@ika.png"));
    EXPECT_THAT(game.missing(), Not(Contains(HasSubstr("uid_1")))) << "never looked for";
}

TEST_F(EquipmentDetailTest, TheInventoryOpensTheDetailOfAPieceAndASaleReportsTwice) {
    const Group grid = makeItemListWindow(layers().front_ui, "equip");
    game.wait(50);
    game.settle();
    game.pressName("cell15");
    ASSERT_TRUE(layers().now_front.find("makeEquipInfoWindow").alive()) << "above the grid";
    EXPECT_TRUE(game.shows("鋼の兜"));
    // This detail was opened by the grid and not by the fixture, so closing it adds nothing to the
    // reports counted below.
    closeEquipInfoWindow(Group(layers().now_front.find("makeEquipInfoWindow").id()));
    game.settle();

    open(15);
    game.pressName("equipSell");
    game.press("決定");
    game.settle();
    game.press("OK"); // the sale's result
    game.settle();
    // The first report is the plain one and the second names the sale, so a caller must not take
    // the first as the final word.
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0].json(), "{}");
    EXPECT_EQ(reports[1]["mode"], "sellDone");
    EXPECT_FALSE(serverPiece(15).isMap());
    (void)grid;
}

} // namespace
} // namespace torva::old
