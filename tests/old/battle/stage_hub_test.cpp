/*
 * Plays the stage hub as a player does, pressing controls by name or text, from its pages into the
 * fights and back. One fixture starts from the veteran, the other from a new player whom the guide
 * leads to the first boss. Tests compare what shows, which requests went out and what the client's
 * data holds afterwards. Faults and refusals are set on the local server ahead of the page or
 * press that will meet them. `USER_DATA()` and `DB_MASTER_DATA()` are shared with the running
 * game, so tests that need special values there write them before opening the page.
 */
#include "core/game_state.hpp"
#include "old/battle/battle_scene.hpp"
#include "old/common/data/item_picture.hpp"
#include "platform/inspection.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old::battle {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

Record post(std::initializer_list<std::pair<std::string_view, Record>> fields) {
    return Record::map(fields);
}

/// The veteran has cleared the first three chapters: its current round is 30 and its newest 31.
class StageHub : public EarlierGame {
protected:
    // Loads the items table alone. The daily stages' masters stay out, so one test can watch the
    // hub request them and another can load them first and see no request.
    StageHub() : EarlierGame({.account = Account::Veteran, .earlier = true}) {
        // The earlier title's masters: the chests and the shop name their items from them.
        DB_MASTER_DATA().set("items", game.server().ask(aid(), "reqcode@100&table@items")["db"]["items"]);
    }

    // Reads the request log before opening, which empties it, so a later `requests()` holds only
    // what the page and the presses on it sent. `view` is passed on only when given.
    void openPage(std::string_view page, std::string_view view = {}) {
        Record fields = post({{"case", Record(page)}});
        if (!view.empty()) fields.set("view", Record(view));
        (void)game.requests();
        game.open("old.mode_stage", fields);
    }
    // The scene's name is not enough, since all the hub's pages run in the same scene; the picture
    // of the main stage entry tells the top page from the others.
    [[nodiscard]] bool onTopPage() const {
        return game.scene() == "old.mode_stage" && game.showsImage("image/ui/stage/stage_name_main.png");
    }
    [[nodiscard]] double coins() const { return itemCount(10001); }
};

/// A new player at the home's last guide, below its level, with the round progress that the earlier title loads.
class StageHubBelowTheLastGuide : public EarlierGame {
protected:
    StageHubBelowTheLastGuide() : EarlierGame({.account = Account::New, .tutorialState = 100, .earlier = true}) {
        DB_MASTER_DATA().set("items", game.server().ask(aid(), "reqcode@100&table@items")["db"]["items"]);
        USER_DATA().set("round", game.server().ask(aid(), "reqcode@103")["round"]);
    }

    /// Whether the tutorial's finger points into that control.
    [[nodiscard]] bool pointsAt(Node control) const {
        // The spot tested is 24 right of and 28 above the finger's origin, in the finger's own
        // coordinates, and is converted so that it follows the finger wherever it stands. A
        // missing finger or control gives false.
        const Node finger = game.findImage("image/ui/Search_tap_finger.png");
        return finger.alive() && control.alive() && control.contentBounds().contains(finger.localToContent({24, -28}));
    }
};

