/*
 * Plays the tutorial with seeded taps in two phases, first at random, then mostly at the finger,
 * and checks that it gets finished. Both phases run the same loop over one game, one random
 * sequence and one tap count, so the second starts from wherever the first left the screen. The
 * last taps and the first tap at each state are gathered on the way, to explain a failure.
 */
#include "tests/playthrough/wanderer.hpp"

#include "platform/inspection.hpp"
#include "platform/keyboard.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "tests/playthrough/player.hpp"
#include "tests/playthrough/random_play.hpp"

#include <cstdio>
#include <cstdlib>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <map>

namespace torva::playthrough {
namespace {

constexpr std::string_view typedName = "トルヴァ";
/// The last of the questions before all of a player's data is deleted: a player who means to play says no to it.
constexpr std::string_view lastQuestionBeforeDeleting = "これが最後の確認です";

} // namespace

// The first case that applies uses up the call: a focused field, the last question, the finger,
// then a random control. Each path steps the game by the same number of frames.
std::string Wanderer::tap(int fingerShare) {
    // A field that keeps the focus after it is named is tapped away from.
    typed_ = typed_ && keyboard::typing();
    // The flag drops once no field has the focus, so a field focused later is typed into again.
    if (keyboard::typing() && !typed_) {
        typed_ = true;
        game_.type(typedName);
        game_.key("enter");
        game_.step(framesBetweenTaps);
        return fmt::format("typed {} on {}", typedName, game_.scene());
    }
    if (game_.shows(lastQuestionBeforeDeleting))
        for (const char* no : {"やめる", "いいえ"})
            if (game_.findText(no).alive()) {
                game_.tap(std::string_view{no});
                game_.step(framesBetweenTaps);
                return fmt::format("{} to deleting the data", no);
            }
    const std::optional<Point> tip = fingerTip(game_);
    const Size size = screen::size();
    const bool onScreen = tip && tip->x >= 0 && tip->y >= 0 && tip->x < size.width && tip->y < size.height;
    // The draw gives 0 to 4, so a share of 4 passes for 0 to 3, and a share of 0 leaves the finger
    // to chance.
    if (onScreen && pick(5) < fingerShare) return tapAt(*tip, "the finger");
    const std::vector<Point> points = inspection::pressable();
    // An empty list must return here, as a draw below 0 would have no valid range.
    if (points.empty()) {
        game_.step(framesBetweenTaps);
        return "nothing to press on " + game_.scene();
    }
    return tapAt(points[pick(static_cast<int>(points.size()))], "");
}

int Wanderer::pick(int below) {
    // The distribution includes both ends, hence the minus one; `below` must be at least 1.
    return std::uniform_int_distribution(0, below - 1)(random_);
}

std::string Wanderer::tapAt(Point point, std::string_view what) {
    // Read before the tap, which may change the scene.
    const std::string scene = game_.scene();
    game_.tap(point);
    game_.step(framesBetweenTaps);
    return fmt::format("tap {:.0f},{:.0f}{}{} on {}", point.x, point.y, what.empty() ? "" : ", ", what, scene);
}

void wanderThenFollow(GameOptions options, int seed, WanderingTaps most) {
    options.seed = static_cast<std::uint64_t>(fromEnvironment("RANDOM_SEED", seed));
    const long wandering = fromEnvironment("WANDERING_TAPS", most.wandering);
    const long following = fromEnvironment("FOLLOWING_TAPS", most.following);
    Game game{options};
    Wanderer player{game, options.seed};
    std::vector<std::string> recent;
    // Each state with the tap that first reached it.
    std::map<int, long> reached;
    long taps = 0;
    const auto play = [&](long count, int fingerShare) {
        // The state is checked before each tap, so a tutorial finished while wandering leaves no
        // taps to follow.
        for (long done = 0; done < count && tutorialState() < tutorialFinished; ++done) {
            recent.push_back(player.tap(fingerShare));
            if (std::getenv("WANDERING_TRACE"))
                std::printf("%ld [%d] %s\n", taps + 1, tutorialState(), recent.back().c_str());
            if (recent.size() > 20) recent.erase(recent.begin(), recent.end() - 20);
            ++taps;
            restartIfQuit(game, recent);
            // Keeps the first tap for a state: reached at tap 12 and again at 40, it stays 12.
            // Negative states are left out.
            if (const int state = tutorialState(); state >= 0) reached.try_emplace(state, taps);
        }
    };
    const auto statesReached = [&] {
        std::string lines;
        for (const auto& [state, tap] : reached)
            lines += fmt::format(" {} (tap {})", state, tap);
        return lines;
    };
    play(wandering, 0);
    // Noted before the following moves the game on; the count runs through both phases, so the
    // difference gives the following's taps.
    const long wandered = taps;
    const int wanderedTo = tutorialState();
    const std::string wanderedOn = game.scene();
    play(following, 4);
    // A failure ends the function here, and only then is the message built, with any picture that
    // `strandedScreen` takes.
    ASSERT_GE(tutorialState(), tutorialFinished)
        << "seed " << options.seed << ": the wandering left state " << wanderedTo << " on " << wanderedOn << "; after "
        << taps - wandered << " taps at the finger the player is stranded at state " << tutorialState() << " on "
        << game.scene() << "\nstates reached:" << statesReached() << "\nthe last taps:\n"
        << fmt::format("{}", fmt::join(recent, "\n"))
        << "\nthe screen: " << fmt::format("{}", fmt::join(game.texts(), " | ")) << "\n"
        << strandedScreen(game);
    std::printf("seed %llu: the wandering left state %d on %s; the tutorial is over %ld taps later\n",
                static_cast<unsigned long long>(options.seed), wanderedTo, wanderedOn.c_str(), taps - wandered);
    game.settle();
    // The game's own state may pass the end, but the server's must equal it.
    EXPECT_EQ(game.server().ask(game.uid(), "reqcode@103")["tutorialState"].integer(), tutorialFinished)
        << "kept by the server";
}

std::string strandedScreen(Game& game) {
    std::string points;
    for (const Point point : inspection::pressable())
        points += fmt::format(" {:.0f},{:.0f}", point.x, point.y);
    std::vector<std::string> names;
    for (const inspection::Visible& named : inspection::namedObjects())
        names.push_back(named.content);
    if (const char* file = std::getenv("RANDOM_SHOT")) game.shot(file);
    return fmt::format("pressable:{}\nnamed: {}", points, fmt::join(names, " "));
}

} // namespace torva::playthrough
