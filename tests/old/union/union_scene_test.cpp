#include "localserver/handler.hpp"
#include "old/union/requests.hpp"
#include "platform/display.hpp"
#include "platform/inspection.hpp"
#include "tests/old/common/earlier_game.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace torva::old::unions {
namespace {

constexpr std::string_view refusedText = "使用できない文字が含まれています";

/// The veteran founds the open union "輪" through the server, as a player who has one.
[[nodiscard]] bool foundARing(Game& game) {
    return game.server().ask(game.uid(), "reqcode@4659&guild_name@輪&icon@0&check@1&comment@&style@2")["code"] ==
           Record(0);
}

/// The hub of the union "輪", which the veteran has just founded.
[[nodiscard]] bool openTheHubOfARing(Game& game) {
    if (!foundARing(game)) return false;
    game.open("old.mode_union");
    return true;
}

/// Types into the open entry, whose "決定" stands under its box.
void typeUnderTheDecide(Game& game, std::string_view text) {
    game.type(text);
    game.step();
    EXPECT_GE(game.findName("textEntryDecide").contentBounds().top,
              game.findName("textEntryField").contentBounds().bottom);
}

class UnionTypedText : public EarlierGame {};

TEST_F(UnionTypedText, TextThatCouldAddAnItemIsRefusedUnsent) {
    const UnionForm clean{.name = "鋼の牙", .icon = 3, .approval = false, .comment = "よろしく\r\nね", .style = 4};
    ASSERT_TRUE(foundingRequest(clean));
    EXPECT_EQ(foundingRequest(clean)->string(),
              "reqcode@4659&guild_name@鋼の牙&icon@3&check@0&comment@よろしく\nね&style@4");
    EXPECT_EQ(settingsRequest(clean)->string(), "reqcode@4654&icon@3&check@0&comment@よろしく\nね&style@4");
    EXPECT_EQ(searchRequest("12")->string(), "reqcode@4657&search_text@12");
    EXPECT_EQ(messageRequest("やあ\r\n")->string(), "reqcode@4692&message@やあ\n");
    EXPECT_EQ(noticeRequest("")->string(), "reqcode@4694&notice@");

    const std::string hostile = "a&check@0";
    UnionForm badName = clean;
    badName.name = hostile;
    UnionForm badComment = clean;
    badComment.comment = "x@y";
    const std::pair<const char*, std::function<std::optional<Request>()>> cases[] = {
        {"4659 name", [&] { return foundingRequest(badName); }},
        {"4659 comment", [&] { return foundingRequest(badComment); }},
        {"4654 comment", [&] { return settingsRequest(badComment); }},
        {"4657", [&] { return searchRequest(hostile); }},
        {"4692", [&] { return messageRequest(hostile); }},
        {"4694", [&] { return noticeRequest(hostile); }},
    };
    for (const auto& [name, build] : cases) {
        game.step(200); // the last toast goes
        EXPECT_FALSE(build()) << name;
        EXPECT_TRUE(game.shows(refusedText)) << name;
    }
}

struct UnionTexts {
    std::string name;
    std::string notice;
    std::string writer;
    std::string message;
};

/// A union whose texts the test chooses, as another server might send them.
std::function<void(server::Registry&)> answerWithUnion(UnionTexts texts) {
    return [texts = std::move(texts)](server::Registry& registry) {
        const server::RouteOptions earlier{.earlier = true};
        registry.handle(
            4651,
            [texts](server::Call&) -> server::Answer {
                return {
                    {"guild_info",
                     Record::map(
                         {{"gid", 7}, {"name", texts.name}, {"notice", texts.notice}, {"user_post", 1}, {"level", 1}})},
                    {"chat_update_flag", true},
                    {"chat_update_time", 5000},
                    {"maxlen", 100},
                    {"maxheight", 5}};
            },
            earlier);
        registry.handle(
            4652, [](server::Call&) -> server::Answer { return {}; }, earlier);
        registry.handle(
            4688,
            [texts](server::Call& call) -> server::Answer {
                if (call.has("difference")) return {{"guild_message_info", Record::list()}, {"batchCheck", false}};
                const Record line = Record::map({{"uid", 1},
                                                 {"name", texts.writer},
                                                 {"message", texts.message},
                                                 {"message_time", 1750000000},
                                                 {"my_message", 0}});
                return {{"guild_message_info", Record::list({line})},
                        {"chat_update_data", Record::map({{"time", 5000}, {"flag", false}})}};
            },
            earlier);
    };
}

/// A union whose texts hold the words that a search of a reply's text would take for an error.
const UnionTexts tricky{"errorInfo団", "maintenanceMode と errorInfo は言葉です", "maintenanceMode",
                        "errorInfo が出ました"};

class UnionReplies : public EarlierGame {
protected:
    UnionReplies()
        : EarlierGame(
              {.account = Account::Veteran, .earlier = true, .sandbox = true, .handlers = answerWithUnion(tricky)}) {}
};

TEST_F(UnionReplies, WordsInANoticeOrMessageLockNobodyOut) {
    game.open("old.mode_union");
    EXPECT_TRUE(game.shows("errorInfo団"));
    EXPECT_TRUE(game.shows("maintenanceMode と errorInfo は言葉です"));
    game.pressImage("image/ui/union/board.png");
    EXPECT_TRUE(game.shows("errorInfo が出ました")) << "the board opens on such a line";
    EXPECT_EQ(game.scene(), "old.mode_union");
}

/// Texts that no union of this server could hold, sent by another: control characters, direction marks and length.
class UnionTextsFromAnotherServer : public EarlierGame {
protected:
    UnionTextsFromAnotherServer()
        : EarlierGame({.account = Account::Veteran,
                       .earlier = true,
                       .sandbox = true,
                       .handlers = answerWithUnion({"\a\x1b[31m\u202E団" + endless(), "告知\u202E" + endless(),
                                                    std::string("名\0前", 5), "鐘\a" + endless()})}) {}
    static std::string endless() { return std::string(30000, 'x'); }
};

TEST_F(UnionTextsFromAnotherServer, ShowWithoutHarm) {
    game.open("old.mode_union");
    game.wait(500);
    EXPECT_EQ(game.scene(), "old.mode_union");
    game.pressImage("image/ui/union/board.png");
    game.wait(500);
    EXPECT_EQ(game.scene(), "old.mode_union");
    EXPECT_TRUE(game.shows("< ユニオンホームへ戻る"));
    game.press("< ユニオンホームへ戻る");
}

TEST_F(UnionReplies, TheBoardPollHasOneWaitOutHoweverOftenTheBoardOpens) {
    game.open("old.mode_union");
    for (int i = 0; i < 3; ++i) {
        game.pressImage("image/ui/union/board.png");
        game.press("< ユニオンホームへ戻る");
    }
    (void)game.requests();
    // Polls one after another come every 5 s; each opening of the board would otherwise have started one more.
    game.wait(12000);
    int polls = 0;
    for (const std::string& request : game.requests())
        if (request.starts_with("reqcode@4688&difference@1")) ++polls;
    EXPECT_GE(polls, 2);
    EXPECT_LE(polls, 3);
}

TEST(UnionBoard, TheBackKeyGoesBackToTheHubAsItsButtonDoes) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    ASSERT_TRUE(openTheHubOfARing(game));
    game.pressImage("image/ui/union/board.png");
    EXPECT_TRUE(backKeyCloses(game, "< ユニオンホームへ戻る"));
    EXPECT_EQ(game.scene(), "old.mode_union");
}

