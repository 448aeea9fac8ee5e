#include "core/download_ledger.hpp"
#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "core/saved_files.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/home/title/title_view.hpp"
#include "platform/files.hpp"
#include "platform/keyboard.hpp"
#include "scenes/menu/requests.hpp"
#include "scenes/title/requests.hpp"
#include "tests/support/game.hpp"

namespace torva::old::home {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::MatchesRegex;
using testing::Not;
using testing::StartsWith;

/// The earlier generation played from its logo.
class EarlierTitle : public Game {
public:
    using Game::Game;

    [[nodiscard]] bool reaches(std::string_view name) {
        return until([&] { return scene() == name; });
    }

    void openTitle() {
        open("old.mode_title");
        wait(1500);
    }

    /// From the logo's prompt to the home, a second into it.
    [[nodiscard]] bool startToHome() {
        openTitle();
        pressName("start");
        if (!reaches("old.mode_home")) return false;
        wait(1000);
        return true;
    }

    [[nodiscard]] bool awaitsTap() const {
        return scene() == "old.mode_title" && showsImage("image/ui/title/TAPtoStart.png") && !loading::running();
    }
};

/// Each generation keeps its own account number: after an earlier login the live title shows the live account's.
TEST(EarlierRoad, AnEarlierLoginLeavesTheLiveTitleItsOwnNumber) {
    EarlierTitle game{{.account = Account::Veteran, .earlier = true}};
    const std::string live = loadSavedText("uid_1");
    ASSERT_GT(std::stoll(live), 0);
    game.openTitle();
    game.pressName("start");
    ASSERT_TRUE(game.until([&] { return game.scene() != "old.mode_title"; }));
    const std::string earlier = loadSavedText("earlier_uid_1");
    ASSERT_GT(std::stoll(earlier), 0);
    ASSERT_NE(earlier, live);
    game.settle();
    gm().setLiveView("mode_title");
    game.settle();
    EXPECT_TRUE(game.shows("ID：" + live));
    EXPECT_FALSE(game.shows("ID：" + earlier));
    EXPECT_EQ(loadSavedText("uid_1"), live);
}

/// Each title's start-over and data transfer file what they change whenever their replies come: one that comes when the
/// other generation shows writes the number of the generation that asked, and leaves the other's.
TEST(EarlierRoad, AnAccountReplyThatComesUnderTheOtherGenerationWritesTheNumberOfTheOneThatAsked) {
    const auto openTitle = [](EarlierTitle& game, bool earlier) {
        if (earlier) return game.openTitle();
        gm().setLiveView("mode_title");
        game.settle();
    };
    for (const bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "earlier" : "live");
        EarlierTitle game{{.account = Account::Veteran, .earlier = true}};
        const char* asking = earlier ? "earlier_uid_1" : "uid_1";
        const char* other = earlier ? "uid_1" : "earlier_uid_1";
        const std::string otherNumber = loadSavedText(other);
        const int arriving = game.server().makeAccount({.device = "OLD", .earlier = earlier});
        game.server().ask(arriving, "reqcode@107&type@setpass&pass@right1");
        const std::string code = game.server().ask(arriving, "reqcode@107&type@check")["inheritingCode"].text();
        // The start-over first: the transfer needs no account.
        for (const bool transfer : {false, true}) {
            openTitle(game, earlier);
            game.answerLate(transfer ? 108 : 9000);
            if (transfer)
                menu::redeemTransfer(gm().visit(), code, "right1", {});
            else
                title::deleteAccount(gm().visit(), {});
            game.step(2);
            openTitle(game, !earlier);
            game.settle();
            EXPECT_EQ(loadSavedText(asking), transfer ? std::to_string(arriving) : "-1") << transfer;
            EXPECT_EQ(loadSavedText(other), otherNumber) << transfer;
        }
    }
}

