/*
 * Drives the equip request and the sell, evolution and mix windows through simulated taps against
 * the test server. A step is usually judged from three sides: the server's account, the local
 * database that the windows read, and the record handed to the window's callback. The
 * EquipmentWindows fixture fills the local database and empties the request log before each test.
 * Refusals are injected as script faults for a single operation, and the tests then check that
 * stock and pieces are unchanged on the sides they look at.
 */
#include "base/text_tools.hpp"

#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/equipment/equip_request.hpp"
#include "old/common/equipment/evo_material_mix_window.hpp"
#include "old/common/equipment/evo_window.hpp"
#include "old/common/equipment/sell_window.hpp"
#include "tests/old/common/equipment_windows.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/text.hpp"
#include <fmt/format.h>

namespace torva::old {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// These are piece ids, not item numbers. At the start hero 101 wears the blade and nobody wears
// the bow; several expectations rest on that.
constexpr std::int64_t blade = 11;
constexpr std::int64_t bow = 14;
constexpr std::int64_t helmet = 15;
// These are item numbers, counted as stacks. Five shards are mixed into one stone, and stones are
// what evolving the bow spends.
constexpr int swordStone = 2001;
constexpr int stoneShard = 2000;

class EquipRequest : public EquipmentWindows {
protected:
    // Each callback reply is appended to the list, so tests can check how often the request
    // reported as well as what it said. Settling before returning lets the exchange finish.
    void equip(int hero, int slot, std::int64_t id) {
        saveSetEquip(layers().front_ui, hero, slot, id, [this](const Record& reply) { replies.push_back(reply); });
        game.settle();
    }
    std::vector<Record> replies;
};

TEST_F(EquipRequest, PuttingOnAndTakingOffReachTheServerAndTheLocalTable) {
    // Hero 102 wears piece 13 in this slot beforehand, so putting on the bow has to free that
    // piece as well.
    equip(102, 1, bow);
    EXPECT_TRUE(game.shows("装備を変更しました"));
    EXPECT_EQ(serverPiece(bow)["heroNo"].integer(), 102);
    EXPECT_EQ(serverPiece(13)["heroNo"].integer(), 0) << "the staff it wore comes off";
    EXPECT_EQ(loadEquipsData(bow)["heroNo"].integer(), 102);

    // An id of -1 empties the slot. Doing it again on the empty slot is answered with an error,
    // and the loading indicator must still stop.
    equip(102, 1, -1);
    EXPECT_TRUE(game.shows("装備を外しました"));
    ASSERT_EQ(replies.size(), 2U);
    EXPECT_EQ(replies[1]["equipno"].integer(), 0);
    EXPECT_EQ(loadEquipsData(bow)["heroNo"].integer(), 0);

    equip(102, 1, -1);
    EXPECT_TRUE(game.shows("なにも装備していません"));
    EXPECT_TRUE(replies.back()["result"].is("error"));
    EXPECT_FALSE(loading::running());
}

TEST_F(EquipRequest, AnotherWearersPieceIsTakenOnlyAfterTheQuestion) {
    equip(102, 1, blade);
    ASSERT_EQ(replies.size(), 1U) << "the refusal is reported as the question opens";
    EXPECT_TRUE(game.shows("他の人が装備しています。"));
    game.press("いいえ");
    EXPECT_EQ(serverPiece(blade)["heroNo"].integer(), 101);

    // The same request runs again to try the other answer. The count of three below is the two
    // refusals plus the forced change; answering いいえ adds no reply.
    equip(102, 1, blade);
    (void)game.requests();
    game.press("はい");
    // The log was emptied just before the answer, so the request found with must@1 is the one that
    // はい sent, not the first attempt.
    EXPECT_THAT(game.requests(), testing::Contains(HasSubstr("equip@11&must@1")));
    EXPECT_TRUE(game.shows("装備を変更しました"));
    ASSERT_EQ(replies.size(), 3U);
    EXPECT_TRUE(replies.back()["result"].is("OK"));
    EXPECT_EQ(serverPiece(blade)["heroNo"].integer(), 102);
    EXPECT_EQ(loadEquipsData(blade)["heroNo"].integer(), 102);
    EXPECT_EQ(loadHerosData(101)["equip1id"].integer(), 0) << "the heroes are reloaded after a forced change";
}

TEST_F(EquipRequest, ARefusalShowsTheServersWordsFirst) {
    // The server's own messe is shown when there is one; otherwise the text is chosen by info. In
    // each case the bow must stay unworn on the server.
    for (const auto& [body, shown] : std::vector<std::pair<std::string, std::string>>{
             {R"({"result":"error","info":"myequip","messe":"装備できません"})", "装備できません"},
             {R"({"result":"error","info":"dontequiptype"})", "装備出来ないタイプの装備です"},
             {R"({"result":"error","info":"equip"})", "装備データがありません"}}) {
        game.server().setScriptFault("equipment.php", {.body = body}, "equipeq");
        equip(102, 1, bow);
        EXPECT_TRUE(game.shows(shown));
        EXPECT_EQ(serverPiece(bow)["heroNo"].integer(), 0);
        game.wait(2000);
    }
}

class SellWindowTest : public EquipmentWindows {};

TEST_F(SellWindowTest, ASaleCountsTheBalanceUpAndFilesTheResult) {
    std::vector<Record> outcomes;
    makeSellWindow("eq", {loadEquipsData(helmet)}, [&](const Record& result) { outcomes.push_back(result); });
    game.settle();
    EXPECT_TRUE(game.shows("売却確認"));
    EXPECT_TRUE(game.shows("175")) << "half the helmet's price";
    // The balance is read before the sale, because the final display is checked against it plus
    // the 175 earned.
    const double money = earlier().MONEY.value_or(0);
    game.press("決定");
    // The waits are staged: a short one brings up the finished message, and the longer one further
    // down gives the shown balance time to count up to its end.
    game.wait(400);
    EXPECT_TRUE(game.shows("売却完了！"));
    EXPECT_TRUE(serverPiece(helmet).absent());
    EXPECT_TRUE(loadEquipsData({{"id", helmet}}).empty());
    game.wait(1500);
    EXPECT_TRUE(game.shows(number_format(money + 175))) << "counted up to the new balance";
    game.press("OK");
    ASSERT_EQ(outcomes.size(), 1U);
    EXPECT_TRUE(outcomes[0]["sellDone"].isSet());
    EXPECT_FALSE(loading::running());
}

TEST_F(SellWindowTest, ASaleOfItemsLeavesTheRemainingCountAndARefusalNothing) {
    const std::int64_t ore = held(2401);
    Record stack = loadItemData(2401);
    // The qty of the record handed in is the number sold: five here, so a successful sale takes
    // the stack from ore to ore - 5.
    stack.set("qty", 5);
    std::vector<Record> outcomes;
    makeSellWindow("item", {stack}, [&](const Record& result) { outcomes.push_back(result); });
    game.settle();
    // The fault covers just this one press. It is cleared straight afterwards so that the second
    // window's sale can go through.
    game.server().setScriptFault("inventory.php", server::Fault::scriptRefusal(""), "sell");
    game.press("決定");
    game.server().clearFaults();
    EXPECT_TRUE(game.shows("すでに売却済みです"));
    // A refusal still calls back once, but without sellDone, which is how the caller tells it from
    // a sale.
    ASSERT_EQ(outcomes.size(), 1U);
    EXPECT_FALSE(outcomes[0]["sellDone"].isSet());
    EXPECT_EQ(held(2401), ore);
    EXPECT_EQ(localCount(2401), static_cast<double>(ore));

    makeSellWindow("item", {stack}, {});
    game.settle();
    game.press("決定");
    game.wait(400);
    EXPECT_EQ(held(2401), ore - 5);
    EXPECT_EQ(localCount(2401), static_cast<double>(ore - 5));
    EXPECT_TRUE(game.shows("無し"));
}

TEST_F(SellWindowTest, SellingAPieceGivesBackTheMaterialsInItsSlots) {
    game.server().editAccount(aid(), [](Record& document) {
        // The loop variable is a Record by value, yet set reaches the account: copies refer to the
        // same data. Putting a material in slot 1 gives the sale something to return.
        for (Record piece : document["features"]["localdb"]["equips"].values())
            if (piece["id"].is(bow)) piece.set("slot1no", 24010003);
    });
    const std::int64_t sand = held(24010003);
    makeSellWindow("eq", {loadEquipsData(bow)}, {});
    game.settle();
    EXPECT_TRUE(game.shows("獲得アイテム："));
    game.press("決定");
    game.wait(400);
    EXPECT_EQ(held(24010003), sand + 1);
    EXPECT_EQ(localCount(24010003), static_cast<double>(sand + 1));
}

class EvoWindowTest : public EquipmentWindows {};

TEST_F(EvoWindowTest, AnEvolutionSpendsTheStonesAndEndsInTheComparison) {
    const std::int64_t stones = held(swordStone);
    // The cost is asked of the server rather than written down, so the test follows its table. It
    // must be above zero, or the stone counts below would prove nothing.
    const std::int64_t needed =
        game.server()
            .askScript("equipment.php", fmt::format("t@strengeqCheck&mid@{}&equipid@{}", aid(), bow))["useQty"]
            .integer64();
    ASSERT_GT(needed, 0);
    std::vector<Record> outcomes;
    (void)makeEvoWindow(layers().front_ui, bow, [&](const Record& result) { outcomes.push_back(result); });
    game.settle();
    EXPECT_TRUE(game.shows("装備の昇華"));
    EXPECT_TRUE(game.shows("所持数：" + std::to_string(stones)));
    game.pressName("evoButton");
    // The presentation runs before the result window opens, so settling alone is not relied on
    // here.
    game.wait(2800);
    EXPECT_TRUE(game.shows("昇華結果"));
    EXPECT_EQ(serverPiece(bow)["star"].integer(), 1);
    EXPECT_EQ(loadEquipsData(bow)["star"].integer(), 1);
    EXPECT_EQ(held(swordStone), stones - needed);
    EXPECT_EQ(localCount(swordStone), static_cast<double>(stones - needed));
    // The popup is found by name and wrapped again from its node id to reach its close button. The
    // callback is counted once it has closed.
    game.tap(Popup{game.findName("strengtheningResultPopup").id()}.closeBt());
    game.settle();
    ASSERT_EQ(outcomes.size(), 1U);
    EXPECT_TRUE(outcomes[0]["remake"].isSet());
    EXPECT_FALSE(loading::running());
}

/// A window that goes during its presentation, as when its screen is left, takes the presentation along, and its
/// result window, still to close, calls into nothing that has gone: the window leaves before and after its result.
class EvoWindowLeft : public EquipmentWindows, public testing::WithParamInterface<double> {};

// The evolution is already requested when the window is removed, so the server's star is 1 in both
// runs. What differs is whether a result popup is left to close, hence the condition around the
// tap.
TEST_P(EvoWindowLeft, TakesItsPresentationAlong) {
    const std::optional<Group> window = makeEvoWindow(layers().front_ui, bow, {});
    ASSERT_TRUE(window);
    game.settle();
    game.pressName("evoButton");
    game.wait(GetParam());
    window->remove();
    // This outlasts the rest of the presentation, so a timer that survived the window would have
    // fired by now.
    game.wait(3000);
    EXPECT_FALSE(game.findName("evoPresentation").alive());
    if (const Node result = game.findName("strengtheningResultPopup"); result.alive()) {
        game.tap(Popup{result.id()}.closeBt());
        game.settle();
    }
    EXPECT_FALSE(loading::running());
    EXPECT_EQ(serverPiece(bow)["star"].integer(), 1);
}

// Times in milliseconds after the button: 500 falls within the presentation, and 2800 is the wait
// after which the test above finds the result window.
INSTANTIATE_TEST_SUITE_P(Evolution, EvoWindowLeft, testing::Values(500.0, 2800.0));

TEST_F(EvoWindowTest, ShortStonesSendNothingAndARefusedCommitWritesNothing) {
    game.server().editAccount(aid(), [](Record& document) { document.child("stacks").set(swordStone, 1); });
    // The edit changes the server's account only. Without this reload the window would read the
    // old stone count from the local database.
    localDBreload(layers().front_ui, "items", [] {});
    game.settle();
    (void)makeEvoWindow(layers().front_ui, bow, {});
    game.settle();
    EXPECT_TRUE(game.shows("不足"));
    (void)game.requests();
    game.pressName("evoButton");
    // The helper looks for t@strengeq followed by an ampersand, so the strengeqCheck request made
    // for the window's cost does not count as a commit. Calling it also empties the log for the
    // later check.
    EXPECT_TRUE(sent("strengeq").empty());
    EXPECT_TRUE(game.shows("素材が足りないため昇華できません"));

    // Twelve stones are enough to pass the window's own check, so this time the request goes out
    // and the refusal comes from the server.
    game.server().editAccount(aid(), [](Record& document) { document.child("stacks").set(swordStone, 12); });
    localDBreload(layers().front_ui, "items", [] {});
    game.settle();
    std::vector<Record> outcomes;
    (void)makeEvoWindow(layers().front_ui, bow, [&](const Record& result) { outcomes.push_back(result); });
    game.settle();
    game.server().setScriptFault("equipment.php", server::Fault::scriptRefusal(""), "strengeq");
    game.pressName("evoButton");
    game.server().clearFaults();
    EXPECT_THAT(sent("strengeq"), ElementsAre(HasSubstr("equipid@14&")));
    EXPECT_TRUE(game.shows("すでに昇華済みです"));
    // Unlike a refused sale, a refused evolution reports remake as set; callers cannot take it as
    // proof that the star rose.
    ASSERT_EQ(outcomes.size(), 1U);
    EXPECT_TRUE(outcomes[0]["remake"].isSet()) << "the evolution was asked for";
    EXPECT_EQ(loadEquipsData(bow)["star"].integer(), 0);
    EXPECT_EQ(localCount(swordStone), 12);
}

class MixWindowTest : public EquipmentWindows {};

TEST_F(MixWindowTest, TwoPiecesMadeAreFiledAndTheWindowStartsAgain) {
    const std::int64_t shards = held(stoneShard);
    const std::int64_t stones = held(swordStone);
    std::vector<Record> outcomes;
    makeEvoMaterialMixWindow(layers().front_ui, stoneShard, [&](const Record& result) { outcomes.push_back(result); });
    game.settle();
    EXPECT_TRUE(game.shows("剣の昇華片 5個で 剣の昇華石 1個を合成します"));
    // The count starts at zero, so this press asks for one piece. The refusal must keep that
    // count, which the next press raises to two.
    game.pressName("mixPlus");
    game.server().setScriptFault("equipment.php", {.body = R"({"result":"error","info":"itemqty"})"}, "strengItemMix");
    game.press("合成する");
    game.server().clearFaults();
    EXPECT_TRUE(game.shows("剣の昇華片の所持数が足りません"));
    EXPECT_EQ(localCount(swordStone), static_cast<double>(stones));
    EXPECT_EQ(held(stoneShard), shards);

    game.pressName("mixPlus");
    EXPECT_TRUE(game.shows("-10")) << "the refused count stays; two pieces take ten shards";
    game.press("合成する");
    EXPECT_TRUE(game.shows("剣の昇華石を2個合成しました"));
    // After a successful mix the count is back at zero while the window stays open, ready for
    // another.
    EXPECT_TRUE(game.shows("+0"));
    EXPECT_EQ(held(stoneShard), shards - 10);
    EXPECT_EQ(held(swordStone), stones + 2);
    EXPECT_EQ(localCount(stoneShard), static_cast<double>(shards - 10));
    EXPECT_EQ(localCount(swordStone), static_cast<double>(stones + 2));
    // This tap closes the window. One outcome is expected for the whole visit, with refreshFlag
    // set because something was made.
    game.tap(Point{300, 20});
    game.settle();
    ASSERT_EQ(outcomes.size(), 1U);
    EXPECT_TRUE(outcomes[0]["refreshFlag"].isSet());
}

} // namespace
} // namespace torva::old