/// Both entries have "決定" under their box. A tap beside the message entry keeps what was typed for the post, while
/// the row goes on showing the hint; a notice that is refused leaves its entry open with what was typed.
TEST(UnionBoard, ItsEntriesHaveTheirButtonUnderTheBoxAndARefusedNoticeStaysOpen) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    ASSERT_TRUE(openTheHubOfARing(game));
    game.pressImage("image/ui/union/board.png");
    game.press("メッセージを入力");
    typeUnderTheDecide(game, "集合");
    game.press(Point{10, 470});
    EXPECT_FALSE(game.findName("textEntryField").alive());
    EXPECT_TRUE(game.shows("メッセージを入力"));
    (void)game.requests();
    game.press("送信");
    EXPECT_THAT(game.requests(), testing::Contains("reqcode@4692&message@集合"));
    game.press("< ユニオンホームへ戻る");

    game.pressImage("image/ui/union/pen.png");
    typeUnderTheDecide(game, "明日は休み");
    game.refuse(4694, "編集できません");
    game.press("決定");
    EXPECT_TRUE(game.shows("編集できません"));
    EXPECT_TRUE(game.findName("textEntryField").alive()) << "the entry stays open over a refusal";
    (void)game.requests();
    game.press("決定");
    EXPECT_THAT(game.requests(), testing::Contains("reqcode@4694&notice@明日は休み"));
    EXPECT_FALSE(game.findName("textEntryField").alive());
    EXPECT_TRUE(game.shows("明日は休み"));
}

