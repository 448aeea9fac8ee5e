/*
 * Runs the reward sequences, which are the special reveal, the door effect, the opening of boxes
 * and the equipment window, against a simulated Game. Timed waits bring each sequence to a known
 * point, then a button is pressed or time runs on. The checks are that the end callback runs once
 * per sequence, that requests and stock agree, and that no sound outlives its window. The door
 * hints are drawn without a Game, from a seeded generator.
 */
#include "platform/audio.hpp"
#include "platform/display.hpp"
#include "scenes/common/rewards/door_effect.hpp"
#include "scenes/common/rewards/door_hints.hpp"
#include "scenes/common/rewards/item_box.hpp"
#include "scenes/common/rewards/result_windows.hpp"
#include "scenes/common/rewards/special_reveal.hpp"
#include "tests/support/game.hpp"

namespace torva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int materialBox = 10050;
constexpr int equipBox = 10051;
// The door effect has a skip image under another path, so the tests for it do not use this one.
constexpr const char* skipButton = "image/ui/adv_skip.png";

class Rewards : public testing::Test {
protected:
    Game game{{.account = Account::Veteran}};
    int ends = 0;
    Action countEnd = [this] { ++ends; };
};

TEST_F(Rewards, SpecialRevealEndsOnceByItselfOrBySkip) {
    newGachaEffectSP(game.root(), 110, countEnd);
    game.wait(2000);
    EXPECT_FALSE(game.showsImage(skipButton));
    // A tap beside the button must not shorten the reveal: it is still running at 9600 and over by
    // 10100.
    game.tap(screen::center);
    game.wait(7600);
    EXPECT_EQ(ends, 0);
    game.wait(500);
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(game.missing(), IsEmpty());

    newGachaEffectSP(game.root(), 110, countEnd);
    // By 2600 the skip button is there, which it was not at 2000. The sounds heard so far are then
    // thrown away, so that the last check covers only those after the skip.
    game.wait(2600);
    (void)audio::takePlayed();
    game.tapImage(skipButton);
    // Longer than the whole reveal, so a second end or a late sound from the skipped part would
    // show.
    game.wait(10000);
    EXPECT_EQ(ends, 2);
    EXPECT_THAT(audio::takePlayed(), Not(Contains(HasSubstr("_Gacha"))));
}

TEST(DoorHints, NeverPromiseMoreThanWasDrawn) {
    // The fixed seed gives the same hundred rounds in every run, so a failure can be repeated.
    Random random(1);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(drawDoorHints({}, random), DoorHints{});
        EXPECT_FALSE(drawDoorHints(Record::parse(R"({"maxRare":2})"), random).goldField);
        // The rarity comes as text here and as a number above, and both have to be understood.
        const DoorHints best = drawDoorHints(Record::parse(R"({"maxRare":"4","roleRareCnts":{"3":2}})"), random);
        EXPECT_FALSE(best.ajar);
        EXPECT_NE(best.colors, DoorColors::Plain);
    }
}

