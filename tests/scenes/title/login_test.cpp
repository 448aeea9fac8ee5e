/*
 * Plays the game from its first start to the scene after the title, against a local server whose
 * answers a test can replace, and checks the login, the name entry, the opening story and the
 * offer to resume a run. Each test sets up the server or the saved state first, then taps through
 * the screens, then compares what is shown, what was sent and what stayed saved. Reading the
 * requests also empties their list, so an exact list covers just what was sent since the last
 * reading. Waits stand before taps that a running animation or notice could otherwise meet.
 */
#include "core/settings.hpp"
#include "localserver/frame/registry.hpp"
#include "platform/inspection.hpp"
#include "platform/push.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/title/push_registration.hpp"
#include "tests/scenes/title/title_game.hpp"

namespace torva::title {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

/// Stands in for a scene that the title leads to, and keeps its post.
struct Destination : Scene {
    // Holds the caller's record by reference, so that record has to outlive the game; the tests
    // declare it before the game for this reason.
    explicit Destination(Record& post) : kept(post) {}
    // Writes the post through to the test's record, where it can still be read whatever becomes of
    // the scene.
    void init(const Record& post) override { kept = post; }

    Record& kept;
};

// Follows one device through two starts: the first makes the account and tells the story, the
// second must find the same account by the saved number and identifier.
TEST(FirstRun, LeadsFromAnEmptyFolderToTheHomeAndLaterToTheSameAccount) {
    TitleGame game{{.account = Account::None}};
    ASSERT_TRUE(game.reaches("mode_logo") && game.reaches("mode_title_message") && game.reaches("mode_title"));
    game.wait(1500);
    // The identifier is already saved before the first tap, so the same text can be looked for in
    // the requests before, during and after the login.
    const std::string device = loadSavedText("uuid_1");
    EXPECT_THAT(device, MatchesRegex("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[0-9A-F]{4}-[0-9A-F]{12}-[0-9]{10}"));
    // These five go out before the player taps: the check that names the device, then the master
    // sets.
    EXPECT_THAT(game.requests(),
                ElementsAre("reqcode@100&table@app_masters&deviceCheck@" + device, "reqcode@100&table@skills",
                            StartsWith("reqcode@100&table@rank_up_master,"),
                            StartsWith("reqcode@100&table@user_lv_master,"),
                            StartsWith("reqcode@100&table@chara_master,")));

    game.start();
    // The characters & and @ part the fields and values of a request, so they are dropped from the
    // name: ア&イ@ウ is sent and kept as アイウ.
    game.enterName("ア&イ@ウ");
    game.tap("はい");
    ASSERT_TRUE(game.until([&] { return game.shows("スキップ"); }));
    // The order matters here. The login goes out with uid -1, and the number it brings, 1, is in
    // the very next request. The tutorial moves to 10 only after the name is sent, and the story
    // is asked for after the download check.
    EXPECT_THAT(game.requests(),
                ElementsAre(MatchesRegex("reqcode@102&uid@-1&oudid@" + device +
                                         "&os@1&deviceID@.+&model@.+&name@.+&platformName@.+&platformVersion@.+"
                                         "&targetAppStore@.+&architectureInfo@.+&country@.+"),
                            MatchesRegex("reqcode@105&t@save&uid@1&deviceID@.+&model@.+&name@.+&platform@.+&version@.+"
                                         "&targetAppStore@.+&architectureInfo@.+&country@.+"),
                            "reqcode@103", StartsWith("reqcode@110&playerID@"), "reqcode@200&name@アイウ",
                            "reqcode@305&tutorialState@10", StartsWith("reqcode@101&"), "reqcode@405&scenarioNo@1"));
    game.wait(1000);
    game.press("スキップ");
    ASSERT_TRUE(game.reaches("mode_home"));
    EXPECT_THAT(game.missing(), IsEmpty());

    game.restartAtLogo();
    ASSERT_TRUE(game.reaches("mode_title"));
    game.wait(1500);
    EXPECT_TRUE(game.shows("ID：1"));
    game.start();
    EXPECT_EQ(game.scene(), "mode_home");
    EXPECT_EQ(USER_DATA()["name"].text(), "アイウ");
    const auto requests = game.requests();
    // The second login carries the number given at the first one, with the identifier unchanged.
    EXPECT_THAT(requests, Contains(StartsWith("reqcode@102&uid@1&oudid@" + device)));
    EXPECT_THAT(requests, Not(Contains(StartsWith("reqcode@110&")))) << "the server knows this push player";
}

// An identifier under the old key "uuid" is carried over to "uuid_1" as it stands, although it
// lacks the form of a newly made one.
TEST(FirstRun, KeepsTheIdentifierOfAnEarlierVersion) {
    TitleGame game{{.account = Account::None, .simulator = true, .files = {{"uuid", "OLD-1"}}}};
    ASSERT_TRUE(game.reaches("mode_title"));
    EXPECT_EQ(loadSavedText("uuid_1"), "OLD-1");
    EXPECT_THAT(loadSavedText("makeSQL"), StartsWith("INSERT INTO `loadfiles`"));
}

// Whatever goes wrong in request 102 or 103, the saved number and the current one stay as they
// were. The reply with uid 77 shows it best: its code is not a success, so 77 must not be taken
// over. A message sent by the server is shown in place of the general notice, also when it lies
// inside "__bastion".
TEST(Login, AFailureKeepsTheAccountAndLeavesTheTitleReady) {
    const struct {
        int code;
        const char* body;
        const char* notice;
    } failures[] = {
        {102, "<html>", "ログインに失敗しました"},
        {102, R"({"code":0})", "ログインに失敗しました"},
        {102, R"({"code":3,"uid":77})", "ログインに失敗しました"},
        {102, R"({"error_data":{"error_code":1,"error_msg":"混雑中"}})", "混雑中"},
        {103, "<html>", "ログインに失敗しました"},
        {103, R"({"code":1,"__bastion":{"error_data":{"error_code":1,"error_msg":"読めません"}}})", "読めません"},
    };
    TitleGame game;
    game.openTitle();
    const std::string account = savedAccount();
    for (const auto& [code, body, notice] : failures) {
        SCOPED_TRACE(body);
        // The false answer serves one request only, so nothing of it is left for the next row or
        // for the proper login after the loop.
        game.answerOnce(code, body);
        game.pressName("start");
        EXPECT_TRUE(game.shows(notice));
        game.wait(5000);
        // The title must be back at its prompt with no loading indicator, or the next row could
        // not tap to start.
        EXPECT_TRUE(game.awaitsTap());
        EXPECT_EQ(savedAccount(), account);
        EXPECT_EQ(UID(), game.uid());
    }
    game.start();
    EXPECT_EQ(game.scene(), "mode_home");
}

TEST(Login, AnErrorPageCanBeRetriedFromTheTitle) {
    TitleGame game;
    game.openTitle();
    // The fault lasts for one request, so the retry reaches the real handler and the login goes on
    // to the home without a second tap on the title.
    game.server().setFault(102, {.status = 500, .body = "Internal Server Error", .times = 1});
    game.pressName("start");
    ASSERT_TRUE(game.shows("リトライ"));
    game.wait(3000);
    game.press("リトライ");
    game.wait(3000);
    game.settle();
    EXPECT_EQ(game.scene(), "mode_home");
}

TEST(Login, ABanOrAClosedGateStopsIt) {
    TitleGame game;
    // Changes the account on the server alone; the game learns of it at its next login.
    const auto setBan = [&](int ban) {
        game.server().editAccount(game.uid(), [ban](Record& account) { account.set("ban", ban); });
    };
    setBan(1);
    game.openTitle();
    game.pressName("start");
    EXPECT_TRUE(game.shows("アクセスが制限されているアカウントです") && game.awaitsTap());

    // The ban is lifted before the gate is closed, so the second stop can come from the gate
    // alone.
    setBan(0);
    game.setAppMaster("open_android", 0);
    game.logIn();
    EXPECT_EQ(game.scene(), "mode_title");
    EXPECT_TRUE(game.shows("メンテナンス") && !loading::running());
}

// One master set fails while the others arrive. Closing the notice returns to the title, and a
// retry must ask for the failed set alone.
TEST(Login, FetchesAgainOnlyTheMasterSetThatFailed) {
    // Atomic because the handler reads it while the test changes it, and the two may run on
    // different threads. It is declared before the game, which keeps a handler that refers to it.
    std::atomic<bool> broken = false;
    // An answer without "db" counts as a failed fetch, while an empty list of skills is a valid
    // set.
    const auto sendSkills = [&](server::Call&) {
        return broken ? server::Answer{} : server::Answer{{"db", Record::map({{"skills", Record::list()}})}};
    };
    TitleGame game{{.handlers = [&](server::Registry& registry) {
        // Takes over only the requests of code 100 whose table is skills, which leaves the other
        // sets to the usual handler.
        registry.handle(100, sendSkills, {.key = "table", .value = "skills", .anonymous = true});
    }}};
    broken = true;
    game.logIn();
    EXPECT_TRUE(game.shows("データの取得に失敗しました") && !loading::running());
    game.press("閉じる");
    EXPECT_TRUE(game.awaitsTap());

    // This start fails once more, since the set is still broken. The switch is turned back only
    // afterwards, and the requests so far are read away so that the list below holds the retry
    // alone.
    game.start();
    broken = false;
    (void)game.requests();
    game.tap("リトライ");
    game.wait(500);
    EXPECT_THAT(game.requests(), ElementsAre("reqcode@100&table@skills"));
    EXPECT_TRUE(game.reaches("mode_home"));
}

// State 40 asks for the download check before it leads on, while 20 and 90 go straight to their
// scenes.
TEST(Login, GoesOnWhereTheTutorialWasLeft) {
    const struct {
        int state;
        const char* scene;
        bool downloads;
    } cases[] = {{20, "mode_shop", false}, {40, "mode_home", true}, {90, "mode_quest", false}};
    for (const auto& [state, scene, downloads] : cases) {
        Record post;
        TitleGame game{{.tutorialState = state}};
        // Replaces the real scene under the same name, so that the test ends at the way in and
        // does not run the shop, home or quest.
        gm().add(scene, [&] { return std::make_unique<Destination>(post); });
        game.logIn();
        EXPECT_EQ(game.scene(), scene);
        // Turns the matcher into a bool, so that one line checks both that the request was sent
        // and that it was not.
        EXPECT_EQ(testing::Value(game.requests(), Contains(StartsWith("reqcode@101&"))), downloads) << state;
    }
}

TEST(Login, TagsTheDeviceForPushes) {
    TitleGame game;
    game.logIn();
    push::Tags tags;
    // The tags come through a callback, so the steps below give it time to run before they are
    // compared.
    loadOneSignalAllTags([&](const push::Tags& stored) { tags = stored; });
    game.step(2);
    EXPECT_EQ(tags, (push::Tags{{"uid", std::to_string(game.uid())}, {"login", USER_DATA()["login"].text()}}));
}

// An empty name is stopped with a notice, and an unreadable answer leaves the plate in place with
// the tutorial at 0. Request 305 must not go out before the name is accepted.
TEST(NameEntry, StaysUntilTheServerAcceptsAName) {
    TitleGame game{{.tutorialState = 0}};
    game.logIn();
    game.enterName("");
    EXPECT_TRUE(game.shows("名前を入力してください"));
    game.wait(5000);
    game.answerOnce(200, "<html>");
    game.enterName("123456789");
    EXPECT_TRUE(game.showsImage(namePlate));
    EXPECT_EQ(tutorialState(), 0);
    EXPECT_THAT(game.requests(), Not(Contains(StartsWith("reqcode@305"))));

    game.wait(5000);
    // Sends the name again without typing it. Nine characters were typed and eight are kept, so
    // 123456789 becomes 12345678.
    game.pressImage(nameButton);
    EXPECT_EQ(USER_DATA()["name"].text(), "12345678");
    EXPECT_EQ(tutorialState(), 10);
}

/// Eight flags are a name of eight, taken as typed, and drawn on its plate short of the mark beside it.
TEST(NameEntry, TakesEightFlagsAndKeepsThemOnItsPlate) {
    // A flag is made of two code points, so eight flags are sixteen; a limit that counted code
    // points would stop at four.
    TitleGame game{{.tutorialState = 0}};
    game.logIn();
    const std::string flags = "🇯🇵🇹🇼🇰🇷🇻🇳🇹🇭🇮🇩🇵🇭🇲🇾";
    // Repeats the steps of enterName up to its last one, because the name has to be measured on
    // the plate before the button sends it.
    game.wait(1600);
    game.pressImage(namePlate);
    game.type(flags + "🇺🇸");
    game.key("enter");
    game.settle();
    // Both lists are kept in variables, since the iterators found below point into them.
    const std::vector<inspection::Visible> texts = inspection::texts();
    const std::vector<inspection::Visible> images = inspection::images();
    const auto shown = std::ranges::find(texts, flags, &inspection::Visible::content);
    const auto mark = std::ranges::find(images, "image/ui/login_3.png", &inspection::Visible::content);
    // These two stop the test before an end iterator is read for its bounds.
    ASSERT_NE(shown, texts.end());
    ASSERT_NE(mark, images.end());
    EXPECT_LT(shown->bounds.right, mark->bounds.left);
    game.pressImage(nameButton);
    EXPECT_EQ(USER_DATA()["name"].text(), flags);
    EXPECT_EQ(tutorialState(), 10);
}

/// The name is taken before the downloads: a first download that failed is fetched again at the next start, and the
/// opening story still comes after it, once, however the game was left in between.
TEST(Opening, IsToldAfterAFirstDownloadThatFailed) {
    TitleGame game{{.account = Account::None}};
    ASSERT_TRUE(game.startFromTheLogo());
    // The fault is given no number of times, and is lifted by hand once the error has been shown.
    game.server().setFault(server::LocalServer::downloads, {.status = 500});
    game.enterName("アイ");
    game.tap("はい");
    ASSERT_TRUE(game.until([&] { return game.shows("t2022"); }));
    game.server().clearFaults();
    game.press("ＯＫ");
    ASSERT_TRUE(game.reaches("mode_title"));

    game.restartAtLogo();
    ASSERT_TRUE(game.startFromTheLogo());
    // No name is entered at this second start: the answer goes to the download, which shows that
    // the name was kept.
    game.tap("はい");
    ASSERT_TRUE(game.until([&] { return game.shows("スキップ"); })) << "the story follows the download";
    EXPECT_THAT(game.requests(), Contains("reqcode@405&scenarioNo@1"));
    game.wait(1000);
    game.press("スキップ");
    ASSERT_TRUE(game.reaches("mode_home"));

    game.restartAtLogo();
    ASSERT_TRUE(game.startFromTheLogo());
    EXPECT_EQ(game.scene(), "mode_home") << "a story told is not told again";
    EXPECT_THAT(game.requests(), Not(Contains("reqcode@405&scenarioNo@1")));
}

// A refusal and an empty list of scenes both lead on to the home, so a missing story cannot hold
// the player up.
TEST(Opening, IsPassedOverWhenThereIsNone) {
    for (const char* body : {R"({"code":1})", R"({"code":0,"scenario_data":[]})"}) {
        TitleGame game{{.tutorialState = 0}};
        game.answerOnce(405, body);
        game.logIn();
        game.enterName("アイ");
        EXPECT_TRUE(game.reaches("mode_home")) << body;
    }
}

TEST(Resume, IsOfferedUntilTheRunIsTakenUpOrGivenUp) {
    Record post;
    TitleGame game;
    gm().add("mode_map", [&] { return std::make_unique<Destination>(post); });
    // Takes the account's real data and adds an unfinished run, so that the rest of the reply
    // stays valid. Each login below then meets the offer.
    Record user = game.server().ask(game.uid(), "reqcode@103");
    user.set("stage", Record::map({{"area_count", 2}, {"team_no", 1}, {"chapter", 3}, {"stage", 4}, {"difficult", 2}}));
    game.server().setFault(103, {.body = user.json()});

    game.logIn();
    game.press("はい");
    EXPECT_EQ(game.scene(), "mode_map");
    // The numbers pass on under the names the map expects, and area_count is not among them.
    EXPECT_EQ(post.json(), R"({"teamNo":1,"chapterNo":3,"stageNo":4,"difficult":2})");

    game.logIn();
    // Giving up is refused first, so the question must stay open; it closes once the server
    // accepts.
    game.refuse(501, "撤退できません");
    game.press("いいえ");
    EXPECT_TRUE(game.shows("撤退できません") && game.shows("再開しますか"));
    game.answerOnce(501, R"({"code":0,"get_items":[]})");
    game.press("いいえ");
    EXPECT_EQ(game.scene(), "mode_home");
}

} // namespace
} // namespace torva::title