// Follows the guide through its five stops: the main stage entry, the round, the start button, the
// boss button and the question's yes. Each stop appears only after the press on the one before, so
// the steps cannot be reordered.
TEST_F(StageHubBelowTheLastGuide, TheWayToTheNewestRoundsBossIsPointedAtWithNoVeil) {
    game.open("old.mode_stage");
    game.wait(500);
    EXPECT_TRUE(pointsAt(game.findName("stage_name_main")));
    EXPECT_TRUE(game.shows("メインステージのボスを倒すと\n司令官のレベルが上がります。"));
    EXPECT_FALSE(game.findName("tutoPointer").alive()) << "the hub's other ways stay open";
    EXPECT_TRUE(inspection::pressable().size() > 5);
    game.pressName("stage_name_main");
    game.wait(500);
    EXPECT_TRUE(pointsAt(game.findName("round1")));
    EXPECT_TRUE(game.shows("光っているステージを選んで\n「バトル開始」で出撃です！"));
    game.pressName("round1");
    ASSERT_TRUE(game.shows("バトル開始"));
    EXPECT_TRUE(pointsAt(game.findName("battleStart")));
    game.press("バトル開始");
    // The boss button appears only once the fight has run for a while. The wait is bounded, and it
    // is an ASSERT because the steps after it need the button.
    ASSERT_TRUE(game.until([&] { return game.findImage("image/ui/battle/btnChallengeBoss.png").alive(); }, 20'000));
    game.wait(500);
    EXPECT_TRUE(pointsAt(game.findImage("image/ui/battle/btnChallengeBoss.png")));
    EXPECT_TRUE(game.shows("ボスを倒すとステージクリアです。\n「ボスに挑戦」を押しましょう！"));
    game.press(game.findImage("image/ui/battle/btnChallengeBoss.png"));
    ASSERT_TRUE(game.shows("燃料を消費してボス戦を開始しますか？"));
    EXPECT_TRUE(pointsAt(game.findText("はい")));
    EXPECT_TRUE(game.shows("「はい」を押して\nボスに挑みましょう！"));
    game.press("いいえ");
    EXPECT_FALSE(game.shows("燃料を消費してボス戦を開始しますか？")) << "the question keeps its no";

    // At the guide's level the home's last guide comes, and the hub leads no more.
    USER_DATA().set("level", 10);
    game.open("old.mode_stage");
    game.wait(500);
    EXPECT_FALSE(game.findImage("image/ui/Search_tap_finger.png").alive());
}

/// No control of the hub's top page lies hidden under the guide's line, which takes the free room left of the
/// dispatch's emblem.
TEST_F(StageHubBelowTheLastGuide, TheGuidesLineHidesNoControl) {
    // Takes the pictures that follow the line's box in the list as drawn over it. A control whose
    // point lies inside the box passes only if such a later picture, other than the guide's own
    // `adv_` ones, covers that point.
    const auto hidesNone = [&](std::string_view line) -> testing::AssertionResult {
        if (!game.shows(line)) return testing::AssertionFailure() << "no line";
        const std::vector<inspection::Visible> shown = inspection::images();
        const auto box = std::ranges::find(shown, std::string{"image/ui/adv_base.png"}, &inspection::Visible::content);
        // Without this a missing box would leave nothing to compare against, so it is reported as
        // a failure of its own.
        if (box == shown.end()) return testing::AssertionFailure() << "no box";
        // Each control is judged by a single point, so one that the box overlaps only at its edge
        // does not count as hidden.
        for (const Point control : inspection::pressable()) {
            if (!box->bounds.contains(control)) continue;
            const bool seen = std::any_of(std::next(box), shown.end(), [&](const inspection::Visible& image) {
                return !image.content.starts_with("image/ui/adv_") && image.bounds.contains(control);
            });
            if (!seen)
                return testing::AssertionFailure() << "a control under the line at " << control.x << ", " << control.y;
        }
        return testing::AssertionSuccess();
    };
    game.open("old.mode_stage");
    game.wait(500);
    EXPECT_TRUE(hidesNone("メインステージのボスを倒すと"));
    // What lay under the line before answers as it shows: the dispatch's emblem opens its scene.
    EXPECT_FALSE(game.findImage("image/ui/adv_base.png")
                     .contentBounds()
                     .overlaps(game.findImage("image/ui/stage/stage_name_dispatch.png").contentBounds()));
}

/// The guide's line over the boss question stands clear of the question's heading and of its window, which starts
/// below the line; the pointer stays on "はい".
/// The commander's figure fills the middle of its frame, from its head down: no entry of the top page, nor its badge,
/// stands over it, also while the guide's line takes the bottom of the screen.
TEST_F(StageHubBelowTheLastGuide, TheTopPagesEntriesAndBadgesStandClearOfTheCommander) {
    game.open("old.mode_stage");
    game.wait(1500);
    Bounds figure;
    for (const inspection::Visible& image : inspection::images())
        if (image.content.starts_with("image/document/live2d/000/standby/")) figure = image.node.contentBounds();
    // An empty rectangle would overlap nothing and let every check below pass, so the figure must
    // have been found first.
    ASSERT_GT(figure.width(), 0);
    // Cuts the frame down to the part the figure fills: a quarter off each side and an eighth off
    // the top. A frame 400 wide and 800 high at the origin leaves 100 to 300 across and 100 to 800
    // down.
    const Bounds drawn{figure.left + figure.width() / 4, figure.top + figure.height() / 8,
                       figure.right - figure.width() / 4, figure.bottom};
    int entries = 0;
    for (const inspection::Visible& image : inspection::images()) {
        const bool entry = image.content.starts_with("image/ui/stage/stage_") && image.content.ends_with("_base.png");
        entries += entry ? 1 : 0;
        // Entries and badges are both checked against the figure, but only the entries are
        // counted, since the number of badges depends on what waits.
        if (!entry && image.content != "image/ui/globalmenu/batch.png") continue;
        EXPECT_FALSE(image.node.contentBounds().overlaps(drawn))
            << image.content << " at " << image.bounds.left << ", " << image.bounds.top;
    }
    // Makes sure the loop really met the four entries; with renamed pictures it would skip them
    // and pass without checking anything.
    EXPECT_EQ(entries, 4);
}

TEST_F(StageHubBelowTheLastGuide, TheBossQuestionsHeadingStandsClearOfTheGuidesLine) {
    game.open("old.mode_stage");
    game.wait(500);
    game.pressName("stage_name_main");
    game.wait(500);
    game.pressName("round1");
    game.press("バトル開始");
    ASSERT_TRUE(game.until([&] { return game.findImage("image/ui/battle/btnChallengeBoss.png").alive(); }, 20'000));
    game.wait(500);
    game.press(game.findImage("image/ui/battle/btnChallengeBoss.png"));
    ASSERT_TRUE(game.shows("「はい」を押して\nボスに挑みましょう！"));
    EXPECT_TRUE(pointsAt(game.findText("はい")));
    const Bounds heading = game.findText("ボスミッション").contentBounds();
    const Bounds window = game.findImage("image/ui/window/base_1.png").contentBounds();
    const Group navi = asGroup(game.findName("navi"));
    // The loop below would check nothing if the guide's group were missing.
    ASSERT_TRUE(navi.alive());
    // Compares the parts one by one, because the bounds of the whole group would also take in the
    // gaps between them.
    for (const Node part : navi.children()) {
        EXPECT_FALSE(part.contentBounds().overlaps(heading)) << part.name() << " covers the heading";
        EXPECT_FALSE(part.contentBounds().overlaps(window)) << part.name() << " stands over the question";
    }
}

/// Opens the boss question of that round of the current chapter as a player does, from the hub through the fight.
void askForTheBoss(Game& game, std::string_view round) {
    game.open("old.mode_stage");
    game.wait(500);
    game.pressName("stage_name_main");
    game.wait(500);
    // A single press opens the round only where the cursor already stands, as on the current
    // round. Any other round needs a second press.
    game.pressName(round);
    game.press("バトル開始");
    ASSERT_TRUE(game.until([&] { return game.findImage("image/ui/battle/btnChallengeBoss.png").alive(); }, 20'000));
    game.wait(500);
    game.press(game.findImage("image/ui/battle/btnChallengeBoss.png"));
    ASSERT_TRUE(game.shows("燃料を消費してボス戦を開始しますか？"));
    game.wait(1000); // the icons have slid in
}

/// The icons and counts in the row under the boss question's section of that title stand whole: nothing of them is
/// cut away by the panel's edge, they lie above the question and on the screen, and at least one shows.
void expectTheRowUnderWhole(Game& game, std::string_view title) {
    const Node heading = game.findText(title);
    ASSERT_TRUE(heading.alive()) << title << " is out of sight";
    const Bounds under = heading.contentBounds();
    // The question's text is the lower limit for the row, so the boss question must be open when
    // this is called.
    const double question = game.findText("燃料を消費してボス戦を開始しますか？").contentBounds().top;
    int shown = 0;
    for (const inspection::Visible& image : inspection::images()) {
        const Bounds own = image.node.contentBounds();
        // The row is the band of 45 below the title: with a title ending at 300, pictures whose
        // top lies between 300 and 345 belong to it. Pictures further down belong to a later
        // section.
        const bool inRow = own.top > under.bottom && own.top < under.bottom + 45;
        const bool drawn =
            image.content.starts_with("image/document/icon/") || image.content.starts_with("image/font/");
        if (!inRow || !drawn) continue;
        ++shown;
        // `bounds` is what remains visible after clipping and `contentBounds` is the whole
        // picture, so equal heights mean that the panel cuts nothing off above or below. The sides
        // are held against the screen instead.
        EXPECT_EQ(image.bounds.height(), own.height()) << title << ": " << image.content << " is cut";
        EXPECT_LE(own.bottom, question) << title << ": " << image.content;
        EXPECT_TRUE(own.left >= 0 && own.right <= screen::size().width) << image.content;
    }
    // An icon and one digit of its count make two pictures, the least a filled row can show. An
    // empty row fails here, since the loop would have had nothing to check.
    EXPECT_GE(shown, 2) << title << ": no icon with its count shows";
}

/// Pulls the boss question's panel up as far as it goes.
void scrollThePanelToItsEnd(Game& game) {
    const Bounds heading = game.findText("ボスミッション").contentBounds();
    // Each pull drags upward by 150 and gets time to come to rest before the next. A panel that
    // grows much longer may need more pulls to reach its end.
    for (int pull = 0; pull < 3; ++pull) {
        game.drag({60, heading.bottom + 150}, {60, heading.bottom}, 20);
        game.wait(800);
    }
}

/// A newcomer's first boss question stands below the guide's line and holds that much less: its first-clear rewards
/// stand whole all the same, and the boss's drops at the end scroll into sight.
TEST_F(StageHubBelowTheLastGuide, TheBossQuestionShowsItsFirstClearRewardsWholeAndScrollsToItsEnd) {
    askForTheBoss(game, "round1");
    // Confirms that the guide's line is up, because only then does the panel have the reduced
    // height this test is about.
    ASSERT_TRUE(game.shows("「はい」を押して\nボスに挑みましょう！"));
    expectTheRowUnderWhole(game, "初回クリアボーナス");
    scrollThePanelToItsEnd(game);
    expectTheRowUnderWhole(game, "ボスドロップアイテム");
}

TEST_F(StageHub, TheBossQuestionShowsItsRewardsWholeDownToItsLastSection) {
    // Round 30 is the veteran's current round, so the cursor stands on it and the helper's single
    // press opens it.
    askForTheBoss(game, "round30");
    expectTheRowUnderWhole(game, "初回クリアボーナス");
    scrollThePanelToItsEnd(game);
    expectTheRowUnderWhole(game, "ボスドロップアイテム");
}

TEST_F(StageHub, TheTopPageLeadsToEachPageAndMarksWhatWaits) {
    openPage("top");
    EXPECT_TRUE(onTopPage());
    // The top page asks for more than these two, so the check allows further requests.
    EXPECT_THAT(game.requests(), testing::IsSupersetOf({"reqcode@4900", "reqcode@5001&"}));
    EXPECT_FALSE(game.findName("noEvent").alive()) << "an event runs";
    game.pressName("stage_name_main");
    EXPECT_TRUE(game.shows("鉄の要塞")) << "the page of the current round's chapter";
    EXPECT_FALSE(game.shows("準備中")) << "a chapter without rounds ends the list";
    // Opening the scene without fields brings the top page back, from which the next entry can be
    // pressed.
    game.open("old.mode_stage");
    game.pressName("stage_name_daily");
    EXPECT_TRUE(game.shows("全曜日開放")) << "the daily stages";
    game.open("old.mode_stage");
    game.pressName("stage_name_event");
    EXPECT_TRUE(game.shows("イベント情報"));

    // Two replies are needed: the top page asks 4900 when it opens, and the press on the event
    // entry asks it again.
    game.server().setFault(4900, {.body = R"({"code":0,"eventflag":false})", .times = 2});
    openPage("top");
    EXPECT_TRUE(game.findName("noEvent").alive());
    game.pressName("stage_name_event");
    EXPECT_TRUE(game.shows("現在イベントはありません"));
    EXPECT_TRUE(onTopPage());
}

// Round 15 lies on the page before the current chapter's. The start sends 4600 and takes the
// current round from the reply, so the client's data changes only after the server has answered.
TEST_F(StageHub, ARoundOpensOnTheSecondPressAndTheStartStoresTheRoundTheServerNames) {
    openPage("mainstage");
    game.pressName("previousPage2");
    game.pressName("round15");
    EXPECT_FALSE(game.shows("バトル開始")) << "the first press only brings the cursor";
    game.pressName("round15");
    ASSERT_TRUE(game.shows("バトル開始"));
    game.press("バトル開始");
    EXPECT_THAT(game.requests(), Contains("reqcode@4600&roundNo@15"));
    EXPECT_EQ(USER_DATA()["round"]["cur_normal_round"].integer(), 15);
    EXPECT_NE(game.scene(), "old.mode_stage");
}

TEST_F(StageHub, TheRoundDetailShowsAllOfItselfWithTheStartBelowIt) {
    openPage("mainstage");
    game.pressName("round30");
    game.pressName("round30");
    ASSERT_TRUE(game.shows("バトル開始"));
    // The positions are read only after the window has had time to come to rest; while it moves
    // they would not be the final ones.
    game.wait(1000);
    const Bounds window = game.findName("roundDetail").contentBounds();
    const Bounds start = game.findName("battleStart").contentBounds();
    EXPECT_GE(start.top, window.bottom) << "the start button stands below the window's edge";
    EXPECT_LE(start.bottom, screen::size().height);
    EXPECT_GE(window.top, 0);
    // Its first-clear reward grants coins, 10001 of this generation, which the shared picture of that number does not
    // show.
    EXPECT_TRUE(game.showsImage(itemPicture(10001)));
    EXPECT_FALSE(game.showsImage("image/document/icon/10001.png"));
}

TEST_F(StageHub, ARefusedStartKeepsTheRoundAndThePlayerInTheHub) {
    openPage("mainstage");
    game.pressName("round30");
    // Set once the page is open, so that the refusal meets the start itself.
    game.refuse(4600, "このステージは挑戦できません");
    game.press("バトル開始");
    EXPECT_TRUE(game.shows("このステージは挑戦できません"));
    EXPECT_EQ(game.scene(), "old.mode_stage");
    EXPECT_EQ(USER_DATA()["round"]["cur_normal_round"].integer(), 30);
    // A reply that names no round starts nothing either.
    game.pressName("round30");
    // The code alone reports success here. The missing `roundNo` must still keep the player in the
    // hub, with round 30 as the current one.
    game.server().setFault(4600, {.body = R"({"code":0})", .times = 1});
    game.press("バトル開始");
    EXPECT_EQ(game.scene(), "old.mode_stage");
    EXPECT_EQ(USER_DATA()["round"]["cur_normal_round"].integer(), 30);
}

TEST_F(StageHub, ALockedRoundGoesNoFurther) {
    openPage("mainstage");
    // Moves from chapter 3 to the next one, where round 35 lies beyond the newest round, 31. The
    // first press brings the cursor and the second gets the message in place of the start button.
    game.pressName("nextPage2");
    game.pressName("round35");
    game.pressName("round35");
    EXPECT_TRUE(game.shows("まだいけません"));
    EXPECT_FALSE(game.shows("バトル開始"));

    // A drag across the free ground settles on the nearest chapter.
    game.drag({20, 160}, {250, 165});
    game.settle();
    EXPECT_TRUE(game.shows("鉄の要塞"));
    EXPECT_FALSE(game.shows("灼熱の砂漠"));
}

TEST_F(StageHub, AStarChestOpensOnlyWhenTheServerGrantsIt) {
    openPage("mainstage");
    const double before = coins();
    game.refuse(1410, "混雑しています");
    game.pressName("chest3-1");
    EXPECT_TRUE(game.shows("混雑しています"));
    EXPECT_FALSE(game.shows("を獲得しました"));
    EXPECT_EQ(coins(), before);

    // The same chest is pressed again and now pays, which shows that the refused claim did not
    // mark it as opened.
    game.pressName("chest3-1");
    EXPECT_TRUE(game.shows("コイン x6000\n鋼材 x5\nを獲得しました"));
    EXPECT_EQ(coins(), before + 6000);
    (void)game.requests();
    // The claimed chest answers by itself. The log was emptied just before, so any 1410 request in
    // it would come from this press.
    game.pressName("chest3-1");
    EXPECT_TRUE(game.shows("獲得済みです"));
    EXPECT_THAT(game.requests(), Not(Contains(HasSubstr("reqcode@1410"))));
    game.pressName("chest3-3");
    EXPECT_TRUE(game.shows("★30ボーナス")) << "23 stars do not open the third chest";
}

TEST_F(StageHub, ChaptersThatCannotBeReadLeaveTheTopPage) {
    // The three replies fail in different ways: no chapters at all, chapters that are a text
    // instead of a list, and a body that is not JSON.
    for (const char* body : {R"({"code":0})", R"({"code":0,"chapters":"none"})", "<html>"}) {
        SCOPED_TRACE(body);
        game.server().setFault(1400, {.body = body, .times = 1});
        openPage("mainstage");
        EXPECT_TRUE(onTopPage());
    }
    // With a refusal the server's own message has to show too, besides the return to the top page.
    game.refuse(1400, "ただいま混雑しています");
    openPage("mainstage");
    EXPECT_TRUE(game.shows("ただいま混雑しています"));
    EXPECT_TRUE(onTopPage());
}

TEST_F(StageHub, DailyStagesShowTheirDaysAndTries) {
    // Stage 4 without its banner.
    game.server().editMaster("dailyrounds", [](Record& rows) { rows.child("4").set("img", ""); });
    // A Monday, with no tries left on stage 1.
    game.server().setFault(4200, {.body = R"({"code":0,"day_of_week":1,"challenge_times":{"1":0}})", .times = 1});
    openPage("dailystage");
    EXPECT_TRUE(game.shows("月/水/金 限定"));
    EXPECT_TRUE(game.shows("残り0回"));
    EXPECT_THAT(game.requests(), Contains("reqcode@100&table@dailyrounds,dailyround_difs"));
    // Stage 1 is open on Mondays, so the weekday would let it through; the zero tries alone keep
    // it closed.
    game.pressName("daily1");
    EXPECT_FALSE(game.findName("difficulties").alive()) << "no tries left";

    // Stage 4 has no entry in `challenge_times`, which means no limit, so it opens although no
    // count was sent for it.
    game.pressName("daily4");
    ASSERT_TRUE(game.findName("difficulties").alive());
    EXPECT_TRUE(game.shows("全天候訓練")) << "a stage without banner names itself";
    for (const std::string& image : game.images())
        EXPECT_THAT(image, Not(HasSubstr("dailystage/_in"))) << "no picture named from an empty banner";
    // The veteran's level 40 reaches the first two difficulties.
    game.pressName("difficulty543");
    EXPECT_TRUE(game.shows("司令官レベルが足りません"));
    game.pressName("difficulty542");
    EXPECT_THAT(game.scene(), testing::EndsWith("mode_team"));
}

TEST_F(StageHub, ADifficultysNumberStandsBetweenItsPictureAndItsLens) {
    game.server().setFault(4200, {.body = R"({"code":0,"day_of_week":1,"challenge_times":{"1":3}})", .times = 1});
    openPage("dailystage");
    game.pressName("daily1");
    ASSERT_TRUE(game.findName("difficulties").alive());
    std::vector<Bounds> pictures, digits, lenses;
    for (const inspection::Visible& image : inspection::images()) {
        if (image.content == "image/document/dailystage/cell_in.png") pictures.push_back(image.bounds);
        if (image.content.starts_with("image/font/l_")) digits.push_back(image.bounds);
        if (image.content == "image/ui/common/generic_pict_lens.png") lenses.push_back(image.bounds);
    }
    // The loops below compare pairs, so an empty list would pass unnoticed. Three difficulties
    // give three pictures and three lenses, while the digits may be more, since a number can have
    // several.
    ASSERT_EQ(pictures.size(), 3U);
    ASSERT_EQ(lenses.size(), 3U);
    ASSERT_GE(digits.size(), 3U);
    for (const Bounds& digit : digits) {
        for (const Bounds& picture : pictures)
            EXPECT_FALSE(digit.overlaps(picture)) << digit.left;
        for (const Bounds& lens : lenses)
            EXPECT_FALSE(digit.overlaps(lens)) << digit.right;
    }
}

// Day 3 is a Wednesday, one of stage 1's days, and the empty `challenge_times` sets no limit. The
// stage must therefore open and show no remaining count.
TEST_F(StageHub, AStageThatTheTriesDoNotCountIsOpenByItsWeekday) {
    game.server().setFault(4200, {.body = R"({"code":0,"day_of_week":3,"challenge_times":{}})", .times = 1});
    // Both tables go in before the page opens; the hub requests masters only when they are not
    // there yet.
    DB_MASTER_DATA().set("dailyrounds", game.server().ask(aid(), "reqcode@100&table@dailyrounds")["db"]["dailyrounds"]);
    DB_MASTER_DATA().set("dailyround_difs",
                         game.server().ask(aid(), "reqcode@100&table@dailyround_difs")["db"]["dailyround_difs"]);
    openPage("dailystage");
    EXPECT_THAT(game.requests(), Not(Contains(HasSubstr("reqcode@100")))) << "the masters are loaded";
    EXPECT_FALSE(game.shows("残り"));
    game.pressName("daily1");
    EXPECT_TRUE(game.findName("difficulties").alive());
}

TEST_F(StageHub, EventPagesWithoutAnEventOrAShopWithoutGoodsShowTheTopPage) {
    const char* noEvent[] = {
        R"({"code":0,"eventflag":false})",
        R"({"code":0,"eventflag":true})", // running, but with nothing to show
    };
    for (const char* body : noEvent) {
        SCOPED_TRACE(body);
        game.server().setFault(4900, {.body = body, .times = 1});
        openPage("eventstage");
        EXPECT_TRUE(game.shows("現在イベントはありません"));
        EXPECT_TRUE(onTopPage());
    }
    // The event shop is event 1's, but the only goods list belongs to number 2 and is empty. The
    // page has nothing to sell and falls back to the top page.
    game.server().setFault(
        4900,
        {.body = R"({"code":0,"event_shop":{"2":[]},"shop_event_no":1,"shop_event_point_no":10004})", .times = 1});
    openPage("eventshop");
    EXPECT_TRUE(game.shows("現在イベントはありません"));
    EXPECT_TRUE(onTopPage());
}

TEST_F(StageHub, TheStageSelectShowsUnitSixteenForALeaderBelowOne) {
    USER_DATA().set("favorite_pid", -1);
    openPage("eventstage", "event");
    game.pressName("stageSelectButton");
    EXPECT_TRUE(game.findName("leader").alive());
    // The replacement is written into the user's data and not just drawn, so whatever reads the
    // leader afterwards finds 16 too.
    EXPECT_EQ(USER_DATA()["favorite_pid"].integer(), 16);
}

TEST_F(StageHub, TheEventStagePageRetiresAndMovesThroughTheServer) {
    openPage("eventstage", "battle");
    EXPECT_TRUE(game.shows("2-2"));
    EXPECT_TRUE(game.findName("eventRetire").alive()) << "a challenge is under way";
    // The refused retire has to leave the stage at 2-2 and the challenge running, so that the
    // second try below can still succeed.
    game.refuse(4902, "リタイアできません");
    game.pressName("eventRetire");
    game.press("はい");
    EXPECT_TRUE(game.shows("リタイアできません"));
    EXPECT_TRUE(game.shows("2-2"));

    // An accepted retire goes back to the first stage of the same chapter, from 2-2 to 2-1, and
    // ends the challenge, which takes the button away.
    game.pressName("eventRetire");
    game.press("はい");
    EXPECT_TRUE(game.shows("2-1"));
    EXPECT_FALSE(game.findName("eventRetire").alive()) << "no challenge, no retire";

    game.pressName("stageSelectButton");
    // Chapter 3 is the furthest reached: node 4 only gets a message, while node 3 asks the server
    // to move and then shows 3-1.
    game.pressName("stageNode4");
    EXPECT_TRUE(game.shows("まだ挑戦できません"));
    game.pressName("stageNode3");
    EXPECT_THAT(game.requests(), Contains("reqcode@4903&chapter_no@3"));
    EXPECT_TRUE(game.shows("3-1"));
}

TEST_F(StageHub, TheOfferPopupListsParallelOffersAndOpensTheChosenShop) {
    // Starts from the server's real event reply and replaces only the offers and the shop, so the
    // rest of the page has its usual data.
    Record event = game.server().ask(aid(), "reqcode@4900");
    event.set("event_multi",
              Record::parse(R"([{"no":7,"type":2,"point_no":10001,"title":"コイン交換所","banner":"b.png"},
                                               {"no":3,"title":"特別ガチャ","banner":"a.png"}])"));
    event.set("event_shop",
              Record::parse(R"({"7":[{"no":1,"order":1,"item":[10040,1],"price":[10001,10],"times":1}]})"));
    game.server().setFault(4900, {.body = event.json(), .times = 1});
    openPage("eventstage");
    game.pressName("eventOfferButton");
    ASSERT_TRUE(game.findName("eventOffers").alive());
    const Node gacha = game.findText("特別ガチャ");
    const Node shop = game.findText("コイン交換所");
    ASSERT_TRUE(gacha.alive() && shop.alive());
    // The reply lists offer 7 before offer 3, so the expected order can only come from sorting by
    // number.
    EXPECT_LT(gacha.contentBounds().top, shop.contentBounds().top) << "offers stand by their number";
    game.tap("コイン交換所");
    game.settle();
    // The replaced shop has goods under key 7 alone. Finding them shows that the chosen offer's
    // number was used and not the event's own shop number.
    EXPECT_TRUE(game.findName("goods1").alive()) << "the shop of the offer's own number";
    EXPECT_TRUE(game.showsImage(itemPicture(Record(10001)))) << "and of its own point item";
}

TEST_F(StageHub, TheEventShopSellsForPointsAndRebuilds) {
    openPage("eventshop");
    // The count is cast to an integer because the text of a double would carry decimals and never
    // match the number on screen.
    const auto points = static_cast<std::int64_t>(itemCount(10004));
    EXPECT_TRUE(game.shows(std::to_string(points)));
    game.pressName("goods6");
    EXPECT_TRUE(game.shows("まだ開放されていません")) << "stage 4 is not reached";
    game.pressName("goods7");
    EXPECT_TRUE(game.shows("これ以上購入出来ません"));

    // One piece of goods 2 costs 100 points. The number on screen and the stored count must both
    // drop, which shows that the page was rebuilt after the purchase.
    game.pressName("goods2");
    game.press("購入");
    game.press("はい");
    EXPECT_THAT(game.requests(), Contains("reqcode@4071&no@2&num@1&event_no@1"));
    EXPECT_TRUE(game.shows("購入しました"));
    EXPECT_TRUE(game.shows(std::to_string(points - 100)));
    EXPECT_EQ(itemCount(10004), points - 100);

    // The refusal is set after the first purchase went through, so the count has to stay at the
    // 100 points already spent.
    game.refuse(4071, "在庫がありません");
    game.pressName("goods2");
    game.press("購入");
    game.press("はい");
    EXPECT_TRUE(game.shows("在庫がありません"));
    EXPECT_EQ(itemCount(10004), points - 100);
    EXPECT_NE(game.scene(), "old.mode_stage") << "a refused purchase leaves for the home";
}

TEST_F(StageHub, EveryEventGoodsPopupSaysWhatItsItemIs) {
    // As a start in the earlier generation leaves it: the item popups read the earlier items.
    DB_MASTER_DATA().set("item_master", DB_MASTER_DATA()["items"]);
    const std::vector<Record> items = DB_MASTER_DATA()["items"].values();
    openPage("eventshop");
    // Goods 6 and 7 are left out because they answer with a message, locked or sold out, and open
    // no popup to buy from.
    for (const int goods : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(goods);
        game.pressName(fmt::format("goods{}", goods));
        ASSERT_TRUE(game.findText("購入").alive());
        bool described = false;
        // Looks for the description of any item in the table. Rows with an empty text are skipped,
        // as they cannot tell whether the popup describes something.
        for (const Record& row : items)
            if (!row["info"].text().empty() && game.shows(row["info"].text())) described = true;
        EXPECT_TRUE(described) << "the popup tells what the item is";
        // Closes the popup so that the next goods can be pressed.
        game.key("back");
    }
}

/// Through the squad screen into the fight and back: the daily boss with the round of its row and the squad shown,
/// the event boss with the first squad of the event's range.
TEST_F(StageHub, DailyAndEventSortiesGoThroughTheSquadsToTheFightAndBack) {
    // Waits for the battle scene before casting, since casting the reference throws while another
    // view is up. It then compares the fighting units with the user's squad of that number.
    const auto fightsWith = [&](int squad) {
        ASSERT_TRUE(game.until([&] { return game.scene() == "old.mode_battle"; }, 10'000));
        const BattleState& battle = dynamic_cast<BattleScene&>(*gm().nowView()).state();
        EXPECT_EQ(battle.teamId(), squad);
        const Record team = USER_DATA()["team"][squad]["team_pid"];
        ASSERT_TRUE(team.isList());
        EXPECT_EQ(battle.team["team_pid"].json(), team.json()) << "the squad's own units fight";
        EXPECT_FALSE(game.findImage("image/ui/back.png").alive()) << "the squads' back button leaves with them";
    };
    // The outcome of the fight is not fixed, so both endings are accepted: a win shows the way
    // back at once, while a loss first asks whether to continue. The long limit leaves room for a
    // whole fight.
    const auto backAfterTheResult = [&] {
        ASSERT_TRUE(game.until([&] { return game.shows("戻る") || game.shows("コンティニュー"); }, 300'000));
        if (!game.shows("戻る")) {
            game.press("いいえ"); // a lost fight's continue, declined
            ASSERT_TRUE(game.until([&] { return game.shows("戻る"); }, 30'000)) << "the fight's result";
        }
        game.wait(3000);
        game.press("戻る");
        ASSERT_TRUE(game.until([&] { return game.scene() == "old.mode_stage"; }, 10'000));
    };

    game.server().setFault(4200, {.body = R"({"code":0,"day_of_week":3,"challenge_times":{}})", .times = 1});
    openPage("dailystage");
    game.pressName("daily4");
    game.pressName("difficulty542");
    ASSERT_EQ(game.scene(), "old.mode_team") << "the earlier squads, not the live formation";
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4452")));
    game.pressName("sortie");
    fightsWith(1);
    EXPECT_EQ(dynamic_cast<BattleScene&>(*gm().nowView()).state().kind, BattleKind::DailyBoss);
    // The number of the chosen difficulty, 542, travels through the squad screen into the fight as
    // its round.
    EXPECT_EQ(dynamic_cast<BattleScene&>(*gm().nowView()).state().entry.roundNo, 542);
    backAfterTheResult();
    EXPECT_TRUE(game.shows("全曜日開放")) << "the daily page again";

    openPage("eventstage", "event");
    // The veteran is in the middle of a stage with empty squads, which are fixed until it retires.
    game.pressName("eventRetire");
    game.press("はい");
    game.pressName("eventStart");
    ASSERT_EQ(game.scene(), "old.mode_team");
    // Asks the server where the event's squads begin. The screen counts from there, so squad 5
    // shows as the first one, while the fight must still carry the number 5.
    const int first = game.server().ask(aid(), "reqcode@4900")["start_team_id"].integer();
    EXPECT_EQ(first, 5) << "the event fights with the three event squads from squad 5";
    EXPECT_TRUE(game.shows("部隊1")) << "the first event squad";
    // Pressed with the squad still empty to see the refusal first; a unit is then placed and the
    // same button leads on.
    game.pressName("sortie");
    EXPECT_TRUE(game.shows("1人以上編成しておく必要があります")) << "the veteran's event squads start empty";
    game.pressName("slot4");
    game.pressName("unit7");
    game.pressName("sortie");
    game.press("はい"); // no stage under way: the squads are fixed from here on
    fightsWith(first);
    EXPECT_EQ(dynamic_cast<BattleScene&>(*gm().nowView()).state().kind, BattleKind::EventBoss);
    backAfterTheResult();
    EXPECT_TRUE(game.showsImage("image/ui/event/BTN_Start.png")) << "the event stage page again";
}

} // namespace
} // namespace torva::old::battle
