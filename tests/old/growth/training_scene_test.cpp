/*
 * Plays the training scene by pressing its windows and compares what is shown, what the client
 * keeps in USER_DATA and what the server holds. startThreeBooks() walks through the pickers and
 * leaves a slot running, and the tests go on from there to collect, finish or cancel. Refusals and
 * late answers are set up by request code before the press that sends the request. Several tests
 * leave the scene while a reply is pending, because the client's records must be right even when
 * the scene that asked is gone.
 */
#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "old/growth/training/training_scene.hpp"
#include "platform/clock.hpp"
#include "platform/inspection.hpp"
#include "tests/old/common/earlier_game.hpp"

#include <gmock/gmock.h>

namespace torva::old::growth::training {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The training scene played through its windows, on the veteran's units and books.
class TrainingScene : public EarlierGame {
protected:
    TrainingScene() {
        // Set before the scene opens, so that the tests start at the stations and not in the
        // page's tutorial.
        PAGE_TUTORIAL_FLAG().set("skillLvup", true);
        game.open("old.mode_skill_levelup");
    }
    Record server(const std::string& request) { return game.server().ask(aid(), request); }
    // Asks the server anew at each call, so it shows the slot as it is now, whatever the client
    // believes. Slots count from 1.
    Record serverSlot(int n) { return server("reqcode@4061")["skills"]["skill_lvup"][n]; }
    // Valid only while the training scene is the current view, since the cast gives null for any
    // other.
    SkillTrainingScene& scene() { return *dynamic_cast<SkillTrainingScene*>(gm().nowView()); }
    Record firstUnit() { return USER_DATA()["partners"].valuesByKey().front(); }