/// On the hub the back key does what its back buttons do, the frontmost first: the management window's closes it, the
/// hub's leaves for the home, in a union and outside one; the home, which has none, asks whether to quit.
TEST(UnionHub, TheBackKeyGoesBackAsTheBackButtonsDo) {
    for (const bool member : {false, true}) {
        SCOPED_TRACE(member ? "in a union" : "outside a union");
        Game game{{.account = Account::Veteran, .earlier = true}};
        if (member) {
            ASSERT_TRUE(foundARing(game));
        }
        game.open("old.mode_union");
        if (member) {
            game.pressImage("image/ui/union/home.png");
            ASSERT_TRUE(game.shows("ユニオン情報"));
            game.key("back");
            game.settle();
            EXPECT_FALSE(game.shows("ユニオン情報"));
            EXPECT_EQ(game.scene(), "old.mode_union");
        }
        game.key("back");
        game.settle();
        EXPECT_FALSE(game.shows("アプリを終了しますか？"));
        EXPECT_EQ(game.scene(), "old.mode_home");
        // The home has no way back: there the key asks whether to quit, once it has led through the login bonus's
        // pages and closed the news that follow them.
        for (int press = 0; press < 20 && !game.shows("アプリを終了しますか？"); ++press) {
            game.key("back");
            game.settle();
        }
        EXPECT_TRUE(game.shows("アプリを終了しますか？"));
        EXPECT_FALSE(game.findName("loginBonusPage").alive());
    }
}

TEST(UnionHub, TheRankingsCrownStandsClearOfTheNoticeBoard) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    ASSERT_TRUE(openTheHubOfARing(game));
    const Bounds crown = game.findImage("image/ui/union/union_ranking.png").contentBounds();
    EXPECT_FALSE(crown.overlaps(game.findName("noticePanel").contentBounds()));
    EXPECT_LE(crown.bottom, screen::size().height);
}

/// The ranking between unions scrolls within the screen: its area reached past the bottom edge, which cut its last
/// row where no scrolling could show it.
TEST(UnionHub, TheRankingBetweenUnionsEndsWithinTheScreen) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    ASSERT_TRUE(openTheHubOfARing(game));
    game.pressImage("image/ui/union/union_ranking.png");
    game.press("ユニオン間");
    ASSERT_TRUE(game.shows("輪"));
    game.drag({160, 400}, {160, 100});
    game.step(120);
    // Scrolled to its end, the last row shows whole.
    std::vector<double> rows;
    for (const inspection::Visible& visible : inspection::images())
        if (visible.content == "image/ui/union/60.png") rows.push_back(visible.bounds.height());
    ASSERT_FALSE(rows.empty());
    EXPECT_DOUBLE_EQ(rows.back(), 84);
}

/// The union shop of a union that the veteran has just founded, with a scene of its own to leave for.
void openTheShopOfAUnionFounded(Game& game) {
    ASSERT_TRUE(foundARing(game));
    gm().add<EarlierProbe>("old.probe");
    game.open("old.mode_union");
    game.pressImage("image/ui/union/shop.png");
}

/// The shop's back button stands above the scene, and goes when the scene does: left behind, its press would close a
/// shop that is no more.
TEST(UnionShop, ItsBackButtonGoesWithTheScene) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    ASSERT_NO_FATAL_FAILURE(openTheShopOfAUnionFounded(game));
    ASSERT_TRUE(game.shows("ショップ"));
    ASSERT_TRUE(game.findImage("image/ui/back.png").alive());
    game.open("old.probe");
    EXPECT_FALSE(game.findImage("image/ui/back.png").alive());
}

