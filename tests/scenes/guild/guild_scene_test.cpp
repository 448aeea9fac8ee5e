/*
 * Plays through the guild scenes on the screen while other members act through direct requests to
 * the same server. Tests set up a guild with found or openOwnGuild, press their way through the
 * scene, then compare the requests sent, the texts shown and the server's answers. Guilds founded
 * this way bypass the screen, so the scene learns of them when it loads. Reading game.requests()
 * empties it, which is why it is sometimes called just to discard earlier traffic.
 */
#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "core/units.hpp"
#include "localserver/player/player.hpp"
#include "platform/clipboard.hpp"
#include "platform/inspection.hpp"
#include "scenes/guild/profile/profile_window.hpp"
#include "tests/support/game.hpp"

namespace torva::guild {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::StartsWith;

// Screen position of the first cell on the donation page; it depends on that page's layout.
constexpr Point firstDonatable{63, 100};

class GuildPlay : public testing::Test {
protected:
    // The clock starts at a fixed noon, so tests that skip hours begin from the same time of day
    // on each run.
    explicit GuildPlay(bool firstVisits = false)
        : game({.account = Account::Veteran,
                .firstVisits = firstVisits,
                .time = toTimestamp({.year = 2025, .month = 6, .day = 15, .hour = 12})}) {}

    // Sends a raw request in the name of any account, past the client, and returns the server's
    // reply.
    Record ask(int uid, std::string_view request) { return game.server().ask(uid, request); }

    // Founds a guild named 白銀 with icon 1 and returns its gid. The comment goes into the request
    // unescaped, so it must not contain the separators & or @.
    std::string found(int uid, std::string_view comment = "") {
        return ask(uid, fmt::format("reqcode@1701&name@白銀&icon@1&style@1&apply@1&comment@{}", comment))["gid"].text();
    }

    void openOwnGuild(std::string_view view = "") {
        gid = found(game.uid());
        game.open("mode_guild", Record::map({{"currentView", view}}));
        (void)game.requests();
    }

    /// Adds to what the entry holds, and closes it.
    void enter(std::string_view control, std::string_view text) {
        // The control must open an entry that takes the typed text; the last press lands beside it
        // to close it.
        game.pressName(control);
        game.type(text);
        game.press(Point{282, 250});
    }

    void pressAndConfirm(std::string_view button) {
        game.press(button);
        game.press("はい");
    }

    // Starts a battle from the open raid view and taps through it, one second at a time and for at
    // most 400 seconds. It presses 確認 whenever that is shown and an empty spot otherwise. A failed
    // ASSERT leaves only this helper, so the calling test goes on.
    void fightAndReturn() {
        game.pressName("sortie");
        game.tap("出撃");
        ASSERT_TRUE(game.until([&] { return game.scene() == "mode_battle"; }));
        for (int seconds = 0; seconds < 400 && game.scene() == "mode_battle"; ++seconds) {
            game.wait(1000);
            if (game.findText("確認").alive())
                game.tap("確認");
            else
                game.tap(Point{282, 20});
        }
        game.settle();
        ASSERT_EQ(game.scene(), "mode_guild");
    }