    /// Through the unit, skill and book pickers to the confirmation of three books 31001.
    void startThreeBooks(int slot) {
        const Record unit = firstUnit();
        game.pressName("station" + std::to_string(slot));
        game.pressName("unit" + unit["pid"].text());
        game.pressName("train" + unit["skill_list"][1]["sid"].text());
        game.pressName("book31001");
        // The count starts at one book, so two presses make three: 3 of a cap of 10, 150
        // experience at 50 each, and 30 minutes at ten each.
        game.pressName("plus");
        game.pressName("plus");
        EXPECT_TRUE(game.shows("3/10"));
        EXPECT_TRUE(game.shows("+150"));
        EXPECT_TRUE(game.shows("30:00"));
        game.press("強化する");
        game.press("はい");
    }
};

TEST_F(TrainingScene, ARunningSlotsSkillShowsItsMasterRowWithItsNameClearOfItsPlate) {
    startThreeBooks(1);
    // On a station the name ends in the slot's number, while in the unit picker it ends in the
    // unit's pid.
    game.pressName("unit1");
    const Record skill = _getMaster("skills", firstUnit()["skill_list"][1]["resid"]);
    ASSERT_TRUE(skill.isMap()) << "every skill in training has its master row";
    EXPECT_TRUE(game.shows(skill["name"].text()));
    EXPECT_TRUE(game.showsImage("image/document/icon/skill/" + skill["icon"].text() + ".png"));
    const Bounds name = game.findName("skillName").contentBounds();
    const Bounds plate = game.findName("skillPlate").contentBounds();
    const Bounds cancel = game.findName("cancel1").contentBounds();
    // From top to bottom the window shows the countdown, the name, the plate and the buttons, and
    // each needs a gap of at least 4 to the next.
    EXPECT_GE(plate.top - name.bottom, 4) << "the name crowds its plate";
    EXPECT_GE(cancel.top - plate.bottom, 4) << "the plate crowds the buttons";
    EXPECT_GE(name.top - game.findName("countdown1").contentBounds().bottom, 4);
}

TEST_F(TrainingScene, TheTwoStationsStandApartInsideThePanel) {
    Bounds panel;
    std::vector<Bounds> rings;
    for (const inspection::Visible& image : inspection::images()) {
        if (image.content == "image/ui/base/skill_bg.png") panel = image.bounds;
        if (image.content == "image/ui/card/remodel/remodel_circle3.png") rings.push_back(image.bounds);
    }
    // Both rings must have been found before they are compared. The loop below tests two opposite
    // corners, which is enough to place a whole ring inside the panel.
    ASSERT_EQ(rings.size(), 2U);
    EXPECT_FALSE(rings[0].overlaps(rings[1]));
    for (const Bounds& ring : rings)
        EXPECT_TRUE(panel.contains({ring.left, ring.top}) && panel.contains({ring.right, ring.bottom}))
            << ring.left << "," << ring.top << " " << ring.right << "," << ring.bottom;
}

// Follows one training from start to collection. The books leave both the server's stack and the
// client's record at the start, and the level rises only when the unit is collected.
TEST_F(TrainingScene, AUnitTrainedToTheEndIsCollectedWithItsLevelUp) {
    const std::int64_t books = held(31001);
    startThreeBooks(1);
    EXPECT_EQ(held(31001), books - 3);
    EXPECT_TRUE(serverSlot(1)["cur_state"].is(1));
    EXPECT_EQ(USER_DATA()["items"][31001]["num"].integer64(), books - 3);
    game.step(90);
    // Matches the beginning of the seconds, so any time from 29:50 to 29:59 passes.
    EXPECT_TRUE(game.shows("29:5")) << "counting down from the server's end";

    // Three books take 1800 seconds, so this brings the training to its end.
    game.skipTime(1800);
    game.settle();
    game.pressName("done1");
    EXPECT_TRUE(game.shows("レベルアップ"));
    game.press("確認");
    EXPECT_FALSE(serverSlot(1)["cur_state"].is(1));
    EXPECT_EQ(USER_DATA()["partners"][firstUnit()["pid"].integer64()]["skill_list"][1]["level"].integer(), 2);
    // Collecting frees the slot in the client's record too, where -1 stands for no unit.
    EXPECT_EQ(slotUnit(USER_DATA()["skills"], 1), -1);
}

TEST_F(TrainingScene, AStartAnsweredAfterTheSceneHasGoneFilesTheBooksUsed) {
    const std::int64_t books = held(31001);
    // Holds back the answer to the start request, so it has to be set before startThreeBooks()
    // sends it.
    game.answerLate(4096);
    startThreeBooks(1);
    ASSERT_TRUE(leaveBeforeTheReply("old.mode_base"));
    ASSERT_EQ(held(31001), books - 3) << "the server took them";
    EXPECT_EQ(USER_DATA()["items"][31001]["num"].integer64(), books - 3);
    // The slot records the unit's "no", not its pid.
    EXPECT_EQ(slotUnit(USER_DATA()["skills"], 1), firstUnit()["no"].integer64()) << "the server put it there";
}

// The refusal arrives after the scene has gone, so no window is left to put things back, and the
// slot must still read -1 in USER_DATA.
TEST_F(TrainingScene, AStartRefusedAfterTheSceneHasGoneLeavesTheSlotEmpty) {
    game.refuse(4096, "この枠は使用中です");
    game.answerLate(4096);
    startThreeBooks(2);
    ASSERT_TRUE(leaveBeforeTheReply());
    ASSERT_FALSE(serverSlot(2)["cur_state"].is(1));
    EXPECT_EQ(slotUnit(USER_DATA()["skills"], 2), -1) << "a unit in training that the server never put there";
}

// Here the scene is still open when the refusal comes: it shows the message, and the slot has
// neither a unit nor time left.
TEST_F(TrainingScene, ARefusedStartPutsBackWhatStoodBeforeTheConfirmation) {
    game.refuse(4096, "この枠は使用中です");
    startThreeBooks(2);
    EXPECT_TRUE(game.shows("この枠は使用中です"));
    EXPECT_EQ(slotUnit(USER_DATA()["skills"], 2), -1) << "the unit is back in the picker";
    EXPECT_EQ(scene().remaining(2), 0);
    EXPECT_FALSE(serverSlot(2)["cur_state"].is(1));
}

TEST_F(TrainingScene, TheUnitPickerFollowsTheServersSlotsNotTheClientsBelief) {
    const Record unit = firstUnit();
    const Record other = USER_DATA()["partners"].valuesByKey().back();
    // The server trains the first unit in slot 2; the client believes the last one stands in slot 1.
    ASSERT_TRUE(server("reqcode@4096&pid@" + unit["pid"].text() + "&slot_id@2&skill_id@" +
                       unit["skill_list"][1]["sid"].text() + "&item_id@31001&usecount@1")["code"]
                    .is(0));
    // Plants the wrong belief after the server's slot is set, so client and server disagree about
    // both slots.
    setSlotUnit(USER_DATA()["skills"], 1, other["no"].integer64());
    // Opens the scene again because the fixture's was opened before the server's slot changed.
    game.open("old.mode_skill_levelup");
    game.pressName("station1");
    EXPECT_FALSE(game.findName("unit" + unit["pid"].text()).alive()) << "in training on the server";
    EXPECT_TRUE(game.findName("unit" + other["pid"].text()).alive()) << "in no slot of the server's";
}

// The remaining time follows the clock and not the number of frames: 600 seconds pass, but only
// three frames are stepped, and the full 600 must come off.
TEST_F(TrainingScene, AStallDoesNotDelayTheCountdown) {
    startThreeBooks(1);
    game.step(30);
    const std::int64_t before = scene().remaining(1);
    game.skipTime(600);
    game.step(3);
    EXPECT_LE(scene().remaining(1), before - 600) << "the ten minutes of the stall came off at once";
    // Finishing now costs what is left, not what a lagging count would say.
    const std::int64_t gems = held(10002);
    // Read just before the presses, because the price falls with each minute that ends. With a
    // little under 1200 seconds left it is 20.
    const std::int64_t cost = finishNowCost(scene().remaining(1));
    game.pressName("unit1");
    game.pressName("finish1");
    game.press("はい");
    EXPECT_EQ(held(10002), gems - cost);
    EXPECT_EQ(USER_DATA()["items"][10002]["num"].integer64(), gems - cost) << "the record that prices are tested on";
    // Finishing early only moves the end to now or before. The slot still has to be collected.
    EXPECT_LE(serverSlot(1)["done_time"].integer64(), wallClock()) << "ended, waiting for its collection";
}

TEST_F(TrainingScene, AFinishAnsweredAfterTheSceneHasGoneFilesTheCrystalsPaid) {
    startThreeBooks(1);
    const std::int64_t gems = held(10002);
    game.answerLate(4091);
    game.pressName("unit1");
    game.pressName("finish1");
    game.press("はい");
    ASSERT_TRUE(leaveBeforeTheReply());
    game.settle();
    // Makes sure that the server did charge. Otherwise the comparison below would also hold if
    // nothing had been paid.
    ASSERT_LT(held(10002), gems) << "the server took them";
    EXPECT_EQ(USER_DATA()["items"][10002]["num"].integer64(), held(10002));
}

// Runs the same check on both ways to free a slot, collecting (4098) and cancelling (4100), with
// the scene left before each answer.
TEST_F(TrainingScene, ACollectionOrACancellationAnsweredAfterTheSceneHasGoneFreesTheUnit) {
    startThreeBooks(1);
    game.skipTime(1800);
    game.settle();
    game.answerLate(4098);
    game.pressName("done1");
    ASSERT_TRUE(leaveBeforeTheReply());
    ASSERT_FALSE(serverSlot(1)["cur_state"].is(1));
    EXPECT_EQ(slotUnit(USER_DATA()["skills"], 1), -1) << "collected";

    // The first half left the scene, so it is opened again before the second training.
    game.open("old.mode_skill_levelup");
    startThreeBooks(1);
    // The slot must be filled at this point, or the -1 at the end would say nothing about the
    // cancellation.
    ASSERT_EQ(slotUnit(USER_DATA()["skills"], 1), firstUnit()["no"].integer64());
    game.pressName("unit1");
    game.answerLate(4100);
    game.pressName("cancel1");
    game.press("はい");
    ASSERT_TRUE(leaveBeforeTheReply());
    ASSERT_FALSE(serverSlot(1)["cur_state"].is(1));
    EXPECT_EQ(slotUnit(USER_DATA()["skills"], 1), -1) << "cancelled";
}

// After a refusal the client must agree with the server, which still trains the unit. One training
// serves both halves: the refused cancellation leaves it running, so it can then reach its end and
// have its collection refused.
TEST_F(TrainingScene, RefusedCollectionsAndCancellationsChangeNothing) {
    startThreeBooks(1);
    game.pressName("unit1");
    game.refuse(4100, "取り消せません");
    game.pressName("cancel1");
    game.press("はい");
    EXPECT_TRUE(game.shows("取り消せません"));
    // Closes the message before the test goes on.
    game.press("OK");
    EXPECT_EQ(slotUnit(USER_DATA()["skills"], 1), firstUnit()["no"].integer64());
    EXPECT_GT(scene().remaining(1), 0);
    EXPECT_TRUE(serverSlot(1)["cur_state"].is(1));

    game.skipTime(1800);
    game.settle();
    game.refuse(4098, "受け取れません");
    game.pressName("done1");
    EXPECT_TRUE(game.shows("受け取れません"));
    game.press("OK");
    EXPECT_TRUE(game.findName("done1").alive()) << "the slot still waits for its collection";
    EXPECT_TRUE(serverSlot(1)["cur_state"].is(1));
}

TEST_F(TrainingScene, ACancellationFreesTheSlotAndARefusedFinishOffersTheShop) {
    startThreeBooks(1);
    game.pressName("unit1");
    game.pressName("cancel1");
    game.press("はい");
    game.settle();
    EXPECT_FALSE(serverSlot(1)["cur_state"].is(1));
    EXPECT_EQ(slotUnit(USER_DATA()["skills"], 1), -1);
    EXPECT_TRUE(game.findName("noData").alive());

    // The same unit is chosen again without reopening the scene, so the cancellation must also
    // have put it back in the picker.
    startThreeBooks(2);
    game.pressName("unit2");
    // The server is made to refuse the early finish for want of crystals. The scene then offers
    // the shop, and going back leaves the balance and the training as they were.
    game.refuse(4091, "クリスタルが足りません");
    const std::int64_t gems = held(10002);
    game.pressName("finish2");
    game.press("はい");
    EXPECT_TRUE(game.shows("購入する"));
    game.press("もどる");
    EXPECT_EQ(held(10002), gems);
    EXPECT_TRUE(serverSlot(2)["cur_state"].is(1));
    // Shows that the finish request was really sent, with its time field, and not stopped in the
    // client.
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4091&time@")));
}

} // namespace
} // namespace torva::old::growth::training
