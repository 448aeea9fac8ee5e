/*
 * Checks that the back key does to each window what its own way of closing does, and asks to quit
 * the game once nothing is left to close. Every window is opened directly by a function in a table
 * of cases and driven by one shared loop. The story's lines are compared separately, by a helper
 * that needs a fresh game from the start function it is given.
 */
#include "core/layers.hpp"
#include "core/sorting.hpp"
#include "old/common/campaign/campaign_skip.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/frame/story_progress.hpp"
#include "old/common/global_views/first_visit_help.hpp"
#include "old/common/level_up_view.hpp"
#include "old/common/sort_window.hpp"
#include "old/common/store/vip_sales.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

// This question appears when no window has taken the key, so it tells whether a press was used up
// or fell through.
constexpr std::string_view quit = "アプリを終了しますか？";

/// The windows without a "×" close on the back key as their own way of closing does, and only then does the key ask
/// to quit.
TEST_F(EarlierGame, TheBackKeyClosesAWindowAsItsOwnWayOfClosingDoes) {
    const std::string help = "image/ui/tutorial/tutorialImage10.png";
    const std::string nextHelp = "image/ui/tutorial/tutorialImage6.png";
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<bool()> shows;
        int keys = 1; ///< The presses that close it.
    };
    // The lambdas hold references to the local picture paths and to the fixture's game, so they
    // must run while this test does.
    const Case cases[] = {
        {"the VIP notice, by its 閉じる", [] { makeVipSales("VIPのお知らせ", 1); },
         [&] { return game.shows("VIPのお知らせ"); }},
        {"the help pictures, a page a key",
         [&] {
             (void)showHelpPictures(layers().now_front, {help, nextHelp});
         },
         [&] { return game.showsImage(help) || game.showsImage(nextHelp); }, 2},
        {"the level-up, as a tap once it may close",
         [] {
             makeLevelUpView(Record::map({{"bLv", 9}, {"aLv", 10}}), true);
         },
         [&] { return game.shows("装備の最大熟練Lv"); }},
        {"the rare-material guide, a line a key",
         [] {
             earlier().PLAYERSTORY = 10000;
             earlier().PLAYERFLAG.clear();
             makeLocalTutorial("materialRare3");
         },
         [&] { return game.findName("navi").alive(); }, 4},
        {"the skip's results, as a tap once the runs are in",
         [] { runSkipCamp(layers().now_front, 1, 1, [](const SkipDone&) {}); }, [&] { return game.shows("1回目"); }},
        {"the sort window, as a tap beside it",
         [] {
             (void)makeSortWindow(gm().visit(), {Record::map({{"no", 1}})}, ListKind::Partner, {});
         },
         [&] { return game.shows("実行"); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        test.open();
        game.settle();
        // The level-up cannot be closed before this time has passed. The other windows are given
        // the same wait, which does them no harm.
        game.wait(levelUpClosableMs);
        ASSERT_TRUE(test.shows());
        // The window is checked before each press. With two help pictures it must still show one
        // after the first key and be gone after the second.
        for (int key = 0; key < test.keys; ++key) {
            EXPECT_TRUE(test.shows()) << "closed before its last page";
            game.key("back");
            game.settle();
        }
        EXPECT_FALSE(test.shows());
        EXPECT_FALSE(game.shows(quit));
        game.key("back");
        game.settle();
        EXPECT_TRUE(game.shows(quit)) << "nothing left to close";
        // Answers no, so that the question does not cover the next case's window.
        game.press("いいえ");
    }
}

/// The story's lines lead on by a tap anywhere but the last, which stays for its owner to take away.
TEST(EarlierStoryLines, TheBackKeyLeadsThemOnAsATapDoes) {
    // Builds a whole new game on each call, with the scene registered before it is opened and the
    // lines made on top of it, so that each run starts from the same state.
    const auto start = [] {
        auto game = std::make_unique<Game>(GameOptions{.account = Account::Veteran, .earlier = true});
        gm().add<EarlierProbe>("old.probe");
        game->open("old.probe");
        (void)makeNaviADV("home1-2", 3);
        game->settle();
        return game;
    };
    EXPECT_TRUE(backKeyLeadsAsATapDoes(start, 2));
}

} // namespace
} // namespace torva::old
