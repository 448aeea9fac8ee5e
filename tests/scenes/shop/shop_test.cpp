/*
 * Plays the shop through a simulated game and its local server: a test opens a page, presses what
 * a player would press, then checks the texts shown, the requests sent and the player's data. The
 * helpers at the top carry the repeated steps, from opening a page to buying goods and tapping
 * through the guide's lines. Reading the request log also empties it, so what a test sees there
 * depends on when it was last read. Refusals are set up before the press that is to meet them.
 */
#include "core/saved_files.hpp"
#include "localserver/handler.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "tests/support/game.hpp"

namespace torva::shop {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* entryFrame = "image/ui/shop_select.png";
constexpr Point charaEntry{100, 88};
constexpr Point firstCard{62, 110};
constexpr Point plusButton{441, 105};

// Drops the requests made while opening, so that a later look at the log finds just what the test
// itself caused.
void openShop(Game& game, std::string_view shopType) {
    game.open("mode_shop", Record::map({{"shopType", shopType}}));
    (void)game.requests();
}

void buy(Game& game, std::string_view name, int count = 1) {
    game.press(name);
    // The window starts at one piece, so a count of 3 takes two presses of the plus button and a
    // count of 1 takes none.
    while (--count > 0)
        game.press(plusButton);
    game.press("購入");
}

void tapThrough(Game& game, int lines) {
    for (; lines > 0; --lines) {
        // A failed ASSERT leaves this helper alone, not the calling test, which runs on and may
        // report further failures that follow from the first.
        ASSERT_TRUE(game.findName("guide").alive());
        game.press(Point{300, 60});
    }
}

void recruit(Game& game) {
    game.press(firstCard);
    game.press("購入");
}

// Waits for the guide to appear and then a further 1000, so that the taps that follow don't come
// at the moment of its arrival.
void awaitGuide(Game& game) {
    ASSERT_TRUE(game.until([&] { return game.findName("guide").alive(); }));
    game.wait(1000);
}

GameOptions inUnionOfLevel(int level) {
    // The level is captured by value in both lambdas, because they run after this function has
    // returned and its parameter is gone.
    return {.account = Account::Veteran, .handlers = [level](server::Registry& registry) {
                registry.onChatSeat([level](server::Player&, Record& seat) {
                    seat.set("gid", 1);
                    seat.set("guild_level", level);
                });
            }};
}

TEST(Shop, EveryShopTypeOpensItsPageAndGoesBackToTheCaller) {
    Game game{inUnionOfLevel(1)};
    for (const auto& [type, request] : {std::pair{"normal", "1206"},
                                        {"pay", "1201&type@1"},
                                        {"glow", "1217"},
                                        {"gvg", "1213&type@1"},
                                        {"world", "1213&type@2"},
                                        {"advancedArena", "1213&type@3"},
                                        {"exchangeShop", "1202"},
                                        {"chara", "1218"},
                                        {"event", "1221"}}) {
        // The post names the type it belongs to, so a post left over from the previous round of
        // the loop could not pass for this one.
        const Record backPost = Record::map({{"from", type}});
        game.open("mode_shop", Record::map({{"shopType", type}, {"backScene", "blank"}, {"backPost", backPost}}));
        EXPECT_THAT(game.requests(), Contains(std::string("reqcode@") + request));
        game.pressName("back");
        EXPECT_EQ(game.scene(), "blank");
        EXPECT_EQ(NOWVIEDATA().post, backPost);
    }
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(Shop, APageOpenedFromTheTopReturnsThereWithoutAskingAgain) {
    Game game;
    openShop(game, "");
    game.pressName("ユニオンショップ");
    EXPECT_TRUE(game.shows("ユニオン設立・加入で利用できます"));
    game.pressName("コイン取引");
    EXPECT_TRUE(game.shows("次回更新時間"));
    game.pressName("back");
    EXPECT_TRUE(game.showsImage(entryFrame));
    // The log was emptied once the entry page stood, so it covers the visit to the coin trade and
    // the way back. A 1200 in it would mean the entry page had been fetched a second time.
    EXPECT_THAT(game.requests(), testing::Not(Contains("reqcode@1200")));
}

TEST(Shop, AFailedWayInLeavesAWayOn) {
    Game game;
    // A refusal is used up by one request: the opening below, with a type the shop doesn't know,
    // gets its entry page again.
    game.refuse(1200, "準備中です");
    game.open("mode_shop", Record::map({{"backScene", "blank"}}));
    EXPECT_EQ(game.scene(), "blank");
    EXPECT_TRUE(game.shows("準備中です"));

    openShop(game, "nonsense");
    EXPECT_TRUE(game.showsImage(entryFrame));

    game.refuse(1221, "終了しました");
    openShop(game, "event");
    EXPECT_TRUE(game.shows("終了しました"));
    // The refused event page must still leave the player a way on: another counter can be chosen
    // from where they stand, and back from there leads to the entry page.
    game.pressName("希石交換");
    game.pressName("back");
    EXPECT_TRUE(game.showsImage(entryFrame));
}

TEST(Shop, TheConfirmationRefusesATotalBeyondTheBalance) {
    Game game;
    openShop(game, "glow");
    // Three pieces at 250 make 750, more than the player holds. The window must say so itself,
    // before a purchase request 1205 goes out.
    buy(game, "250", 3);
    EXPECT_TRUE(game.shows("750"));
    EXPECT_TRUE(game.shows("クリスタルが足りません"));
    EXPECT_THAT(game.requests(), testing::Not(Contains(testing::StartsWith("reqcode@1205"))));

    // Tapping beside the window closes it, so the next purchase starts again from one piece.
    game.press(Point{20, 200});
    const double coins = itemCount(10000);
    buy(game, "250", 2);
    EXPECT_THAT(game.requests(), testing::IsSupersetOf({"reqcode@1205&id@4&num@2&type@2", "reqcode@1217"}));
    // Two pieces bring 110000 coins, 55000 apiece, and use up the whole balance of 10001. This is
    // why the third piece above was too many.
    EXPECT_EQ(itemCount(10000), coins + 110000);
    EXPECT_EQ(itemCount(10001), 0);
}

TEST(Shop, AMedalPurchaseLowersStockAndBalanceInPlace) {
    // Level 2 is one short of the 3 that the scope asks for, so its window shows the condition and
    // has no buy button.
    Game game{inUnionOfLevel(2)};
    openShop(game, "guild");
    game.pressImage("image/ui/shop_tab_special.png");
    game.press("スコープ");
    EXPECT_TRUE(game.shows("ユニオンレベル3以上で開放"));
    EXPECT_FALSE(game.findText("購入").alive());

    (void)game.requests();
    buy(game, "火力プラグイン", 2);
    // ElementsAre allows no second request: the page is not fetched again after the purchase, so
    // the balance of 40 and the stock below must come from data changed in place.
    EXPECT_THAT(game.requests(), ElementsAre("reqcode@1214&type@1&productNo@11&tab_name@special&num@2"));
    EXPECT_TRUE(game.findText("40").alive());
    // Going to the other tab and back makes sure that the lowered stock is still there when the
    // goods are shown again.
    game.pressImage("image/ui/shop_tab_supply.png");
    game.pressImage("image/ui/shop_tab_special.png");
    EXPECT_TRUE(game.shows("残り0"));
    game.press("火力プラグイン");
    EXPECT_TRUE(game.shows("これ以上購入できません"));

    openShop(game, "world");
    buy(game, "希少金属");
    EXPECT_THAT(game.requests(), Contains("reqcode@1214&type@2&productNo@3&num@1"));
}

TEST(Shop, TheOtherCountersFileAndPresentWhatTheyGrant) {
    Game game{{.account = Account::Veteran}};
    const int equips = USER_DATA()["equips"].size();
    openShop(game, "exchangeShop");
    game.refuse(1220, "倉庫がいっぱいです");
    buy(game, "複合装甲");
    EXPECT_TRUE(game.shows("倉庫がいっぱいです"));
    // The refusal was spent on the first try, so this one goes through. The count of equipment was
    // taken before both, and one more piece proves that the refused try filed nothing.
    buy(game, "複合装甲");
    EXPECT_EQ(USER_DATA()["equips"].size(), equips + 1);
    EXPECT_TRUE(game.findText("170").alive());

    const int boosters = USER_DATA()["fairys"].size();
    openShop(game, "event");
    buy(game, "モクモ");
    // Unlike the medal counter, the event shop asks for its page again with 1221 after a sale.
    EXPECT_THAT(game.requests(), testing::IsSupersetOf({"reqcode@1222&id@2&eventNo@1&num@1", "reqcode@1221"}));
    EXPECT_EQ(USER_DATA()["fairys"].size(), boosters + 1);

    const double coins = itemCount(10000);
    openShop(game, "normal");
    game.press(Point{73, 105});
    game.press("購入");
    EXPECT_LT(itemCount(10000), coins);
    EXPECT_TRUE(game.until([&] { return game.findText("確認").alive(); }));
}

TEST(Shop, TheTutorialRecruitsTwiceAndSurvivesARefusal) {
    Game game{{.tutorialState = 20}};
    openShop(game, "");
    game.press(Point{165, 88}); // The next entry's edge shows through the pointer's hole.
    game.press(charaEntry);
    tapThrough(game, 3);

    game.refuse(1219, "混み合っています");
    recruit(game);
    // A refused recruit must leave the lesson where it was, with the state still at 20 and the
    // pointer in place, or the player would have no way to repeat it.
    EXPECT_EQ(tutorialState(), 20);
    EXPECT_TRUE(game.findName("tutoPointer").alive());

    // Now the recruit 1219 itself succeeds and a request for the page's list, 1218, is refused.
    // The guide must come all the same and lead on to the second recruit.
    game.refuse(1218, "混み合っています");
    recruit(game);
    awaitGuide(game);
    tapThrough(game, 3);
    (void)game.requests();
    recruit(game);
    // The second recruit carries the new state 40 in its own request; the server's account is
    // checked further down to see that it was stored.
    EXPECT_THAT(game.requests(), Contains("reqcode@1219&id@103&num@1&tutorialState@40"));
    awaitGuide(game);
    tapThrough(game, 3);

    EXPECT_EQ(game.scene(), "mode_home");
    EXPECT_EQ(game.server().account(game.uid())["tutorialState"].integer(), 40);
    EXPECT_TRUE(USER_DATA()["charas"][102].present());
    EXPECT_THAT(game.missing(), IsEmpty());
}

// A player who strays into a counter during the tutorial leaves a window for goods beyond the purse as always; only the
// lesson's own window, under its pointer, holds the player.
TEST(Shop, DuringTheTutorialOnlyTheLessonsWindowHoldsThePlayer) {
    for (const int state : {40, 70}) {
        Game game{{.tutorialState = state}};
        openShop(game, "glow");
        game.press("250");
        game.press(plusButton);
        game.press(plusButton);
        ASSERT_TRUE(game.shows("750"));
        game.press(Point{20, 200});
        EXPECT_FALSE(game.findText("購入").alive()) << "at tutorial state " << state;
    }

    Game game{{.tutorialState = 20}};
    openShop(game, "");
    game.press(Point{165, 88});
    game.press(charaEntry);
    tapThrough(game, 3);
    game.press(firstCard);
    // The same spot beside the window that closes it in the rounds above must do nothing here,
    // since the lesson is waiting for this purchase.
    game.tap(Point{20, 200});
    game.settle();
    EXPECT_TRUE(game.findText("購入").alive());
}

/// Where the lesson's finger points: its tip, some 30 units across and 32 up from its heel, bobbing a little further.
Point fingerTip(Game& game) {
    // The tip is given in the image's own coordinates and converted to content coordinates, so
    // that it can be compared with contentBounds.
    return game.findImage("image/ui/Search_tap_finger.png").localToContent({24, -28});
}

// The recruit lesson's finger on the buy window stands with its tip on its 購入, where a player taps, as it bobs;
// it pointed above the button's top edge.
TEST(Shop, TheRecruitLessonsFingerTipStandsOnWhatItMarks) {
    Game game{{.tutorialState = 20}};
    openShop(game, "");
    const auto onMarked = [&](Bounds marked, std::string_view what) {
        // The finger bobs, so a single look could catch it at a lucky moment. Six looks, ten
        // frames apart, must all find the tip inside the button.
        for (int frame = 0; frame < 60; frame += 10) {
            EXPECT_TRUE(marked.contains(fingerTip(game)))
                << what << ": the tip at " << fingerTip(game).x << "," << fingerTip(game).y;
            game.step(10);
        }
    };
    game.press(charaEntry);
    tapThrough(game, 3);
    game.press(firstCard);
    game.wait(500);
    const Node buy = game.findImage("image/ui/btn_1.png");
    ASSERT_TRUE(buy.alive());
    onMarked(buy.contentBounds(), "the buy window's 購入");
}

// A player who strays into the shop while a lesson waits elsewhere finds a finger on the way back, on the counters'
// pages too, with no veil over the goods; the recruit lessons and a finished tutorial show none.
TEST(Shop, ALessonWaitingOutsideTheShopPointsTheWayBack) {
    const struct {
        int state;
        bool points;
    } cases[] = {{70, true}, {90, true}, {130, true}, {140, true}, {20, false}, {1000, false}};
    for (const auto& [state, points] : cases) {
        Game game{{.tutorialState = state}};
        game.open("mode_shop", Record::map({{"shopType", "glow"}, {"backScene", "mode_home"}}));
        game.wait(500);
        const Node finger = game.findName("wayBack");
        EXPECT_EQ(finger.alive() && game.showsImage("Search_tap_finger"), points) << "at " << state;
        // States 20 and 1000 end here, as there is no finger to follow.
        if (!points) continue;
        EXPECT_FALSE(game.findName("tutoPointer").alive()) << "at " << state;
        game.press("250");
        EXPECT_TRUE(game.findText("購入").alive()) << "at " << state << ": the goods stay open";
        game.press(Point{20, 200});
        // Up to two taps may be needed to get out, and the loop ends as soon as the scene changes.
        // Button and fingertip are looked up anew before each tap, because the page may have
        // changed in between.
        for (int tap = 0; tap < 2 && game.scene() == "mode_shop"; ++tap) {
            const Bounds back = game.findName("back").contentBounds();
            ASSERT_TRUE(back.contains(fingerTip(game))) << "at " << state;
            game.tap(fingerTip(game));
            game.settle();
        }
        EXPECT_EQ(game.scene(), "mode_home") << "at " << state;
        // Finding the way back is no step of the lesson, so the tutorial state must be unchanged.
        EXPECT_EQ(tutorialState(), state);
    }
}

TEST(Shop, BadgesAndHelpAreShownForOneVisit) {
    Game game{{.firstVisits = true, .files = {{"batch_shop", R"({"3":1})"}}}};
    openShop(game, "chara");
    tapThrough(game, 2);
    const auto badges = [&] { return std::ranges::count(game.images(), "image/ui/batch2.png"); };
    EXPECT_EQ(badges(), 1);
    EXPECT_EQ(loadSavedText("batch_shop"), "");

    // The first visit used up the saved badge and the first-time help, so a second opening in the
    // same game shows neither.
    openShop(game, "chara");
    EXPECT_EQ(badges(), 0);
    EXPECT_FALSE(game.findName("guide").alive());
}

TEST(Shop, TheCharacterRowKeepsItsPlaceOverAPurchaseButNotOverAFilter) {
    Game game;
    game.server().withPlayer(game.uid(), [](server::Player& player) { player.grant(10012, 500); });
    // The grant is made on the server's side, and the reload brings it to the game.
    game.reload();
    openShop(game, "chara");
    const double start = game.findText("風間ツバメ").contentBounds().center().x;
    game.drag({400, 100}, {280, 100}, 60);
    game.wait(3000);
    const double scrolled = game.findText("風間ツバメ").contentBounds().center().x;
    // Had the drag not moved the row by more than 50, the comparison after the purchase would
    // prove nothing.
    ASSERT_LT(scrolled, start - 50);

    buy(game, "星野ミーティア");
    // Waits long enough for the purchase's presentation to be over and the row to be back in view.
    game.wait(15000);
    EXPECT_NEAR(game.findText("風間ツバメ").contentBounds().center().x, scrolled, 1);
    game.pressImage("image/ui/icon_job_all.png");
    EXPECT_NEAR(game.findText("風間ツバメ").contentBounds().center().x, start, 1);

    game.press("中");
    game.press("朝霧ヒナタ");
    EXPECT_TRUE(game.shows("取得済みのキャラです"));
}

} // namespace
} // namespace torva::shop