    Game game;
    // The guild the current test works with; empty until the test sets it.
    std::string gid;
};

TEST_F(GuildPlay, AGuildIsFoundedFromItsFormAndTakesInAnApplicant) {
    game.open("mode_guild");
    game.pressImage("image/ui/guild_2.png");
    // & separates the fields of a request, so this name cannot be sent. It is also taken back: the
    // next entry adds to an empty name.
    enter("pen", "a&b");
    (void)game.requests();
    game.press("設立");
    EXPECT_THAT(game.requests(), IsEmpty());
    // Thirteen characters are typed and twelve kept, so 参 is missing from the request.
    enter("pen", "一二三四五六七八九十壱弐参");
    game.pressName("iconChange");
    game.pressImage("image/document/icon/union/uni_icon3.png");
    game.press("変更");
    game.press("自由");
    // Closes the style chooser, which covers the form's button.
    game.press(Point{20, 20});
    game.press("設立");
    EXPECT_THAT(game.requests(),
                Contains("reqcode@1701&name@一二三四五六七八九十壱弐&icon@3&style@4&apply@1&comment@"));

    const int other = game.server().makeAccount({.name = "アイ"});
    // The form does not hand out the gid, so it is asked from the server before the other account
    // can apply.
    gid = ask(game.uid(), "reqcode@1700")["guild_data"]["gid"].text();
    ask(other, "reqcode@1703&cancel@0&gid@" + gid);
    game.pressName("applyTab");
    game.press("コピー");
    EXPECT_EQ(clipboard::text(), gid);
    pressAndConfirm("許可");
    EXPECT_TRUE(game.showsImage("nodata.png"));

    game.pressName("memberTab");
    pressAndConfirm("任命");
    EXPECT_TRUE(game.shows("副管理者"));
    pressAndConfirm("追放");
    // For an expulsion the refusing button stands to the right of the confirming one.
    EXPECT_GT(game.findText("いいえ").contentBounds().left, game.findText("はい").contentBounds().left);
    game.press("いいえ");
    // The first press opens the choice, the second picks the member in it. Once the guild is
    // handed over, the player must see neither of the master's buttons.
    game.press("譲渡");
    pressAndConfirm("譲渡");
    EXPECT_FALSE(game.shows("追放") || game.shows("譲渡"));
    pressAndConfirm("脱退");
    game.pressImage("image/ui/guild_2.png");
    EXPECT_TRUE(game.shows("脱退後24時間は設立できません"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST_F(GuildPlay, AnApplicationIsRememberedAtOnceAndCanBeWithdrawn) {
    gid = found(game.server().makeAccount());
    game.open("mode_guild");
    game.pressImage("image/ui/guild_1.png");
    // Goes through the tab again on each call, so the result is built anew and shows the state
    // after the last request.
    const auto search = [&](std::string_view typed) {
        game.pressName("searchTab");
        game.press("IDを入力");
        game.type(typed);
        game.key("enter");
        game.press("検索");
    };
    search(gid);
    pressAndConfirm("申請する");
    EXPECT_TRUE(game.shows("申請しました"));
    search(gid);
    // The same guild now offers 申請中 in place of 申請する, and confirming it sends cancel@1.
    pressAndConfirm("申請中");
    EXPECT_THAT(game.requests(), Contains("reqcode@1703&gid@" + gid + "&cancel@1"));
    search("12a");
    EXPECT_TRUE(game.shows("IDが正しくありません"));
}

TEST_F(GuildPlay, TwoPlayersOfOneGuildSeeWhatTheOtherDoes) {
    const int master = game.server().makeAccount({.name = "アイ"});
    gid = found(master);
    game.open("mode_guild");
    game.pressImage("image/ui/guild_1.png");
    game.pressName("searchTab");
    game.press("IDを入力");
    game.type(gid);
    game.key("enter");
    game.press("検索");
    pressAndConfirm("申請する");

    const std::string uid = std::to_string(game.uid());
    EXPECT_TRUE(ask(master, fmt::format("reqcode@1704&gid@{}&applyUid@{}", gid, uid))["code"].is(0));
    // The acceptance happened on the server alone; pressing the tab is what makes the client
    // notice it and change to the guild's own view.
    game.pressName("listTab");
    ASSERT_TRUE(game.findName("memberTab").alive());

    ask(master, "reqcode@308&chatType@2&message@ようこそ");
    // Nothing is pressed, so the message has to arrive by the scene's own refresh within 61
    // seconds.
    game.wait(61'000);
    EXPECT_TRUE(game.shows("ようこそ"));

    ask(master, "reqcode@1712&appointUid@" + uid);
    game.pressName("memberTab");
    EXPECT_TRUE(game.shows("副管理者") && game.shows("アイ"));
    pressAndConfirm("脱退");
    EXPECT_TRUE(game.findImage("image/ui/guild_1.png").alive());
    // Asked in the master's name, to show that the departure reached the server and not just this
    // screen.
    EXPECT_EQ(ask(master, "reqcode@1706&gid@" + gid)["members"].size(), 1);
}

TEST_F(GuildPlay, AFailedLoadOrRaidRequestLeavesAWayOut) {
    // Set before the scene opens, because the load of the guild itself is what must fail.
    game.refuse(1700, "混み合っています");
    openOwnGuild();
    EXPECT_TRUE(game.shows("混み合っています"));
    game.press("戻る");
    EXPECT_EQ(game.scene(), "mode_home");

    // Takes the guild raid stages out of the master data, so the view asked for next has nothing
    // to show. The guild's menu must still be usable.
    game.server().editMaster("battle_stage", [](Record& rows) {
        for (const auto& [no, row] : rows.entries())
            if (row["kind"].is("guild_raid")) rows.erase(no);
    });
    game.open("mode_guild", Record::map({{"currentView", "guildRaid"}}));
    EXPECT_TRUE(game.shows("開催中のレイドはありません"));
    EXPECT_TRUE(game.findName("memberTab").alive());
}

TEST_F(GuildPlay, EditsThatAreRefusedOrUnsendableAreTakenBackAndALongCommentKeepsItsTail) {
    // Long enough to show whether the entry cuts a text it did not write itself.
    const std::string comment(400, 'a');
    gid = found(game.uid(), comment);
    game.open("mode_guild");
    game.refuse(1707, "だめです");
    game.pressImage("image/ui/status_formation2.png");
    game.pressImage("image/document/icon/union/uni_icon2.png");
    EXPECT_THAT(game.requests(), Contains("reqcode@1707&gid@" + gid + "&icon@2"));
    // The request went out with icon 2, and after the refusal the old icon 1 is drawn again.
    EXPECT_TRUE(game.shows("だめです") && game.showsImage("uni_icon1.png"));
    // @ separates a field's name from its value, so this edit is dropped before any request and
    // the old name returns.
    enter("pen", "@");
    EXPECT_THAT(game.requests(), IsEmpty());
    EXPECT_TRUE(game.findText("白銀").alive());

    game.pressName("memberTab");
    // Two presses bring the pen to the guild's comment; the later third one leads on to another
    // text.
    game.pressName("changeButton");
    game.pressName("changeButton");
    game.refuse(1707, "だめです");
    enter("pen", "x");
    EXPECT_TRUE(game.findText(comment).alive());
    enter("pen", "z");
    // All 400 letters must still stand before the z. The refused x must not be among them.
    EXPECT_EQ(ask(game.uid(), "reqcode@1700")["guild_data"]["comment"].text(), comment + "z");

    game.pressName("changeButton");
    enter("pen", "集合");
    EXPECT_TRUE(game.findText("集合").alive());
}

TEST_F(GuildPlay, TheMasterRaisesABuffWithThePointsThatFuelBrings) {
    gid = found(game.uid());
    // Comes after the founding, so the points it brings go to this guild, and before the scene
    // opens, so they are loaded with it.
    game.server().withPlayer(game.uid(), [](server::Player& player) { (void)player.charge(10003, 110); });
    game.open("mode_guild");
    game.pressName("guildBuff");
    game.press("レイドでのHPが0%上昇");
    pressAndConfirm("レベルアップ");
    EXPECT_FALSE(game.shows("必要コスト"));
    // One level lifts the buff from 0% to 2%. The next level costs 10, and the points left no
    // longer cover it.
    game.press("レイドでのHPが2%上昇");
    EXPECT_TRUE(game.shows("コスト不足") && game.findText("10").alive());
}

TEST_F(GuildPlay, AGuildRaidIsOpenedFoughtAndRanked) {
    openOwnGuild("guildRaid");
    game.pressName("sortie");
    pressAndConfirm("中級");
    // The chosen difficulty 中級 travels as 6002.
    EXPECT_THAT(game.requests(), Contains("reqcode@1709&gid@" + gid + "&difficult@6002"));
    fightAndReturn();
    EXPECT_TRUE(game.shows("3/4") && game.shows("1位") && game.shows("damage"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST_F(GuildPlay, ARaidAgainstAnotherGuildIsFoughtAndEndsInItsResult) {
    openOwnGuild("gvgRaid");
    fightAndReturn();
    EXPECT_TRUE(game.shows("3/4"));
    EXPECT_FALSE(game.findText("0").alive());

    // Eleven hours on, the raid is over. The view then shows the result with no remaining time,
    // and its button must not send a request.
    game.skipTime(11 * secondsPerHour);
    game.open("mode_guild", Record::map({{"currentView", "gvgRaid"}}));
    (void)game.requests();
    game.pressName("sortie");
    EXPECT_TRUE(game.shows("WIN") && !game.shows("まで"));
    EXPECT_THAT(game.requests(), IsEmpty());
}

TEST_F(GuildPlay, ADonationTakesOnlyWhatItSentAndThePageHasAWayBack) {
    openOwnGuild("gvgRaid");
    game.pressImage("image/ui/guild/donate.png");
    // A function and not a number, because the list in USER_DATA changes with each donation.
    const auto pieces = [] { return listedUnits(USER_DATA()["equips"]).size(); };
    const auto piecesBefore = pieces();
    const double coins = itemCount(10000);

    game.press(firstDonatable);
    // The piece chosen just before stays behind on its own tab. The donation sends the material
    // alone, so the coins drop by 100 and the number of pieces stays the same.
    game.press("グロー");
    game.press("投入");
    EXPECT_THAT(game.requests(), Contains("reqcode@1719&gid@" + gid + "&material@1&type@4"));
    EXPECT_EQ(itemCount(10000), coins - 100);
    EXPECT_EQ(pieces(), piecesBefore);

    game.press(firstDonatable);
    pressAndConfirm("投入");
    // This time the chosen piece is what was sent, so exactly one is gone.
    EXPECT_EQ(pieces(), piecesBefore - 1);

    game.press("料理");
    game.press(firstDonatable);
    game.pressImage("image/ui/gage_plus.png");
    pressAndConfirm("投入");
    EXPECT_EQ(USER_DATA()["dinner"][60001]["num"].integer(), 8);

    (void)game.requests();
    game.pressName("back");
    // Leaving the page loads the raid again, so what was donated can show there.
    EXPECT_THAT(game.requests(), Contains(StartsWith("reqcode@1717")));
}

TEST_F(GuildPlay, OnlyTheOwnProfileCanBeChanged) {
    const int other = game.server().makeAccount({.name = "アイ"});
    found(other);
    showUserInfo(other, 1);
    game.settle();
    EXPECT_TRUE(game.shows("アイ") && game.shows("白銀"));
    // The other player's window lacks the UID, the settings and the pen.
    EXPECT_FALSE(game.shows("UID:") || game.shows("設定") || game.findName("write").alive());
    game.pressName("back");

    int redraws = 0;
    // The callback counts how often the caller is told to redraw; over the renames and the avatar
    // choice below it must be called once in all.
    showUserInfo(game.uid(), 1, [&] { ++redraws; });
    game.settle();
    game.refuse(200, "だめです");
    enter("write", "改");
    EXPECT_EQ(USER_DATA()["name"].text(), "プレイヤー");
    // プレイヤー has five characters, and three of the four typed fit into a name of eight, so 四 is
    // dropped.
    enter("write", "改二三四");
    EXPECT_EQ(USER_DATA()["name"].text(), "プレイヤー改二三");

    game.press("ホームキャラ");
    game.press("アバター");
    game.pressImage("image/document/icon/icon_avatar_502.png");
    EXPECT_EQ(redraws, 1);
    // An avatar is stored as favorite_fairy and clears favorite_chara to 0. Client and server must
    // agree on both.
    for (const Record& user : {USER_DATA(), game.server().account(game.uid())})
        EXPECT_TRUE(user["favorite_chara"].is(0) && user["favorite_fairy"].is(502));
}

/// Eight flags are a name of eight, taken whole and squeezed into the name's column, the window's left half.
TEST_F(GuildPlay, ANameOfFlagsIsTakenAndStaysInItsColumn) {
    const std::string flags = "🇯🇵🇹🇼🇰🇷🇻🇳🇹🇭🇮🇩🇵🇭🇲🇾";
    showUserInfo(game.uid(), 1);
    game.settle();
    game.pressName("write");
    // The entry opens with プレイヤー in it, and five deletions empty it to make room for the flags.
    for (int letter = 0; letter < 5; ++letter)
        game.key("deleteBack");
    game.type(flags);
    game.press(Point{282, 250});
    // Each flag is two code points, so eight flags are sixteen. A limit counted in code points
    // would keep only four of them.
    EXPECT_EQ(USER_DATA()["name"].text(), flags);
    // Held in a variable because the iterator found below points into it.
    const std::vector<inspection::Visible> texts = inspection::texts();
    const auto shown = std::ranges::find(texts, flags, &inspection::Visible::content);
    ASSERT_NE(shown, texts.end());
    EXPECT_LT(shown->bounds.right, screen::center.x);
}

// The same fixture with the first-visit guides switched on, which the other tests keep off so that
// no guide gets in the way of their presses.
class GuildFirstVisit : public GuildPlay {
protected:
    GuildFirstVisit() : GuildPlay(true) {}
};

TEST_F(GuildFirstVisit, TheGuideEndsAfterFiveTaps) {
    openOwnGuild();
    for (int step = 1; step <= 5; ++step) {
        // Checked before each press, so the guide must still be due ahead of the fifth and be done
        // right after it. The presses must not reach anything that sends a request.
        EXPECT_TRUE(firstVisitHelpDue("union")) << step;
        game.press(Point{528, 52});
    }
    EXPECT_FALSE(firstVisitHelpDue("union"));
    EXPECT_THAT(game.requests(), IsEmpty());
}

} // namespace
} // namespace torva::guild
