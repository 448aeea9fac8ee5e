/*
 * Plays the earlier dispatch as a user does, by presses on texts, pictures and points, and checks
 * the screen and the client's USER_DATA against what the server answers when asked directly. The
 * fixture's helpers build on one another: enter() opens the scene, openFirstSlot() needs its list
 * in sight, and dispatchOne() calls both and sends off a party of one. Tests of the return then
 * skip time, give the scene two steps to notice it, and collect.
 */
#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "old/common/data/item_picture.hpp"
#include "old/common/icon.hpp"
#include "tests/old/common/earlier_game.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace torva::old::commerce {
namespace {

using testing::Contains;
using testing::MatchesRegex;

/// The earlier dispatch, opened as the stage hub opens it.
class EarlierDispatch : public EarlierGame {
protected:
    void enter() {
        game.open("mode_dispatch");
        game.wait(500);
    }
    // The same point serves two ends: on a free row it opens the picker, and on a row under way
    // the party with its cancel button.
    void openFirstSlot() {
        game.press(firstControl);
        game.settle();
    }
    /// Puts one unit into the first slot's party and sends it off.
    void dispatchOne() {
        // Needs no enter() before it. The dispatch that it leaves running in the first row takes
        // 1800 seconds, so tests skip 1801 to have it ready.
        enter();
        openFirstSlot();
        game.press(firstCandidate);
        game.settle();
        game.pressImage("image/ui/dispatch/formation_dispatch.png");
        game.settle();
    }

    /// Each partner's experience on the client as on the server, some of them raised by the return.
    void expectTheServersExperience() {
        const Record server = game.server().ask(game.uid(), "reqcode@103");
        // Counts the partners with experience above 0. Without it the comparison would also pass
        // when both sides stood at 0 and nothing had been filed.
        int gained = 0;
        for (const Record& partner : server["partners"].values()) {
            const Record mine = USER_DATA()["partners"][partner["pid"].integer64()];
            EXPECT_EQ(mine["exp"].integer64(), partner["exp"].integer64()) << "partner " << partner["pid"].text();
            EXPECT_FALSE(mine["getexp"].present()) << "what the result shows stays the result's";
            gained += mine["exp"].integer64() > 0 ? 1 : 0;
        }
        EXPECT_GT(gained, 0);
    }

