#include "base/strings.hpp"
#include "platform/inspection.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "tests/playthrough/play.hpp"

#include <fmt/format.h>

namespace torva::playthrough {
namespace {

using testing::IsEmpty;

TEST(Tutorial, IsPlayedThroughFromAnEmptyFolderAndLeadsToEveryEntryOfTheMenus) {
    Game game{{.account = Account::None}};
    Player player{game};
    playThrough(game, player);
    EXPECT_THAT(disagreements(game), IsEmpty());
}

TEST(Tutorial, IsFinishedAfterARestartAtEachOfItsStates) {
    Game game{{.account = Account::None}};
    Player player{game};
    std::set<int> restartedAt;
    const auto restartAtEachNewState = [&] {
        const int state = tutorialState();
        if (state < 0 || !restartedAt.insert(state).second) return;
        game.restart();
    };
    player.everyMove(restartAtEachNewState);
    ASSERT_TRUE(player.finishTutorial()) << player.lastMoves();
    player.everyMove({});
    EXPECT_THAT(restartedAt, testing::IsSupersetOf({0, 10, 20, 30, 40, 50, 60, 70, 90, 100, 110, 120, 130, 140}));
    EXPECT_TRUE(player.reachHome()) << player.lastMoves();
    EXPECT_THAT(game.missing(), IsEmpty());
    EXPECT_THAT(disagreements(game), IsEmpty());
}

/// The head bar's buttons, which stand above every hub.
constexpr std::array headBarButtons{"HeadUI_Shop",    "HeadUI_Guild", "HeadUI_Mission",
                                    "HeadUI_Present", "HeadUI_Menu",  "HeadUI_Charge"};

// No hole of the tutorial's veil lets a head-bar button through but the one that its finger points at: the hubs'
// tall holes over a card let the head bar's shop, union and missions through, and a tap on the union did nothing; the
// home's hole over the shop let the union's edge through.
TEST(Tutorial, NoHoleLetsAHeadBarButtonThroughThatItDoesNotPointAt) {
    Game game{{.account = Account::None}};
    Player player{game};
    std::set<std::string> shownThrough;
    player.everyMove([&] {
        const std::optional<Point> tip = fingerTip(game);
        if (!game.findName("tutoPointer").alive() || !tip) return;
        const std::vector<Point> pressable = inspection::pressable();
        for (const inspection::Visible& image : inspection::images()) {
            if (std::ranges::none_of(headBarButtons, [&](const char* name) { return contains(image.content, name); }))
                continue;
            if (image.bounds.contains(*tip)) continue;
            if (std::ranges::any_of(pressable, [&](Point point) { return image.bounds.contains(point); }))
                shownThrough.insert(fmt::format("at {} in {}: {}", tutorialState(), game.scene(), image.content));
        }
    });
    ASSERT_TRUE(player.finishTutorial()) << player.lastMoves();
    EXPECT_THAT(shownThrough, IsEmpty());
}

} // namespace
} // namespace torva::playthrough
