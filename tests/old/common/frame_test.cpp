/*
 * Drives the game through its test harness across the border between the live scenes and those
 * named "old.", checking name resolution, screen size, account number, the bench, alerts and
 * start-up. Probe is registered under earlier scene names, so opening one of them leads to a real
 * portrait screen with a button to press. Tests cross over by opening an "old." scene and come
 * back by opening "blank". What a name or an account number means depends on the scene that stands
 * at that moment, so the order of the opens is part of what is tested.
 */
#include "base/disk.hpp"
#include "core/layers.hpp"
#include "old/common/bench.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/frame/frame.hpp"
#include "platform/tree/bitmap.hpp"
#include "tests/support/game.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/text.hpp"

namespace torva::old {
namespace {

// The name passed to add decides which scene this class plays, so one class can stand for two
// scenes in the same test.
class Probe : public Scene {
    void init(const Record&) override {
        // Low on the portrait screen, where the landscape has ended.
        const Button button = makeRectButton(root(), "押す").at(160, 440);
        // The handler keeps its own copy of the button handle, because the local one ends with
        // init. The new label is how a test sees that a press arrived.
        button.onPress([button] { button.setText("押した"); });
        probePost() = NOWVIEDATA().post;
    }

public:
    // The function-local static outlives the scene, so the post can be read after the open. It is
    // shared by both registered names and keeps its last value until another Probe starts.
    static Record& probePost() {
        static Record post;
        return post;
    }
};

TEST(EarlierNames, AnUnprefixedNameMeansTheEarlierSceneThenItsAliasThenTheLiveOne) {
    Game game;
    gm().add<Probe>("old.mode_probe");
    gm().add<Probe>("old.mode_card");
    // No earlier scene stands yet, so the plain name keeps its live meaning although old.mode_card
    // is already registered.
    EXPECT_EQ(gm().resolve("mode_card"), "mode_card");
    EXPECT_EQ(screen::size(), screen::landscape);

    game.open("old.mode_probe");
    EXPECT_EQ(game.scene(), "old.mode_probe");
    EXPECT_EQ(screen::size(), screen::portrait);
    EXPECT_EQ(getHeight(), 480);
    // The rows go through the order of lookup: mode_probe finds the earlier scene of its own name,
    // mode_hero gets to old.mode_card by its alias, and mode_guild has neither and stays live. A
    // name that already has the prefix comes back unchanged.
    const std::pair<std::string_view, std::string_view> table[] = {
        {"mode_probe", "old.mode_probe"}, {"mode_card", "old.mode_card"}, {"old.mode_card", "old.mode_card"},
        {"mode_guild", "mode_guild"},     {"mode_hero", "old.mode_card"},
    };
    for (const auto& [asked, opened] : table)
        EXPECT_EQ(gm().resolve(asked), opened) << asked;
    // Every other name that an earlier screen opens stays in the earlier generation: after an earlier start there is
    // no live account. The opening is the one alias without the prefix, and it has an earlier scene of its own.
    for (const auto& [name, target] : sceneAliases()) {
        EXPECT_EQ(gm().resolve(name), target) << name;
        EXPECT_TRUE(target.starts_with("old.") || target == "mode_prologue") << name << " leads to " << target;
    }

    // The alias is followed on a real open too, and the post must travel with it to the scene that
    // the alias names.
    game.open("mode_hero", Record::map({{"from", "tutorial"}}));
    EXPECT_EQ(game.scene(), "old.mode_card");
    EXPECT_EQ(Probe::probePost()["from"].text(), "tutorial");
    // A server's link never reaches the earlier generation.
    EXPECT_FALSE(gm().followLink("probe"));

    game.open("blank");
    EXPECT_EQ(screen::size(), screen::landscape);
    EXPECT_EQ(gm().resolve("mode_hero"), "mode_hero");
}

TEST(EarlierNames, EveryEffectIntoTheEarlierGenerationEndsOnAUsablePortraitScene) {
    Game game;
    gm().add<Probe>("old.mode_probe");
    for (const char* effect : {"", "left", "up", "mosaic", "sfc", "radialWipe", "iris", "slash"}) {
        SCOPED_TRACE(effect);
        // An assertion, since after a refused change the remaining checks would be about the blank
        // scene.
        ASSERT_TRUE(gm().setView("old.mode_probe", {}, effect));
        game.wait(4000);
        EXPECT_EQ(screen::size(), screen::portrait);
        // An effect that moves the camera has to bring it back, or the new scene would stand
        // displaced.
        EXPECT_EQ(layers().camera.position(), Point{});
        game.press("押す");
        EXPECT_TRUE(game.shows("押した"));
        // Returning to blank makes the next effect start from landscape again, so each round
        // crosses the border instead of replacing one portrait scene by another.
        game.open("blank");
        EXPECT_EQ(screen::size(), screen::landscape);
    }
}

// The number follows the scene that stands. With a live number of 1, the earlier scene shows 101,
// then 201 once that is adopted; blank shows 1 again, and adopting 301 there is not seen until the
// earlier scene is reopened.
TEST(EarlierAccount, EachGenerationSeesItsOwnAccountNumber) {
    Game game;
    gm().add<Probe>("old.mode_probe");
    const int live = game.uid();
    ASSERT_GT(live, 0);
    earlier().AID = live + 100;
    game.open("old.mode_probe");
    EXPECT_EQ(game.uid(), live + 100);
    adoptAccount(live + 200);
    EXPECT_EQ(game.uid(), live + 200);
    game.open("old.mode_probe");
    EXPECT_EQ(game.uid(), live + 200);

    game.open("blank");
    EXPECT_EQ(game.uid(), live);
    EXPECT_EQ(earlier().AID, live + 200);
    adoptAccount(live + 300);
    EXPECT_EQ(game.uid(), live);
    game.open("old.mode_probe");
    EXPECT_EQ(game.uid(), live + 300);
}

TEST(EarlierBench, ListsTheWindowsAndScenesAndShowsInPortrait) {
    Game game{{.sandbox = true}};
    gm().add<Probe>("old.mode_probe");
    int opened = 0;
    bench::add("見本の窓", [&](Owner) { ++opened; });
    // The same title again replaces the first entry: one press must give 10, where two kept
    // entries could give 1 or 11.
    bench::add("見本の窓", [&](Owner) { opened += 10; });
    game.open(benchScene);
    EXPECT_TRUE(game.shows("旧世代ベンチ"));
    // The limit of 20 drags ends the loop even if the entry never appears.
    for (int drags = 0; drags < 20 && !game.shows("見本の窓"); ++drags) // The list is longer than the page.
        game.drag({160, 400}, {160, 200});
    game.press("見本の窓");
    EXPECT_EQ(opened, 10);

    const disk::ScratchFolder folder;
    game.shot(folder.path() / "bench.png");
    const auto frame = detail::decodeImage(disk::read(folder.path() / "bench.png").value()).value();
    // Portrait is 480 units high, so a picture of 960 pixels has two pixels to the unit.
    EXPECT_EQ(frame.width, 640);
    EXPECT_EQ(frame.height, 960);

    for (int drags = 0; drags < 20 && !game.shows("old.mode_probe"); ++drags) // The scenes follow the windows.
        game.drag({160, 400}, {160, 200});
    game.press("old.mode_probe");
    EXPECT_EQ(game.scene(), "old.mode_probe");
    EXPECT_THAT(game.missing(), testing::IsEmpty());
}

/// On an earlier screen the back key answers a question as its declining answer does, or its only one, and asks to
/// quit only over a question that has neither.
TEST(EarlierBackKey, AnswersAQuestionByItsDecliningAnswer) {
    Game game;
    gm().add<Probe>("old.mode_probe");
    game.open("old.mode_probe");
    struct Case {
        std::vector<std::string> labels;
        int chosen; ///< 0: none, and the key asks to quit.
        bool banded = false;
    };
    // Answers are numbered from 1, which leaves 0 free for none. In a pair such as はい and いいえ the
    // second declines, giving 2; a lone OK gives 1; the three battle commands hold no declining
    // answer, giving 0.
    const Case cases[] = {
        {{"はい", "いいえ"}, 2},       {{"OK"}, 1}, {{"購入する", "キャンセル"}, 2}, {{"はい", "いいえ"}, 2, true},
        {{"攻撃", "防御", "逃走"}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.labels.front() + (test.banded ? " on a band" : ""));
        int chosen = 0;
        const auto choose = [&chosen](int selected) { chosen = selected; };
        if (test.banded)
            (void)showAlertB(gm().visit(), "質問", test.labels, choose);
        else
            showAlert(gm().visit(), "質問", test.labels, choose);
        game.wait(500);
        game.key("back");
        game.settle();
        EXPECT_EQ(chosen, test.chosen);
        EXPECT_EQ(game.shows("アプリを終了しますか？"), test.chosen == 0);
        // The quit question is declined first; the question beneath it is then still open and gets
        // its first answer below, so that the next case begins with neither on the screen.
        if (test.chosen == 0) game.press("いいえ");
        EXPECT_FALSE(game.shows("質問") && test.chosen != 0);
        if (game.shows("質問")) game.press(test.labels.front());
    }
}

// The test opens no scene itself: the earlier flag given to the driver has to be enough to reach
// the start scene, even without an account.
TEST(EarlierStart, TheDriverStartsTheEarlierGenerationInPortrait) {
    Game game{{.account = Account::None, .earlier = true, .sandbox = true}};
    game.settle();
    EXPECT_EQ(game.scene(), startScene());
    EXPECT_TRUE(gm().inEarlierGeneration());
    EXPECT_EQ(screen::size(), screen::portrait);
}

} // namespace
} // namespace torva::old