/// What the shop sold is filed although its reply comes after the scene has gone.
TEST(UnionShop, APurchaseWhoseReplyComesLateIsFiledAllTheSame) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    ASSERT_NO_FATAL_FAILURE(openTheShopOfAUnionFounded(game));
    game.pressImage("image/ui/base/shopBG.png");
    game.press("購入");
    game.answerLate(4088);
    game.press("はい");
    ASSERT_TRUE(game.holdsReply());
    game.open("old.probe");
    game.settle();
    const Record server = game.server().ask(game.uid(), "reqcode@103");
    int compared = 0;
    for (const Record& item : server["bag"]["items"].values())
        if (item["no"].integer() == 10011 || item["no"].integer() == 10004) {
            EXPECT_EQ(USER_DATA()["items"][item["no"].integer()]["num"].integer64(), item["num"].integer64())
                << "item " << item["no"].text();
            ++compared;
        }
    EXPECT_GT(compared, 0);
}

class UnionJoinView : public EarlierGame {};

TEST_F(UnionJoinView, ThePanelsShowTheirLabelsLeftOfTheirEmblemsAndTheFoundingPriceInCrystals) {
    game.open("old.mode_union");
    game.settle();
    for (const auto& [label, art] :
         {std::pair{"ユニオン設立", "image/ui/union/create.png"}, {"ユニオン加入", "image/ui/union/join.png"}}) {
        const Bounds panel = game.findImage(art).contentBounds();
        // The emblem fills the picture's right third.
        EXPECT_LT(game.findText(label).contentBounds().right, panel.left + panel.width() * 0.66) << label;
    }
    EXPECT_TRUE(game.showsImage("image/document/icon/10002.png")) << "the server charges crystals";
    EXPECT_FALSE(game.showsImage("image/document/icon/10000.png")) << "the coin's picture";
}

/// The name and ID entries stand clear of their page's title, with "決定" under the line; after a tap beside one the
/// box shows what was typed, which counts, so that nobody types it a second time after it.
TEST(UnionJoinEntry, ALineEntryStandsClearOfTheTitleAndATapBesideItKeepsWhatWasTyped) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    game.open("old.mode_union");
    game.press("ユニオン設立");
    const Bounds title = game.findImage("image/ui/union/create_title.png").contentBounds();
    game.press("ユニオン名を入力");
    game.type("鋼の牙");
    game.step();
    const Bounds field = game.findName("textEntryField").contentBounds();
    const Bounds decide = game.findName("textEntryDecide").contentBounds();
    EXPECT_FALSE(field.overlaps(title));
    EXPECT_GE(decide.top, field.bottom);
    EXPECT_LE(decide.bottom, screen::size().height);
    game.press(Point{10, 470});
    EXPECT_FALSE(game.shows("ユニオン名を入力"));
    EXPECT_TRUE(game.shows("鋼の牙"));
    game.press("設立");
    (void)game.requests();
    game.press("はい");
    EXPECT_THAT(game.requests(), testing::Contains(testing::HasSubstr("guild_name@鋼の牙&")));
}

class UnionConstruction : public EarlierGame {};

TEST_F(UnionConstruction, AMilestonesRewardOpensItsItemWindow) {
    ASSERT_TRUE(openTheHubOfARing(game));
    game.pressImage("image/ui/union/union_build.png");
    game.pressImage("image/ui/union/reward1.png");
    ASSERT_TRUE(game.shows("※報酬は直接付与されます。"));
    const std::vector<std::string> before = game.texts();
    // The milestone's one reward stands in the middle of the window's row.
    game.press(Point{screen::middle().x, screen::middle().y - 10 - 15});
    game.settle();
    EXPECT_NE(game.texts(), before) << "the reward's item window";
    EXPECT_TRUE(game.shows("※報酬は直接付与されます。")) << "over the milestone's window";
}

TEST(UnionJoinEntry, AnIdTypedAndLeftBesideTheEntryIsSearchedFor) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    game.open("old.mode_union");
    game.press("ユニオン加入");
    game.press("ユニオンIDを入力");
    game.type("12");
    game.press(Point{10, 470});
    EXPECT_TRUE(game.shows("ユニオンIDを入力"));
    game.press("ユニオンIDを入力");
    game.press("決定");
    EXPECT_TRUE(game.shows("12"));
    (void)game.requests();
    game.press("ID検索");
    EXPECT_THAT(game.requests(), testing::Contains("reqcode@4657&search_text@12"));
}

} // namespace
} // namespace torva::old::unions
