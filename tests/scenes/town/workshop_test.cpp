/*
 * Drives the craft scene through creation, synthesis, gem fitting and the quantity picker,
 * checking what is spent and what a refusal leaves untouched. The tutorial tests share one path: a
 * game at state 90 is brought to the create button, then creates a piece and follows the guide
 * home at state 100. The same opening, paired with a bare tap, is handed to helpers that make the
 * reply fail or come late.
 */
#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "core/units.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/town/craft/quantity_picker.hpp"
#include "tests/support/failed_replies.hpp"
#include "tests/support/game.hpp"

namespace torva::town {
namespace {

using namespace testing;

// Both holes are pressed by position and not by name, so they have to move with the layout of the
// craft scene.
constexpr Point createModeHole = screen::center + Point{160, 16};
constexpr Point createButtonHole = screen::center + Point{-211, 135};

/// At the lesson's create button.
void openTheCreateLesson(Game& game) {
    game.open("mode_craft");
    game.wait(500);
    game.press(createModeHole);
    // Empties the request log, so that the exact match on the creation's requests does not meet
    // those of the opening.
    std::ignore = game.requests();
}

// Asks the server itself, so a state that only the client has advanced does not pass for a saved
// one.
int serverTutorialState(Game& game) {
    return game.server().ask(game.uid(), "reqcode@103")["tutorialState"].integer();
}

void createAndFollowTheGuideHome(Game& game) {
    game.press(createButtonHole);
    // The order matters: the piece is created first, and only then is the lesson saved as done.
    EXPECT_THAT(game.requests(), ElementsAre("reqcode@1001&itemno@70001&itemtype@1&crafttype@1&craftcount@1",
                                             "reqcode@305&tutorialState@100"));
    EXPECT_EQ(itemCount(10040), 7);
    EXPECT_EQ(USER_DATA()["equips"].size(), 1);
    game.press("確認");
    for (int box = 0; box < 6; ++box)
        game.press(screen::center);
    EXPECT_EQ(game.scene(), "mode_home");
}

TEST(Workshop, TheTutorialCreatesThroughItsTwoHolesAndEndsAtHome) {
    Game game{{.tutorialState = 90}};
    openTheCreateLesson(game);
    createAndFollowTheGuideHome(game);
    EXPECT_THAT(game.missing(), IsEmpty());
}

// The code is that of the creation, so a fault or delay falls on it and not on the 305 that saves
// the state.
const Lesson creation{
    .state = 90, .code = 1001, .open = openTheCreateLesson, .act = [](Game& game) { game.tap(createButtonHole); }};

TEST(Workshop, AFailedCreationLeavesTheLessonToTryAgain) {
    failTheLessonOnce(creation, [](Game& game) {
        EXPECT_EQ(itemCount(10040), 10);
        EXPECT_EQ(USER_DATA()["equips"].size(), 0);

        createAndFollowTheGuideHome(game);
        EXPECT_EQ(serverTutorialState(game), 100);
    });
}

TEST(Workshop, TheLessonEndsWithThePieceMadeEvenWhenItsScreenHasGone) {
    answerTheLessonLate(creation, 100, [](Game&) { EXPECT_EQ(USER_DATA()["equips"].size(), 1); });
}

TEST(Workshop, CreatesItemsUntilTheMaterialsRunOut) {
    Game game{{}};
    game.open("mode_craft");
    game.pressName("craftButton");
    game.pressName("btn_item");
    EXPECT_FALSE(game.shows("装備可能車種"));
    // Five rounds use up item 10040; after them the create button must not even bring up the
    // confirmation.
    for (int made = 0; made < 5; ++made) {
        game.press("作成");
        game.press("確認");
    }
    game.press("作成");
    EXPECT_FALSE(game.shows("確認"));
    EXPECT_EQ(itemCount(10045), 5);
    EXPECT_EQ(itemCount(10040), 0);
}

TEST(Workshop, SynthesisRaisesTheBaseAndSpendsTheMaterial) {
    Game game{{.account = Account::Veteran, .firstVisits = true}};
    game.open("mode_craft");
    game.pressName("unionButton");
    for (int box = 0; box < 7; ++box)
        game.press(screen::center);
    EXPECT_FALSE(firstVisitHelpDue("craft_union"));

    const auto held = listedUnits(USER_DATA()["equips"]).size();
    game.pressName("btn_general");
    game.press("合成");
    game.pressImage("image/ui/icon_1.png");
    game.pressName("candidate");
    game.refuse(1003, "だめ");
    game.press("合成");
    EXPECT_TRUE(game.shows("だめ"));
    EXPECT_EQ(listedUnits(USER_DATA()["equips"]).size(), held);

    // The refusal has kept both the base and the material chosen, so the second try needs no new
    // selection.
    game.press("合成");
    game.press("確認");
    EXPECT_TRUE(game.shows("砲撃強化Ⅱ"));
    EXPECT_EQ(listedUnits(USER_DATA()["equips"]).size(), held - 1);
    game.reload();
    EXPECT_EQ(USER_DATA()["equips"].size(), static_cast<int>(held) - 1);
}

TEST(Workshop, FitsAGemOnceAndRemovesItForCrystals) {
    Game game{{.account = Account::Veteran}};
    game.open("mode_craft");
    game.pressName("gemButton");
    // Reads the count anew at each call, since it changes between the checks.
    const auto gems = [] { return USER_DATA()["gem"][30007]["num"].integer(); };
    const int held = gems();
    const double crystals = USER_DATA()["totalDia"].number();
    game.pressName("plugin2");
    game.press("火力プラグイン・改");
    game.press("はい");
    EXPECT_EQ(gems(), held - 1);

    game.pressName("plugin2");
    game.press("火力プラグイン・改");
    EXPECT_TRUE(game.shows("このジェムは重複できません"));
    game.press("取り外す");
    game.press("はい");
    EXPECT_EQ(gems(), held);
    // Compared with the balance before fitting, so this also shows that fitting cost no crystals
    // and only the removal took 20.
    EXPECT_EQ(USER_DATA()["totalDia"].number(), crystals - 20);
}

TEST(Workshop, TheQuantityPickerGivesThePressedCount) {
    Game game{{}};
    int chosen = 0;
    openQuantityPicker(game.root(), [&](int count) { chosen = count; });
    game.press("3個生産");
    EXPECT_EQ(chosen, 3);
    EXPECT_FALSE(game.shows("個生産"));
}

} // namespace
} // namespace torva::town