/// A start of the game again at any moment of either title's login leaves the device, both account numbers and the
/// account that the earlier title logs in as they were.
TEST(EarlierRoad, AStartAgainDuringEitherLoginKeepsBothAccounts) {
    EarlierTitle game{{.account = Account::Veteran, .earlier = true}};
    const int aid = game.uid();
    const auto saved = [] {
        return std::vector{loadSavedText("uuid_1"), loadSavedText("uid_1"), loadSavedText("earlier_uid_1")};
    };
    const std::vector<std::string> before = saved();
    const auto startAgainHome = [&] {
        game.restartAtLogo();
        ASSERT_TRUE(game.reaches("old.mode_title"));
        game.wait(1500);
        game.pressName("start");
        ASSERT_TRUE(game.until([&] { return game.scene() == "old.mode_home"; }, 60'000));
        game.settle();
    };
    for (const int frames : {0, 3, 20}) {
        for (const bool earlier : {true, false}) {
            SCOPED_TRACE(fmt::format("{} login cut after {} frames", earlier ? "earlier" : "live", frames));
            startAgainHome();
            if (!earlier) {
                gm().setLiveView("mode_title");
                game.settle();
            } else {
                game.openTitle();
            }
            game.wait(1500);
            game.pressName("start");
            game.step(frames);
            startAgainHome();
            EXPECT_EQ(game.uid(), aid);
            EXPECT_EQ(saved(), before);
        }
    }
}

TEST(EarlierRoad, LeadsFromAnEmptyFolderThroughTheLoginToANewEarlierAccount) {
    EarlierTitle game{{.account = Account::None, .earlier = true}};
    ASSERT_TRUE(game.reaches("old.mode_logo") && game.reaches("old.mode_title_message"));
    game.wait(500);
    EXPECT_TRUE(game.shows("保護者に許可をもらうか") && game.shows("おうちのひとにがめんをみせてください。"));
    ASSERT_TRUE(game.reaches("old.mode_title"));
    game.wait(1500);
    EXPECT_TRUE(game.shows("ID："));
    EXPECT_THAT(game.requests(), IsSupersetOf({"reqcode@100&table@skills", "reqcode@100&table@buffs",
                                               "reqcode@100&table@user_lvs,roles,role_resources,role_infos",
                                               "reqcode@100&table@monsters,equips,items"}));

    game.pressName("start");
    ASSERT_TRUE(game.reaches("old.mode_prologue")) << "a new earlier account starts with the opening and the name";
    const auto requests = game.requests();
    EXPECT_THAT(requests, Contains(MatchesRegex("reqcode@2000&uid@-1&oudid@.+&os@1")));
    EXPECT_THAT(requests, Contains(StartsWith("reqcode@2011&t@save&uid@")));
    const std::string saved = loadSavedText("earlier_uid_1");
    const auto script = [&](std::string_view operation) {
        return "localdbgetfunc.php t@" + std::string(operation) + "&mid@" + saved;
    };
    EXPECT_THAT(requests,
                IsSupersetOf({script("getMasters"), script("getItems"), script("getHeros"), script("getEquips")}));
    EXPECT_GT(std::stoll(saved), 0);
    EXPECT_EQ(earlier().AID, std::stoll(saved));
    EXPECT_EQ(USER_DATA()["nonLoginHoutiMin"].number(), 0) << "a first login has been away for no time";
    EXPECT_THAT(game.server().unknownRequests(), testing::IsEmpty());

    game.wait(500);
    game.tap(Point{160, 240});
    game.tap(Point{160, 220});
    game.type("アオバ&mid@1");
    game.key("enter"); // as the name's "決定" does
    game.settle();
    game.press(std::string_view("はい")); // the tutorial's files
    ASSERT_TRUE(game.reaches("old.mode_home")) << "the earlier tutorial goes on at the home";
    const std::vector<Node> cover = layers().fade.children();
    ASSERT_FALSE(cover.empty());
    EXPECT_TRUE(cover.front().fill() == black) << "the way in fades through black, not through the logo's white";
    EXPECT_THAT(game.requests(), IsSupersetOf({"reqcode@4003&name@アオバmid1", "reqcode@4005&tutorialState@1"}));
    EXPECT_EQ(game.server().account(game.uid())["tutorialState"].integer(), 1);
    game.wait(2000);
    EXPECT_FALSE(naviText("home1-2_1").empty());
    EXPECT_TRUE(game.shows(naviText("home1-2_1"))) << "the home's first tutorial line";
}

/// The name's field hides once the name is taken; pressing "決定" leaves it no hold on the keys under the question
/// that follows.
TEST(EarlierRoad, TheNameTakenByItsButtonLeavesNoFieldTyping) {
    EarlierTitle game{{.account = Account::None, .earlier = true}};
    ASSERT_TRUE(game.reaches("old.mode_title"));
    game.wait(1500);
    game.pressName("start");
    ASSERT_TRUE(game.reaches("old.mode_prologue"));
    game.wait(500);
    game.tap(Point{160, 240});
    game.tap(Point{160, 220});
    ASSERT_TRUE(keyboard::typing()) << "the name's field has the keys";
    game.type("アオバ");
    game.press(std::string_view("決定"));
    ASSERT_TRUE(game.shows("はい")) << "the download's question";
    EXPECT_FALSE(keyboard::typing()) << "the hidden field still takes typing";
}

/// The opening's lines fade in one after another: a tap while they come shows them whole, and only a tap on the
/// whole text leads on to the name.
TEST(EarlierRoad, ATapShowsTheOpeningWholeBeforeItLeadsToTheName) {
    constexpr std::string_view firstLine = "大戦から百年。", lastLine = "そして今日、新しい司令官が着任する――";
    for (const auto& [waited, tapsToTheName] : {std::pair{500, 2}, std::pair{5000, 1}}) {
        EarlierTitle game{{.account = Account::None, .earlier = true}};
        ASSERT_TRUE(game.reaches("old.mode_title"));
        game.wait(1500);
        game.pressName("start");
        ASSERT_TRUE(game.reaches("old.mode_prologue"));
        game.wait(waited);
        for (int tap = 1; tap < tapsToTheName; ++tap) {
            game.tap(Point{160, 240});
            game.step(2);
            EXPECT_TRUE(game.shows(firstLine) && game.shows(lastLine)) << "the lines whole, after " << waited << " ms";
            EXPECT_FALSE(game.shows("ユーザーネームを入力して下さい"));
            EXPECT_FALSE(keyboard::typing());
        }
        game.tap(Point{160, 240});
        game.step(2);
        EXPECT_TRUE(game.shows("ユーザーネームを入力して下さい")) << "after " << waited << " ms";
        EXPECT_FALSE(game.shows(lastLine));
        EXPECT_TRUE(keyboard::typing());
    }
}

TEST(EarlierRoad, LeadsAVeteranFromTheLoginToTheEarlierHome) {
    EarlierTitle game{{.account = Account::Veteran, .earlier = true}};
    ASSERT_TRUE(game.startToHome());
    EXPECT_THAT(game.requests(), Contains("reqcode@5000"));
}

/// A tutorial state that the title sends home brings the tutorial's group alone, and that group holds what the rest of
/// the tutorial shows, also where a live manifest makes the file: the guided fights' effects, the guide's portrait, the
/// commander's figure, the squad's voices and the drops.
TEST(EarlierRoad, ATutorialStateSentHomeBringsTheTutorialsGroupWithTheEarlierArt) {
    EarlierTitle game{{.account = Account::New, .tutorialState = 13, .earlier = true}};
    // The live login before it brought every download: the device starts again without them.
    for (const char* folder : {"image/document", "sound/document"})
        files::remove(folder, Folder::Documents);
    DownloadLedger::reset();
    game.openTitle();
    game.pressName("start");
    ASSERT_TRUE(game.until([&] { return game.shows("はい"); })) << "the download's question";
    game.wait(1000);
    game.press("はい");
    ASSERT_TRUE(game.reaches("old.mode_home"));
    const auto requests = game.requests();
    EXPECT_THAT(requests, Contains(StartsWith("reqcode@101&conditions@9=")));
    EXPECT_THAT(requests, Not(Contains(HasSubstr("conditions@1="))));
    std::vector<std::string> shown{"image/document/chara/chr_101.png", "image/document/live2d/000/standby/000.png",
                                   "sound/document/voice/022/022_Teaming.wav", "image/document/icon/10030.png",
                                   "image/document/live2d/016/standby/000.png"};
    for (const Record& skill : _getMaster("skills").values())
        for (const Record& effect : skill["effect_name"].values())
            shown.push_back(fmt::format("image/document/battleEffect/{}/000.png", effect.text()));
    for (const std::string& file : shown)
        EXPECT_TRUE(files::exists(file, Folder::Documents)) << file;
}

TEST(EarlierRoad, AResumeAfterALongTimeAwayLeadsBackWithoutTheHomesBars) {
    EarlierTitle game{{.account = Account::Veteran, .earlier = true}};
    ASSERT_TRUE(game.startToHome());
    ASSERT_TRUE(game.shows("ホーム")) << "the bottom menu";
    game.system(SystemEvent::Suspend);
    game.skipTime(7200);
    game.system(SystemEvent::Resume);
    ASSERT_TRUE(game.reaches("old.mode_title_message"));
    EXPECT_FALSE(game.shows("ホーム")) << "the bottom menu stands over the notice";
    EXPECT_FALSE(headBar().headerGroup.alive()) << "and the head bar";
}

TEST(EarlierTitleView, CallsWithADownloadedVoiceAndACostumeWithItsUnits) {
    EarlierTitle game{{.account = Account::Veteran, .earlier = true}};
    const struct {
        std::vector<std::string> speakers;
        std::string voice;
    } cases[] = {{{}, "voice/001_TITLE.wav"},
                 {{"016"}, "sound/document/voice/016/016_TITLE.wav"},
                 {{"1016"}, "sound/document/voice/016/016_TITLE.wav"},
                 {{"999"}, "sound/document/voice/999/999_TITLE.wav"},
                 {{"0999"}, "sound/document/voice/0999/0999_TITLE.wav"},
                 {{"mob"}, "sound/document/voice/mob/mob_TITLE.wav"}};
    for (const auto& [speakers, voice] : cases)
        EXPECT_EQ(titleCallVoice(speakers), voice);
}

TEST(EarlierTitleView, ATapDuringTheEntranceEndsItAtOnceAndTheNextOneStarts) {
    EarlierTitle game{{.account = Account::Veteran, .earlier = true}};
    game.open("old.mode_title");
    ASSERT_LT(game.findImage("image/ui/title/live2d/1/001.png").alpha(), 0.5) << "the entrance still runs";
    (void)game.requests();

    game.pressName("start");
    for (int figure = 1; figure <= 3; ++figure)
        EXPECT_EQ(game.findImage("image/ui/title/live2d/" + std::to_string(figure) + "/001.png").alpha(), 1) << figure;
    EXPECT_GT(game.findImage("image/logo.png").alpha(), 0.8);
    EXPECT_GT(game.findImage("image/ui/title/TAPtoStart.png").alpha(), 0.5);
    EXPECT_THAT(game.requests(), Not(Contains(StartsWith("reqcode@2000")))) << "the tap that ends the entrance";

    game.pressName("start");
    EXPECT_THAT(game.requests(), Contains(StartsWith("reqcode@2000")));
    EXPECT_TRUE(game.reaches("old.mode_home"));
}

TEST(EarlierTitleView, LeavesTheFiguresUncoveredByThePromptAndTheLogo) {
    EarlierTitle game{{.account = Account::Veteran, .earlier = true}};
    game.openTitle();
    game.wait(6000); // the figures have risen and sway; the prompt and the logo are in
    const Bounds prompt = game.findImage("image/ui/title/TAPtoStart.png").contentBounds();
    const Bounds logo = game.findImage("image/logo.png").contentBounds();
    for (int figure = 1; figure <= 3; ++figure) {
        SCOPED_TRACE(figure);
        const std::string path = "image/ui/title/live2d/" + std::to_string(figure) + "/001.png";
        // The lowest point of the sway, with its feet nearest the prompt.
        for (int i = 0; i < 8; ++i, game.wait(400)) {
            const Bounds art = game.findImage(path).contentBounds();
            EXPECT_LT(art.bottom, prompt.top);
            EXPECT_LT(art.bottom, logo.top);
            EXPECT_GE(art.left, 0);
            EXPECT_LE(art.right, 320);
        }
    }
}

/// The ground's shade is painted dark along its top and clear at its foot: that dark edge stands nowhere inside the
/// screen, where it would cross the figures as a band, at any point of the shade's slow motion.
TEST(EarlierTitleView, TheShadeOverTheGroundHasNoEdgeOnTheScreen) {
    EarlierTitle game{{.account = Account::Veteran, .earlier = true}};
    game.openTitle();
    for (int moment = 0; moment < 8; ++moment, game.wait(400)) {
        const Node shade = game.findImage("image/ui/title/Front.png");
        ASSERT_TRUE(shade.alive());
        const Bounds box = shade.contentBounds();
        const double darkEdge = shade.yScale() > 0 ? box.top : box.bottom;
        EXPECT_TRUE(darkEdge <= 0 || darkEdge >= screen::size().height) << "the dark edge at " << darkEdge;
        EXPECT_LE(box.left, 0);
        EXPECT_GE(box.right, screen::size().width);
    }
}

TEST(EarlierLogin, AFailureLeavesTheAccountAndTheTitleReady) {
    const struct {
        const char* body;
        const char* notice;
    } failures[] = {
        {"<html>", "ログインに失敗しました"},
        {R"({"code":0,"nonLoginHoutiMin":5})", "ログインに失敗しました"}, // no account number
        {R"({"uid":0})", "ログインに失敗しました"},
        {R"({"uid":77,"error_data":{"error_code":1,"error_msg":"混雑中"}})", "混雑中"},
    };
    EarlierTitle game{{.account = Account::Veteran, .earlier = true}};
    game.openTitle();
    const std::string saved = loadSavedText("earlier_uid_1");
    const auto uid = UID();
    for (const auto& [body, notice] : failures) {
        SCOPED_TRACE(body);
        game.server().setFault(2000, {.body = body, .times = 1});
        game.pressName("start");
        EXPECT_TRUE(game.shows(notice));
        game.wait(5000);
        EXPECT_TRUE(game.awaitsTap());
        EXPECT_EQ(loadSavedText("earlier_uid_1"), saved);
        EXPECT_EQ(UID(), uid);
    }
}

/// With the saved device identifier damaged the server cannot know the device: the title says so and offers a new
/// start or the transfer, as the live one does, in place of the server's words that blame another device. One with a
/// space at its end, which the header that names the device drops, is refused too where it holds no account yet.
TEST(EarlierLogin, ADamagedIdentifierOffersANewStartOrTheTransfer) {
    const struct {
        std::string_view kind;
        bool numbered;
    } cases[] = {{"truncated", true}, {"garbled", true}, {"emptied", true}, {"padded", true}, {"padded", false}};
    for (const auto& [kind, numbered] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", kind, numbered ? "with its number" : "without a number"));
        EarlierTitle game{{.account = Account::Veteran, .earlier = true}};
        const std::string former = loadSavedText("earlier_uid_1");
        ASSERT_GT(std::stoll(former), 0);
        const std::string identifier = loadSavedText("uuid_1");
        dataSaveSys("uuid_1", kind == "truncated" ? identifier.substr(0, 20)
                              : kind == "garbled" ? "\xff\xfe\x01" + identifier.substr(3)
                              : kind == "padded"  ? identifier + " "
                                                  : "");
        if (!numbered) dataSaveSys("earlier_uid_1", "-1");
        game.openTitle();
        game.pressName("start");
        game.settle();
        EXPECT_TRUE(game.shows("アカウント情報が壊れている"));
        EXPECT_FALSE(game.shows("別の端末に引き継がれました"));
        EXPECT_TRUE(game.shows("引き継ぐ"));

        game.press("新しく始める");
        game.press("はい");
        game.settle();
        EXPECT_THAT(loadSavedText("uuid_1"), MatchesRegex("[0-9A-F-]{36}-[0-9]{10}"));
        EXPECT_THAT(loadSavedText("earlier_uid_1"), Not(AnyOf(former, "-1")));
        EXPECT_EQ(std::to_string(UID().value_or(-1)), loadSavedText("earlier_uid_1"));
        EXPECT_FALSE(game.shows("アカウント情報が壊れている"));
    }
}

/// A saved number of another device's earlier account leads to the device's own.
TEST(EarlierLogin, ANumberOfAnotherDevicesAccountLeadsToTheDevicesOwn) {
    EarlierTitle game{{.account = Account::Veteran, .earlier = true}};
    const std::string own = loadSavedText("earlier_uid_1");
    const int other = game.server().makeAccount({.device = "OTHER", .earlier = true});
    dataSaveSys("earlier_uid_1", std::to_string(other));
    ASSERT_TRUE(game.startToHome());
    EXPECT_EQ(loadSavedText("earlier_uid_1"), own);
    EXPECT_EQ(std::to_string(UID().value_or(-1)), own);
}

TEST(EarlierLogin, ABannedAccountCanTryAgain) {
    EarlierTitle game{{.account = Account::Veteran, .earlier = true}};
    game.server().editAccount(game.uid(), [](Record& account) { account.set("ban", 1); });
    game.openTitle();
    game.pressName("start");
    EXPECT_TRUE(game.shows("アクセスが制限されているアカウントです") && game.awaitsTap());
    (void)game.requests();
    game.pressName("start");
    EXPECT_THAT(game.requests(), Contains(StartsWith("reqcode@2000&")));
}

TEST(EarlierMaintenance, ShowsTheMessageWhenThereIsOneAndLeadsToTheLogo) {
    EarlierTitle game{{.account = Account::Veteran, .earlier = true}};
    APPMASTERS().set("mainteMessage", "本日15時まで");
    // Reached from a scene's gate, as from the home's, whose bars would stand over its way out.
    makeHeadBar();
    makeBottomMenu("home");
    game.open("old.mode_maintenance");
    EXPECT_TRUE(game.shows("メンテナンス中です") && game.shows("本日15時まで"));
    EXPECT_FALSE(game.shows("ホーム")) << "the bottom menu has gone";
    game.press("タイトル");
    EXPECT_TRUE(game.reaches("old.mode_logo"));
}

} // namespace
} // namespace torva::old::home
