// A new player who wanders first, tapping at random among what can be pressed, and only then follows the tutorial's
// finger, finishes the tutorial from wherever the wandering left it: where a lesson waits in another scene, the screen
// that the player stands on points the way back. RANDOM_SEED=7 plays another seed in place of the test's,
// WANDERING_TAPS a longer or shorter wander and FOLLOWING_TAPS another cap on the taps after it; WANDERING_TRACE=1
// prints every tap.

#include "base/strings.hpp"
#include "platform/inspection.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "tests/playthrough/player.hpp"
#include "tests/playthrough/wanderer.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <variant>

namespace torva::playthrough {
namespace {

using testing::IsEmpty;

/// The seeds that CI plays, each a test of its own. Their wandering leaves them in the town, at the equipment's lesson
/// and at the team's: once 1,010 and 1,304 taps at the finger from the end of the tutorial, when only the shop pointed
/// the way back.
constexpr std::array ciSeeds{23, 44};
/// Fewer wandering taps than the earlier game's, since taps at random finish the whole tutorial within some 1,200; of
/// 64 seeds, none needed more than 300 taps at the finger after them.
constexpr WanderingTaps taps{.wandering = 600, .following = 500};

class WanderingTutorial : public testing::TestWithParam<int> {};

TEST_P(WanderingTutorial, IsFinishedOnceThePlayerFollowsTheFinger) {
    wanderThenFollow({.account = Account::None}, GetParam(), taps);
}

/// A control by its text, or a place.
using Press = std::variant<std::string_view, Point>;

/// How a player strays while the lesson waits in the team scene: a scene, then presses in it.
struct Stray {
    std::string_view where;
    std::string_view scene;
    std::vector<Press> presses;
};

/// Taps where the finger points, and through the lines of a lesson, until the lesson is over; gives the taps, or
/// nothing when a screen on the way has no finger.
std::optional<int> followTheFinger(Game& game, int state, std::vector<std::string>& seen) {
    for (int taps = 0; taps < 40; ++taps) {
        game.settle();
        if (tutorialState() != state) return taps;
        seen.push_back(fmt::format("{}: {}", game.scene(), fmt::join(game.texts(), " | ")));
        if (const std::optional<Point> tip = fingerTip(game))
            game.tap(*tip);
        else if (game.findName("guide").alive())
            game.tap(screen::middle());
        else
            return std::nullopt;
    }
    return std::nullopt;
}

/// The screens into which a player strays while the equipment lesson waits in the team scene: the town, its dispatch
/// office (a mission's squad rows, the unit picker over them, its sort window), the exploration and the quests.
std::vector<Stray> straysFromTheEquipmentLesson(std::string_view language = "jp") {
    const bool chinese = language == "tw";
    const Point firstMission{410, 40};
    const Point firstSlot{82, 64};
    const std::string_view sortKey = chinese ? "戰鬥力" : "戦闘力";
    const std::string_view firstArea = chinese ? "風鳴草原" : "風鳴りの草原";
    return {
        {"the town", "mode_town", {}},
        {"the dispatch office", "mode_town", {"派遣"}},
        {"a mission's squad rows", "mode_town", {"派遣", firstMission}},
        {"the unit picker", "mode_town", {"派遣", firstMission, firstSlot}},
        {"the unit picker's sort window", "mode_town", {"派遣", firstMission, firstSlot, sortKey}},
        {"the exploration", "mode_search", {}},
        {"an area of the exploration", "mode_search", {firstArea}},
        {"the quests", "mode_quest", {}},
    };
}

/// A new player at the equipment lesson who has strayed that way.
void strayInto(Game& game, const Stray& stray) {
    game.open(stray.scene);
    for (const Press& press : stray.presses)
        std::visit([&](const auto& target) { game.press(target); }, press);
}

// A player who strays, while the equipment lesson waits in the team scene, into the town, its dispatch office (a
// mission's squad rows, the unit picker over them, its sort window), the exploration or the quests finds a finger on
// every screen of the way back, and so the lesson, by tapping where it points.
TEST(WanderingTutorial, EveryScreenOfAStrayPointsTheWayBackToTheLesson) {
    for (const Stray& stray : straysFromTheEquipmentLesson()) {
        Game game{{.tutorialState = static_cast<int>(TutorialStep::Equip)}};
        strayInto(game, stray);
        std::vector<std::string> seen;
        const std::optional<int> taps = followTheFinger(game, static_cast<int>(TutorialStep::Equip), seen);
        EXPECT_TRUE(taps) << "from " << stray.where << ", no finger on the way back:\n"
                          << fmt::format("{}", fmt::join(seen, "\n"));
        EXPECT_EQ(tutorialState(), static_cast<int>(TutorialStep::SecondBattle)) << "from " << stray.where;
    }
}

/// Whether the node lies inside the group.
bool inside(Node node, Node group) {
    for (; node.alive(); node = node.parent())
        if (node == group) return true;
    return false;
}

/// What the way back's line, while it stands, hides of the screen: a control, a text, or on the town's own screen, one
/// of its buildings.
std::set<std::string> hiddenByTheLine(Game& game, bool inTheTown) {
    const Node wayBack = game.findName("wayBack");
    const Node line = asGroup(wayBack).find("navi");
    if (!line.alive() || line.alpha() < 1) return {};
    const Bounds box = line.contentBounds();
    std::set<std::string> hidden;
    for (const Point point : inspection::pressable())
        if (box.contains(point)) hidden.insert(fmt::format("a control at {:.0f},{:.0f}", point.x, point.y));
    for (const auto& [node, text, bounds] : inspection::texts())
        if (!inside(node, wayBack) && box.overlaps(bounds)) hidden.insert(text);
    for (const auto& [node, path, bounds] : inspection::images())
        if (inTheTown && contains(path, "/town/") && !contains(path, "town.png") && box.overlaps(bounds))
            hidden.insert(path);
    return hidden;
}

// The line beside the way back stands, for the seconds that it shows, where it hides no control, text or building:
// along the screen's foot it covered the exploration area's 出撃 and its team's power, the dispatch office's fourth
// row and the town's lower buildings. Where a screen leaves no room for it the finger stands alone; the town's
// street leaves room for it below the buildings.
TEST(WanderingTutorial, TheWayBacksLineHidesNothingOfTheScreen) {
    for (const std::string language : {"jp", "tw"})
        for (const Stray& stray : straysFromTheEquipmentLesson(language)) {
            Game game{{.tutorialState = static_cast<int>(TutorialStep::Equip), .language = language}};
            strayInto(game, stray);
            const bool inTheTown = stray.where == "the town";
            if (inTheTown) {
                EXPECT_TRUE(asGroup(game.findName("wayBack")).find("navi").alive()) << language;
            }
            for (int moment = 0; moment < 5; ++moment) {
                EXPECT_THAT(hiddenByTheLine(game, inTheTown), IsEmpty()) << "in " << stray.where << ", " << language;
                game.wait(1000);
            }
        }
}

// Over the unit picker's sort window, whose backdrop is its way back, the finger points at its 実行, which ends the
// window too, and not at the backdrop's empty corner; the picker's back button is the next way.
TEST(WanderingTutorial, OverTheSortWindowTheFingerPointsAtAControlInSight) {
    Game game{{.tutorialState = static_cast<int>(TutorialStep::Equip)}};
    strayInto(game, straysFromTheEquipmentLesson()[4]);
    const std::optional<Point> tip = guideFingerTip(game.findImage("image/ui/Search_tap_finger.png"));
    ASSERT_TRUE(tip);
    const Node execute = game.findText("実行");
    ASSERT_TRUE(execute.alive());
    const Bounds button = execute.contentBounds();
    EXPECT_TRUE((Bounds{button.left - 8, button.top - 8, button.right + 8, button.bottom + 8}).contains(*tip))
        << tip->x << "," << tip->y;
    game.press(*tip);
    EXPECT_FALSE(game.findText("実行").alive());
    const std::optional<Point> next = guideFingerTip(game.findImage("image/ui/Search_tap_finger.png"));
    ASSERT_TRUE(next);
    EXPECT_TRUE(game.findName("back").contentBounds().contains(*next)) << next->x << "," << next->y;
}

INSTANTIATE_TEST_SUITE_P(Seeds, WanderingTutorial, testing::ValuesIn(ciSeeds),
                         [](const auto& seed) { return fmt::format("seed{}", seed.param); });

} // namespace
} // namespace torva::playthrough