    static constexpr Point firstControl{262, 103};
    /// The picker's cells, after its remove button.
    static constexpr Point firstCandidate{158, 361};
    static constexpr Point secondCandidate{218, 361};
};

TEST_F(EarlierDispatch, OpensTheEarlierSceneInPortraitAndLeadsBackToTheStageHub) {
    enter();
    EXPECT_EQ(game.scene(), "old.mode_dispatch");
    EXPECT_TRUE(game.shows("補給線の警備") && game.shows("更新まで"));
    // The rewards stand inside their rows, which keep clear of the screen's edge.
    for (const std::string& path : game.images()) {
        if (path.starts_with("image/document/icon/")) {
            EXPECT_GE(game.findImage(path).contentBounds().left, 10) << path;
        }
    }
    game.press(game.findName("back"));
    game.settle();
    EXPECT_EQ(game.scene(), "old.mode_stage");

    // The bottom menu's 出撃 leads there as well: the dispatch is none of its pages.
    enter();
    game.press(game.findName("footer_stage"));
    game.settle();
    EXPECT_EQ(game.scene(), "old.mode_stage");
}

TEST_F(EarlierDispatch, ShowsAndLeavesEachUnitWithTheFiguresOfTheUnitScreen) {
    // The unit list's rows, which the unit screen and the squads show.
    const Record rows = game.server().ask(game.uid(), "reqcode@103")["partners"];
    ASSERT_GE(rows.size(), 3);
    enter();
    openFirstSlot();
    std::vector<Record> byPower = rows.values();
    std::ranges::sort(byPower, [](const Record& a, const Record& b) {
        return a["status"]["fp"].number() > b["status"]["fp"].number();
    });
    for (std::size_t shown = 0; shown < 3; ++shown)
        EXPECT_TRUE(game.shows(byPower[shown]["status"]["fp"].text())) << "the picker's power of the unit list";
    const int frame = rarityFrame(_getMaster("roles", byPower.front()["no"]));
    EXPECT_TRUE(game.showsImage(fmt::format("image/document/icon/frame/grade_{}.png", frame)))
        << "the strongest unit's rarity, as the unit screen's rare_"
        << _getMaster("roles", byPower.front()["no"])["quality"].text();
    // Opening the picker must not write figures of its own over the client's partner records: fp
    // and grade are still those of the server.
    for (const Record& row : rows.values()) {
        const Record mine = USER_DATA()["partners"][row["pid"].integer64()];
        EXPECT_EQ(mine["status"]["fp"].number(), row["status"]["fp"].number()) << "unit " << row["pid"].text();
        EXPECT_EQ(mine["grade"].integer(), row["grade"].integer()) << "its level stays for the other screens";
    }
}

TEST_F(EarlierDispatch, TheCoinRewardShowsTheCoinsPicture) {
    enter();
    // Item numbers and picture numbers differ here: the coin is item 10001, as the collecting test
    // counts it, yet its picture is 10000.png. A picture named straight after the item would show
    // the crystal.
    EXPECT_TRUE(game.showsImage("image/document/icon/10000.png"));
    EXPECT_FALSE(game.showsImage("image/document/icon/10001.png")) << "that picture is the crystal";
}

/// An item whose row names no icon, as the supplies and the steel, shows its picture by its number all the same.
TEST_F(EarlierDispatch, EveryRewardInSightShowsItsPicture) {
    enter();
    std::vector<Record> missions = game.server().ask(game.uid(), "reqcode@4220")["common_delegation_info"].values();
    // Brings the missions into the order of the rows on the screen, so that the first two here are
    // the two in sight.
    std::ranges::sort(missions,
                      [](const Record& a, const Record& b) { return a["order"].number() < b["order"].number(); });
    ASSERT_GE(missions.size(), 2);
    int withoutIcon = 0;
    // The first two rows stand whole in sight.
    for (const Record& mission : {missions[0], missions[1]}) {
        for (const std::string_view list : {"reward_extra", "reward"}) {
            for (const Record& reward : mission[list].values()) {
                // A Record list counts from 1, so reward[1] is the entry's first field, the item's
                // number, while missions is a plain vector and counts from 0. A reward without a
                // row in items is passed over.
                const Record row = _getMaster("items", reward[1]);
                if (row.absent()) continue;
                withoutIcon += row["icon"].present() ? 0 : 1;
                const Record picture = row["icon"].present() ? row["icon"] : reward[1];
                EXPECT_TRUE(game.showsImage(itemPicture(picture)))
                    << mission["data"]["name"].text() << ": " << row["name"].text();
            }
        }
    }
    EXPECT_GT(withoutIcon, 0) << "the case of a row without an icon is seen";
}

TEST_F(EarlierDispatch, ShowsItsFirstVisitHelpOnce) {
    PAGE_TUTORIAL_FLAG().set("dispatch", false);
    enter();
    ASSERT_TRUE(game.showsImage("image/ui/tutorial/tutorialImage13.png"));
    const Bounds picture = game.findImage("image/ui/tutorial/tutorialImage13.png").contentBounds();
    EXPECT_GE(picture.left, 0) << "the picture shows whole on the portrait screen";
    EXPECT_LE(picture.right, screen::size().width);
    // Over the list, a veil that dims the whole screen, and a window's frame round the picture.
    const Group help = asGroup(game.findName("firstVisitHelp"));
    ASSERT_TRUE(help.alive());
    bool dimmed = false, framed = false;
    for (const Node child : help.children()) {
        const Bounds box = child.contentBounds();
        // A child that covers the whole screen is judged as the veil: its alpha times its fill's
        // has to come to 0.5, so an alpha of 1 with a fill of 0.5 passes. Such a child is not
        // considered as the frame, which has to be a group reaching beyond the picture on all four
        // sides.
        if (box.left <= 0 && box.top <= 0 && box.right >= screen::size().width && box.bottom >= screen::size().height)
            dimmed = dimmed || std::abs(child.alpha() * child.fill().a - 0.5) < 0.01;
        else if (asGroup(child).alive() && box.left < picture.left && box.right > picture.right &&
                 box.top < picture.top && box.bottom > picture.bottom)
            framed = true;
    }
    EXPECT_TRUE(dimmed);
    EXPECT_TRUE(framed);
    const Bounds head = game.findName("earlierHeadBar").contentBounds();
    EXPECT_GE(picture.top, head.bottom) << "the picture stands below the head bar";
    game.press(Point{160, 240});
    game.settle();
    EXPECT_FALSE(game.showsImage("image/ui/tutorial/tutorialImage13.png"));
    enter();
    EXPECT_FALSE(game.showsImage("image/ui/tutorial/tutorialImage13.png"));
}

TEST_F(EarlierDispatch, ARefusedMemberChangeIsNeitherShownNorSent) {
    enter();
    openFirstSlot();
    // Answers the next member change with this message. It holds for one request: the second
    // candidate's change further down goes through.
    game.refuse(4450, "だめ");
    game.press(firstCandidate);
    EXPECT_TRUE(game.shows("だめ"));
    game.settle();
    // The place stays empty, so the start has nobody to send.
    game.pressImage("image/ui/dispatch/formation_dispatch.png");
    EXPECT_TRUE(game.shows("キャラが編成されていません"));
    game.wait(1500);

    game.press(secondCandidate);
    game.settle();
    game.pressImage("image/ui/dispatch/formation_dispatch.png");
    // The party has six places, and -1 stands for an empty one. MatchesRegex compares the whole
    // request, so a refused first candidate who had stayed in the party would break the match.
    EXPECT_THAT(game.requests(),
                Contains(MatchesRegex("reqcode@4224&team_pid@[0-9]+,-1,-1,-1,-1,-1&index@1&percent@0")));
    EXPECT_TRUE(game.shows("派遣を開始しました"));
}

TEST_F(EarlierDispatch, CountdownsLoseTheSecondsThatPassedAndTheReturnIsCollected) {
    dispatchOne();
    EXPECT_TRUE(game.shows("完了まで"));
    game.skipTime(600);
    game.step(2);
    // 1800 - 600 leaves 1200 seconds, which is 0:20:00. The other text, cut after 0:19:5, allows
    // for up to ten seconds that ran by during the presses.
    EXPECT_TRUE(game.shows("残り 0:19:5") || game.shows("残り 0:20:00"));

    game.skipTime(1201);
    game.step(2);
    game.settle();
    // Read just before the collecting, so that the 800 are the return's alone. By then 600 + 1201
    // = 1801 seconds have been skipped, one more than the dispatch takes.
    const std::int64_t coins = held(10001);
    game.press("受け取り");
    game.settle();
    EXPECT_EQ(held(10001), coins + 800);
    EXPECT_TRUE(game.shows("報酬"));
    game.wait(2100);
    game.press(Point{160, 60});
    game.settle();
    EXPECT_FALSE(game.shows("報酬") || game.shows("受け取り"));
    EXPECT_TRUE(game.shows("更新まで"));
}

TEST_F(EarlierDispatch, AReturnWaitedOutPastTheRowsRenewalBringsTheMissionSentAndTheRowOffersAnother) {
    enter();
    // The first row offers its two missions in turn, six hours each.
    const bool supplyLine = game.shows("補給線の警備");
    const int reward = supplyLine ? 10023 : 10040;
    const std::int64_t before = held(reward);
    dispatchOne();
    // Seven hours cross at least one of the six-hour renewals, whenever the test starts.
    game.skipTime(7 * 60 * 60);
    game.step(2);
    game.settle();
    EXPECT_TRUE(game.shows(supplyLine ? "補給線の警備" : "前哨基地の偵察")) << "the row keeps the mission under way";
    game.press("受け取り");
    game.settle();
    EXPECT_EQ(held(reward), before + (supplyLine ? 1 : 2)) << "the rewards of the mission sent out";
    game.wait(2100);
    game.press(Point{160, 60});
    game.settle();
    EXPECT_TRUE(game.shows("編成")) << "a new mission on offer";
}

TEST_F(EarlierDispatch, TheReturnedPartiesExperienceIsFiledOnThePartners) {
    dispatchOne();
    game.skipTime(1801);
    game.step(2);
    game.settle();
    game.press("受け取り");
    game.settle();
    ASSERT_TRUE(game.shows("報酬"));
    expectTheServersExperience();
}

TEST_F(EarlierDispatch, AReturnAnsweredAfterTheSceneHasGoneFilesThePartiesExperienceAllTheSame) {
    dispatchOne();
    game.skipTime(1801);
    game.step(2);
    game.settle();
    // Holds back the reply to the collecting, so that the scene is already gone when it comes. The
    // filing of the experience may therefore not hang on the scene.
    game.answerLate(4226);
    game.press("受け取り");
    ASSERT_TRUE(leaveBeforeTheReply("old.mode_base"));
    expectTheServersExperience();
}

TEST_F(EarlierDispatch, ADispatchIsCalledBackAndStaysSoAfterAReload) {
    dispatchOne();
    game.wait(800);
    game.press(firstControl);
    game.settle();
    game.pressImage("image/ui/dispatch/formation_cancel.png");
    EXPECT_TRUE(game.shows("派遣を中止しました"));
    // Opens the scene anew: the cancelling has to hold on the reopened list too, not just on the
    // screen where it was pressed.
    enter();
    EXPECT_FALSE(game.shows("完了まで") || game.shows("派遣中"));
}

TEST_F(EarlierDispatch, RefusalsLeaveTheListWithAWayOut) {
    game.refuse(4220, "だめ");
    enter();
    EXPECT_TRUE(game.shows("だめ"));
    enter();
    game.refuse(4222, "混雑");
    game.press(firstControl);
    EXPECT_TRUE(game.shows("混雑"));
    game.settle();
    EXPECT_TRUE(game.shows("補給線の警備"));
    EXPECT_TRUE(game.findName("back").alive());
}

} // namespace
} // namespace torva::old::commerce