TEST_F(Rewards, DoorEffectEndsOnceAndKeepsItsSpeed) {
    newGachaEffect(game.root(), Record::map({{"maxRare", 3}}), countEnd);
    // The speed is set during the first effect only. The second is started without touching it and
    // has to be over within 3000.
    game.pressName("gachaSpeed");
    game.pressName("gachaSpeed");
    game.pressImage("image/ui/adv/skip.png");
    EXPECT_EQ(ends, 1);
    newGachaEffect(game.root(), {}, countEnd);
    game.wait(3000);
    EXPECT_EQ(ends, 2);
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST_F(Rewards, OnThePortraitScreenTheDoorStandsInTheMiddleOfItsBox) {
    screen::setSize(screen::portrait);
    // Lets a frame pass at the new size before the effect is laid out.
    game.step(1);
    newGachaEffect(game.root(), {}, countEnd);
    game.step(2);
    const Bounds wall = game.findImage("image/gacha/wall2.png").contentBounds();
    EXPECT_NEAR((wall.left + wall.right) / 2, screen::portrait.width / 2, 1);
    // The height has a margin of 30, against 1 for the width.
    EXPECT_NEAR((wall.top + wall.bottom) / 2, screen::portrait.height / 2, 30);
    EXPECT_LE(game.findImage("image/ui/adv/skip.png").contentBounds().right, screen::portrait.width);
    game.pressImage("image/ui/adv/skip.png");
    EXPECT_EQ(ends, 1);
}

TEST_F(Rewards, BoxesOpenInTurnAndEveryReplyIsFiled) {
    const int equips = USER_DATA()["equips"].size();
    openBox(game.root(), equipBox, countEnd);
    // Enough time for the opening to play through to its two buttons.
    game.wait(2200);
    game.press("もう一度");
    game.wait(2200);
    game.press("終了");
    EXPECT_EQ(ends, 1);
    EXPECT_THAT(game.requests(), ElementsAre("reqcode@2100&boxNo@10051", "reqcode@2100&boxNo@10051"));
    // Both openings took a box and each reply brought one piece of equipment, so stock and
    // equipment are filed per opening and not just at the end.
    EXPECT_EQ(itemCount(equipBox), 198);
    EXPECT_EQ(USER_DATA()["equips"].size(), equips + 2);
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST_F(Rewards, ARefusedOpeningPlaysNothingAndLeadsBackToThePicker) {
    game.refuse(2100, "開けられません");
    openBox(game.root(), materialBox, countEnd);
    game.settle();
    EXPECT_TRUE(game.shows("開けられません"));
    EXPECT_FALSE(game.showsImage("BG_13"));

    // A refusal is used up by one request, so this opening succeeds and the next refusal meets the
    // repeat. The two refusals together lead to a single end call.
    openBox(game.root(), materialBox, countEnd);
    game.wait(2200);
    game.refuse(2100, "もう開けられません");
    game.press("もう一度");
    EXPECT_TRUE(game.shows("もう開けられません"));
    EXPECT_FALSE(game.showsImage("BG_13"));
    EXPECT_EQ(ends, 1);
}

TEST_F(Rewards, OpenAllScrollsItsGridAndAsksForWhatIsLeft) {
    openAllBoxes(game.root(), materialBox, countEnd);
    game.wait(2000);
    game.pressImage(skipButton);
    game.wait(500);
    const auto drops = [&] {
        return std::ranges::count_if(game.images(), [](auto& path) { return path.find("/icon/1004") != path.npos; });
    };
    // Only the cells in view count as images, so more than 10 after the drag shows that the grid
    // fills in as it scrolls.
    EXPECT_EQ(drops(), 10);
    game.drag({280, 220}, {280, 170}, 60);
    EXPECT_GT(drops(), 10);
    game.press("もう一度");
    // The first request asks for the whole stock of 200, and the repeat for the 170 that remain.
    EXPECT_THAT(game.requests(),
                ElementsAre("reqcode@2100&boxNo@10050&open_num@200", "reqcode@2100&boxNo@10050&open_num@170"));
}

TEST_F(Rewards, AnOpeningWithoutDropsCanBeLeftAtOnce) {
    for (const auto sequence : {boxopen, boxopenAll}) {
        sequence({.drops = Record::list()}, [&](BoxExit) { ++ends; });
        game.wait(300);
        game.press("終了");
    }
    EXPECT_EQ(ends, 2);
}

TEST_F(Rewards, EquipWindowFacesOldAbilitiesWithNewOnesAndStopsItsLoop) {
    const auto piece = [](const char* abilities) {
        return Record::map({{"no", 70001}, {"eid", 1}, {"sid", Record::parse(abilities)}});
    };
    makeEquipWindow(game.root(), Record::list({piece("[21, 99999, 31]")}), {.before = piece("[11]")}, countEnd);
    game.wait(1300);
    const auto lineOf = [&](int sid) { return game.findText(_getMaster("equip_skill_master", sid)["name"].text()); };
    // The old ability stands level with the new one that faces it.
    EXPECT_EQ(lineOf(11).y(), lineOf(21).y());
    EXPECT_EQ(lineOf(31).position(), (Point{85, 12}));
    game.press("確認");
    // Gives the short sounds time to run out. A channel still in use after that would be a loop
    // that nobody stopped.
    game.wait(5000);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(audio::usedChannels(), 0);
    EXPECT_THAT(game.missing(), IsEmpty());
}

} // namespace
} // namespace torva
