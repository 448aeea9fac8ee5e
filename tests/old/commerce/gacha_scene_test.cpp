#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "platform/inspection.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int gems = 10002;

class EarlierGacha : public EarlierGame {
protected:
    void openDetail(std::string_view banner) {
        game.open("old.mode_gacha");
        game.wait(300);
        ASSERT_TRUE(game.shows(banner));
        game.press(banner);
        game.wait(300);
    }

    /// The B shop, with B enough for any offer.
    void openByteShop() {
        game.server().account(aid())["stacks"].set(10005, 1000);
        game.reload();
        game.open("old.mode_gacha");
        game.wait(300);
        game.press("Bショップ");
        game.wait(300);
    }

    /// The client holds as many of each item and as many units as the server does.
    void expectHeldAsTheServer() {
        for (const auto& [no, item] : USER_DATA()["items"].entries())
            EXPECT_EQ(item["num"].integer64(), held(std::stoi(no))) << "item " << no;
        EXPECT_EQ(USER_DATA()["partners"].size(), game.server().ask(aid(), "reqcode@103")["partners"].size());
    }

    /// The veteran owns every unit that a pool or an offer gives but one: it keeps only its first, so that what a
    /// draw or an offer brings is new to it.
    void keepOnlyTheFirstUnit() {
        game.server().editAccount(aid(), [](Record& document) {
            Record partners = document.child("old").child("partners");
            for (const auto& [pid, unit] : partners.entries())
                if (pid != "1") partners.erase(pid);
        });
        game.reload();
    }
};

TEST_F(EarlierGacha, TheListsTabsStandApartOnTheScreenAndABannersNameInsideItsFrame) {
    game.open("old.mode_gacha");
    game.wait(300);
    double lastRight = 0;
    for (const char* tab : {"通常ガチャ", "イベントガチャ", "Bショップ"}) {
        const Bounds button = game.findText(tab).parent().contentBounds();
        EXPECT_GT(button.left, lastRight + 2) << tab;
        lastRight = button.right;
    }
    EXPECT_LT(lastRight, screen::size().width - 2);

    const Bounds strip = game.findName("gachaNameStrip").contentBounds();
    const Bounds picture = asGroup(game.findName("gachaNameStrip").parent()).children()[1].contentBounds();
    constexpr double frame = 3;
    EXPECT_GE(strip.top, picture.top + frame);
    EXPECT_GE(strip.left, picture.left + frame);
    EXPECT_LE(strip.right, picture.right - frame);
}

TEST_F(EarlierGacha, ADrawChargesTheServerFilesTheBalanceAndShowsTheResults) {
    const std::int64_t before = held(gems);
    openDetail("ユニット募集");
    EXPECT_TRUE(game.shows("提供割合"));
    (void)game.requests();
    game.press("1回");
    EXPECT_TRUE(game.shows("個使用してガチャを回しますか？"));
    game.press("はい");
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4402&flag@1&count@1")));
    EXPECT_TRUE(game.until([&] { return game.shows("終了"); }, 60'000));
    std::string frame;
    for (const std::string& path : game.images())
        if (path.starts_with("image/ui/old/icon_frame_")) frame = path;
    ASSERT_FALSE(frame.empty());
    const Bounds result = game.findImage(frame).contentBounds();
    EXPECT_NEAR((result.left + result.right) / 2, screen::middle().x - 120, 1) << "in the grid's first column";
    EXPECT_NEAR((result.top + result.bottom) / 2, screen::middle().y - 110, 1);
    EXPECT_EQ(held(gems), before - 50);
    EXPECT_EQ(USER_DATA()["items"][gems]["num"].integer64(), before - 50);
    game.press("終了");
    game.wait(300);
    EXPECT_EQ(game.scene(), "old.mode_gacha");
    EXPECT_TRUE(game.shows("提供割合"));
}

/// A draw answered once the gacha has gone is filed all the same: what it cost and what it gave.
TEST_F(EarlierGacha, ADrawAnsweredAfterTheGachaHasGoneIsFiledAllTheSame) {
    keepOnlyTheFirstUnit();
    const std::int64_t before = held(gems);
    openDetail("ユニット募集");
    game.answerLate(4402);
    game.press("10回");
    game.press("はい");
    ASSERT_TRUE(leaveBeforeTheReply("old.mode_base"));
    ASSERT_LT(held(gems), before) << "the server charged the draw";
    expectHeldAsTheServer();
}

// Ten results stand five to a row, 60 apart: the note on a converted unit must not run into its neighbour's.
TEST_F(EarlierGacha, AConvertedUnitsNoteKeepsToItsIcon) {
    openDetail("ユニット募集");
    game.press("10回");
    game.press("はい");
    ASSERT_TRUE(game.until([&] { return game.shows("終了"); }, 120'000));
    ASSERT_TRUE(game.shows("変換されました"));
    EXPECT_LE(game.findText("変換されました").contentBounds().width(), 45.01);
}

/// A unit drawn for the first time joins the earlier partners under the number that the server gave it, as the user
/// record will list it.
TEST_F(EarlierGacha, ANewUnitIsFiledAmongThePartnersUnderItsOwnNumber) {
    keepOnlyTheFirstUnit();
    openDetail("ユニット募集");
    game.press("10回");
    game.press("はい");
    ASSERT_TRUE(game.until([&] { return game.shows("終了"); }, 120'000));
    const Record partners = game.server().ask(aid(), "reqcode@103")["partners"];
    ASSERT_GT(partners.size(), 1u) << "the draw brings new units";
    for (const Record& partner : partners.values())
        EXPECT_EQ(USER_DATA()["partners"][partner["pid"].integer64()]["no"].integer(), partner["no"].integer())
            << "partner " << partner["pid"].integer();
}

TEST_F(EarlierGacha, ARefusedDrawChangesNothingAndLeavesTheMenus) {
    const std::int64_t before = held(gems);
    openDetail("ユニット募集");
    game.refuse(4402, "ただいま混み合っています");
    game.press("1回");
    game.press("はい");
    game.wait(300);
    EXPECT_TRUE(game.shows("ただいま混み合っています"));
    EXPECT_EQ(held(gems), before);
    EXPECT_FALSE(game.shows("終了"));
    EXPECT_TRUE(game.shows("ホーム"));
}

TEST_F(EarlierGacha, AShortCurrencyOffersTheShopOrOnlyAClose) {
    openDetail("コイン募集");
    USER_DATA().child("items").set(2501, Record::map({{"no", 2501}, {"num", 3}}));
    (void)game.requests();
    game.press("5回");
    EXPECT_TRUE(game.shows("が足りません"));
    EXPECT_TRUE(game.shows("閉じる"));
    EXPECT_FALSE(game.shows("購入する"));
    game.press("閉じる");
    EXPECT_THAT(game.requests(), Not(Contains(HasSubstr("reqcode@4402"))));
}

TEST_F(EarlierGacha, TheRatesListTheGenresAndTheirRewards) {
    openDetail("ユニット募集");
    game.press("提供割合");
    game.wait(300);
    EXPECT_TRUE(game.shows("ジャンルごとの提供割合"));
    EXPECT_TRUE(game.shows("ユニット"));
    EXPECT_TRUE(game.shows("%"));
    // Each reward's share stands clear of the icons of the row below and of the notes under the last row.
    const auto texts = inspection::texts();
    const auto images = inspection::images();
    const double listTop = game.findText("提供アイテム一覧と提供割合").contentBounds().bottom;
    for (const inspection::Visible& share : texts) {
        if (share.content.find('%') == std::string::npos) continue;
        bool underAnIcon = false;
        for (const inspection::Visible& icon : images) {
            if (icon.content.find("/icon/") == std::string::npos) continue;
            EXPECT_FALSE(share.bounds.overlaps(icon.bounds)) << share.content << " touches " << icon.content;
            // A reward's share stands right-aligned beneath its icon.
            underAnIcon =
                underAnIcon || (std::abs(share.bounds.right - icon.bounds.right) < 3 &&
                                share.bounds.top > icon.bounds.bottom && share.bounds.top - icon.bounds.bottom < 30);
        }
        if (share.bounds.top > listTop && !share.content.starts_with("　")) {
            EXPECT_TRUE(underAnIcon) << share.content;
        }
        for (const inspection::Visible& note : texts) {
            if (!note.content.starts_with("・")) continue;
            EXPECT_FALSE(share.bounds.overlaps(note.bounds)) << share.content << " touches a note";
        }
    }
    game.press("とじる");
}

/// The draw's question, the rates, a unit of the rates and the results have no way back of their own: the back key
/// answers as their closing button or a tap beside them does, and never asks to quit over them.
TEST_F(EarlierGacha, TheBackKeyDeclinesTheDrawAndClosesTheRatesAndTheirUnit) {
    openDetail("ユニット募集");
    (void)game.requests();
    const auto back = [&] {
        game.key("back");
        game.wait(300);
        EXPECT_FALSE(game.shows("アプリを終了しますか？"));
    };
    game.press("1回");
    ASSERT_TRUE(game.shows("個使用してガチャを回しますか？"));
    back();
    EXPECT_FALSE(game.shows("個使用してガチャを回しますか？"));
    EXPECT_THAT(game.requests(), Not(Contains(HasSubstr("reqcode@4402"))));

    game.press("提供割合");
    game.wait(300);
    game.press(Point{44, 164.5});
    game.wait(300);
    ASSERT_TRUE(game.shows("スキル一覧"));
    back();
    EXPECT_FALSE(game.shows("スキル一覧"));
    EXPECT_TRUE(game.shows("ジャンルごとの提供割合")) << "only the unit closes";
    back();
    EXPECT_FALSE(game.shows("ジャンルごとの提供割合"));
    EXPECT_TRUE(game.shows("提供割合")) << "back on the gacha's detail";

    game.press("1回");
    game.press("はい");
    ASSERT_TRUE(game.until([&] { return game.shows("終了"); }, 60'000));
    back();
    game.settle();
    EXPECT_FALSE(game.shows("終了")) << "the results end as their 終了 ends them";
    EXPECT_TRUE(game.shows("提供割合"));
}

// The unit's popup outlives what built it: each skill cell still shows its skill when pressed.
TEST_F(EarlierGacha, AUnitsSkillsShowOneByOneFromTheRates) {
    openDetail("ユニット募集");
    game.press("提供割合");
    game.wait(300);
    game.press(Point{44, 164.5});
    game.wait(300);
    ASSERT_TRUE(game.shows("スキル一覧"));
    const std::vector<std::string> first = game.texts();
    game.press(Point{120, 255});
    game.wait(300);
    EXPECT_NE(game.texts(), first) << "the second skill's name and words";
}

TEST_F(EarlierGacha, TheByteShopExchangesBForAUnit) {
    openByteShop();
    EXPECT_TRUE(game.shows("残り"));
    EXPECT_TRUE(game.shows("データを変換する"));
    // The last unit's tile ends above the note on B.
    const Node tile = game.findImage("image/ui/base/shopBG.png");
    ASSERT_TRUE(tile.alive());
    EXPECT_LE(tile.contentBounds().bottom,
              game.findText("※Bはデータを変換することで獲得することができます").contentBounds().top);
}

/// A unit taken for B joins the earlier partners under the number that the server gave it.
TEST_F(EarlierGacha, AUnitTakenForBIsFiledAmongThePartnersUnderItsOwnNumber) {
    keepOnlyTheFirstUnit();
    openByteShop();
    const int owned = game.server().ask(aid(), "reqcode@103")["partners"].size();
    // Each offer's price stands below its name; the first unit not yet owned comes as a unit, not as data.
    std::vector<Point> prices;
    for (const std::string& text : game.texts())
        if (text.find("残り") != std::string::npos)
            prices.push_back(game.findText(text).contentBounds().center() + Point{0, 20});
    for (const Point price : prices) {
        if (game.server().ask(aid(), "reqcode@103")["partners"].size() > owned) break;
        game.press(price);
        if (game.findText("はい").alive()) game.press("はい");
        game.wait(3000);
        while (game.findText("OK").alive() || game.findText("閉じる").alive())
            game.press(game.findText("OK").alive() ? "OK" : "閉じる");
    }
    const Record partners = game.server().ask(aid(), "reqcode@103")["partners"];
    ASSERT_GT(partners.size(), owned) << "an offer brings a unit not yet owned";
    for (const Record& partner : partners.values())
        EXPECT_EQ(USER_DATA()["partners"][partner["pid"].integer64()]["no"].integer(), partner["no"].integer())
            << "partner " << partner["pid"].integer();
}

/// An exchange answered once the gacha has gone is filed all the same: the B it took, what it gave and the unit it
/// brings.
TEST_F(EarlierGacha, AnExchangeAnsweredAfterTheGachaHasGoneIsFiledAllTheSame) {
    keepOnlyTheFirstUnit();
    openByteShop();
    const std::int64_t bytes = held(10005);
    game.answerLate(4086);
    // The first offer's price, below its name.
    const std::vector<std::string> texts = game.texts();
    const auto offer =
        std::ranges::find_if(texts, [](const std::string& text) { return text.find("残り") != std::string::npos; });
    ASSERT_NE(offer, texts.end());
    game.press(game.findText(*offer).contentBounds().center() + Point{0, 20});
    game.press("はい");
    ASSERT_TRUE(leaveBeforeTheReply("old.mode_base"));
    ASSERT_LT(held(10005), bytes) << "the server took the B";
    expectHeldAsTheServer();
}

} // namespace
} // namespace torva::old

namespace torva::old {
namespace {

TEST_F(EarlierGacha, TheBackKeySkipsTheDrawsPresentationsAsTheirSkipsDo) {
    openDetail("ユニット募集");
    game.press("1回");
    game.press("はい");
    ASSERT_TRUE(game.until([&] { return game.findImage("image/ui/adv/skip.png").alive(); }));
    game.wait(300);
    game.key("back");
    game.wait(600);
    EXPECT_FALSE(game.findImage("image/ui/adv/skip.png").alive()) << "the door has gone";
    // The results come in, a new unit's with a reveal that has a skip of its own: the key never asks to quit, and
    // leads on to the results' end.
    const auto ended = [&] { return game.findText("終了").alive(); };
    for (int key = 0; key < 8 && !ended(); ++key) {
        game.key("back");
        game.wait(800);
        ASSERT_FALSE(game.shows("アプリを終了しますか？")) << "key " << key;
    }
    EXPECT_TRUE(ended()) << "the results show";
}

void pastTheLessonsLines(Game& game) {
    for (int line = 0; line < 3; ++line) {
        game.tap(Point{160, 240});
        game.settle();
    }
}

/// Opens the gacha at the lesson of the first draw, past its three lines, on the lesson's gacha.
void openTheLessonsGacha(Game& game) {
    game.open("old.mode_gacha");
    game.wait(300);
    pastTheLessonsLines(game);
    game.press("ユニット募集");
    game.wait(300);
}

/// Where the lesson's finger points; the middle of the screen when none shows.
Point fingerTip(Game& game) {
    const Node finger = game.findImage("image/ui/Search_tap_finger.png");
    return finger.alive() ? finger.localToContent({24, -28}) : screen::middle();
}

Bounds firstBanner(Game& game) {
    return game.findImage("image/document/banner/gacha_old_1.png").contentBounds();
}

class EarlierGachaTutorial : public EarlierGame {
protected:
    EarlierGachaTutorial()
        : EarlierGame({.account = Account::New, .tutorialState = 5, .earlier = true, .sandbox = true}) {}
};

TEST_F(EarlierGachaTutorial, TheFirstSingleDrawSavesTheNextStepAndTheByteShopStaysHidden) {
    game.open("old.mode_gacha");
    game.wait(300);
    EXPECT_FALSE(game.shows("Bショップ"));
    for (int line = 0; line < 3; ++line) {
        game.tap(Point{160, 240});
        game.settle();
    }
    game.press("ユニット募集");
    game.wait(300);
    (void)game.requests();
    game.press("1回");
    game.wait(200);
    game.press("はい");
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4005&tutorialState@6")));
    EXPECT_EQ(USER_DATA()["tutorialState"].integer(), 6);

    // The guide's veil leaves a hole over "終了" alone, which the button fills, where the player taps it.
    ASSERT_TRUE(game.until([&] { return game.shows("終了"); }, 60'000));
    game.wait(500);
    const Bounds hole =
        Bounds::around({screen::middle().x - 80, screen::size().height - 72 - 60}, {64 * 2.5, 64 * 0.8});
    const Bounds button = game.findImage("image/ui/button/button_r_l.png").contentBounds();
    EXPECT_TRUE(hole.contains({button.left, button.top}) && hole.contains({button.right, button.bottom}));
    EXPECT_NEAR(button.center().x, hole.center().x, 1) << "centred in the hole";
    EXPECT_GE(button.width(), hole.width() - 16) << "and filling its width";
    game.press(std::string_view("終了"));
    EXPECT_FALSE(game.shows("もう一度")) << "the tap on the button's middle fell on the veil";
}

/// The hole over the first banner reaches over the list's tabs, and the detail's over the bottom menu: both stay under
/// the veil, where the event tab led to a draw beyond a new player's gems and the menu away from the lesson. The
/// finger points into the banner.
TEST_F(EarlierGachaTutorial, WhatTheLessonsHolesShowBesideTheWayOnStaysUnderTheVeil) {
    game.open("old.mode_gacha");
    game.wait(300);
    pastTheLessonsLines(game);
    EXPECT_TRUE(firstBanner(game).contains(fingerTip(game)));
    game.press("イベントガチャ");
    game.wait(500);
    EXPECT_FALSE(game.shows("期間限定募集")) << "the event tab took the tap";

    game.tap(fingerTip(game));
    game.settle();
    ASSERT_TRUE(game.shows("SRユニット or SSRユニット 確定")) << "the finger leads to the lesson's gacha";
    for (const char* page : {"ホーム", "出撃"}) {
        game.press(std::string_view(page));
        EXPECT_EQ(game.scene(), "old.mode_gacha") << page << " took the tap";
    }
}

/// The detail's back button, which its hole shows, leads back to the list with the finger on the first banner; the
/// detail's finger stayed, over the second banner.
TEST_F(EarlierGachaTutorial, TheDetailsBackButtonLeadsBackToTheFirstBanner) {
    openTheLessonsGacha(game);
    game.pressImage("image/ui/back.png");
    ASSERT_TRUE(game.shows("コイン募集"));
    EXPECT_TRUE(firstBanner(game).contains(fingerTip(game)));
    game.tap(fingerTip(game));
    game.settle();
    EXPECT_TRUE(game.shows("SRユニット or SSRユニット 確定")) << "the finger leads to the lesson's gacha";
}

/// A shop opened short of a draw's cost during the lesson leads back to the gacha, its back button marked by the
/// lesson's finger, with no veil; past the tutorial it leads to the base, as it always has.
TEST(EarlierGachaLessonShop, AShopOpenedShortOfTheLessonsDrawLeadsBackToTheLesson) {
    const struct {
        int state;
        const char* backTo;
        bool finger;
    } cases[] = {{5, "old.mode_gacha", true}, {1000, "old.mode_base", false}};
    for (const auto& [state, backTo, finger] : cases) {
        Game game{{.account = Account::New, .tutorialState = state, .earlier = true, .sandbox = true}};
        game.open("old.mode_gacha");
        game.wait(300);
        if (state == 5) pastTheLessonsLines(game);
        game.press("ユニット募集");
        game.wait(300);
        game.press("10回");
        ASSERT_TRUE(game.shows("ジェイルが足りません"));
        game.press("購入する");
        game.wait(300);
        ASSERT_EQ(game.scene(), "old.mode_shop");
        const Bounds back = game.findImage("image/ui/back.png").contentBounds();
        EXPECT_EQ(game.findName("shopLead").alive(), finger) << backTo;
        if (finger) {
            EXPECT_FALSE(game.findName("tutoPointer").alive()) << "the shop stands under no veil";
            EXPECT_TRUE(back.contains(fingerTip(game))) << "the finger points at the back button";
        }
        game.key("back");
        game.settle();
        EXPECT_EQ(game.scene(), backTo);
        if (finger) {
            EXPECT_TRUE(game.findName("navi").alive()) << "the lesson's lines again";
        }
    }
}

/// The finger of the first single draw stands in front of the question and its dimmer, its tip on "はい".
TEST_F(EarlierGachaTutorial, TheFingerOnTheDrawQuestionStandsInFrontOfIt) {
    openTheLessonsGacha(game);
    game.press("1回");
    game.wait(300);
    const Node yes = game.findText("はい").parent();
    const Node finger = game.findImage("image/ui/Search_tap_finger.png");
    ASSERT_TRUE(yes.alive() && finger.alive());
    EXPECT_TRUE(yes.contentBounds().contains(finger.localToContent({24, -28})));
    int fingerAt = -1;
    int questionAt = -1;
    const std::vector<inspection::Visible> images = inspection::images();
    for (int index = 0; index < static_cast<int>(images.size()); ++index) {
        if (images[index].node == finger) fingerAt = index;
        if (images[index].node.parent() == yes) questionAt = index;
    }
    EXPECT_GT(fingerAt, questionAt) << "the finger is drawn behind the question's button";
    game.press("はい");
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4402")));
}

/// The lesson in a build for players, whose shop goes through the store.
class EarlierGachaLesson : public EarlierGame {
protected:
    EarlierGachaLesson() : EarlierGame({.account = Account::New, .tutorialState = 5, .earlier = true}) {}
};

/// A ten-draw during the lesson, paid with gems bought in the shop, as a new player who strays from the pointer may:
/// its results lead on through "終了" back to the gacha, where the lesson of the first single draw starts again.
TEST_F(EarlierGachaLesson, ATenDrawWithBoughtGemsLeadsBackToTheLesson) {
    const auto openLesson = [&] { openTheLessonsGacha(game); };
    openLesson();
    game.press("10回");
    ASSERT_TRUE(game.shows("ジェイルが足りません")) << "a new player's gems pay no ten-draw";
    game.press("購入する");
    ASSERT_EQ(game.scene(), "old.mode_shop");
    game.press("￥980");
    game.press("購入する");
    game.wait(1000);
    ASSERT_GE(held(gems), 450);

    openLesson();
    game.press("10回");
    game.press("はい");
    ASSERT_TRUE(game.until([&] { return game.shows("終了"); }, 60'000));
    game.wait(500);
    EXPECT_FALSE(game.findName("tutoPointer").alive()) << "the results stand under no veil";
    EXPECT_FALSE(game.findImage("image/ui/Search_tap_finger.png").alive());
    EXPECT_EQ(USER_DATA()["tutorialState"].integer(), 5) << "only the first single draw is the lesson's";
    game.press(std::string_view("終了"));
    game.wait(300);
    EXPECT_EQ(game.scene(), "old.mode_gacha");
    EXPECT_FALSE(game.shows("もう一度(10回)"));
    EXPECT_TRUE(game.findName("navi").alive()) << "the lesson's lines again";
    EXPECT_EQ(game.server().ask(aid(), "reqcode@103")["tutorialState"].integer(), 5);
    // Back on the detail of the gacha just drawn, the finger points at its single draw, not into its pictures.
    pastTheLessonsLines(game);
    EXPECT_TRUE(game.findText("1回").parent().contentBounds().contains(fingerTip(game)));
}

/// At 8 the pointer on the bottom menu's units button has a hole that reaches over the edges of 出撃 and 基地 beside
/// it, which stay under the veil: a tap there led to the stage hub or the base.
TEST(EarlierGachaGuide, TheHoleOverTheUnitsButtonLeavesItsNeighboursUnderTheVeil) {
    Game game{{.account = Account::New, .tutorialState = 8, .earlier = true}};
    game.open("old.mode_gacha");
    game.wait(300);
    const Bounds hole = Bounds::around({screen::middle().x + 63, screen::size().height - 40}, {64 * 1.2, 64 * 1.3});
    for (const double x : {hole.left + 2, hole.right - 2}) {
        game.tap(Point{x, hole.center().y});
        game.settle();
        EXPECT_EQ(game.scene(), "old.mode_gacha") << "a tap at " << x;
    }
    game.tap(fingerTip(game));
    game.settle();
    EXPECT_EQ(game.scene(), "old.mode_card");
}

TEST(EarlierGachaGuide, TheBackKeyLeadsTheGuidesLinesOnAsATapDoes) {
    const auto start = [] {
        auto game = std::make_unique<Game>(GameOptions{.account = Account::New, .tutorialState = 5, .earlier = true});
        game->open("old.mode_gacha");
        game->wait(300);
        return game;
    };
    EXPECT_TRUE(backKeyLeadsAsATapDoes(start, 3));
}

} // namespace
} // namespace torva::old
