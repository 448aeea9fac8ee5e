// Seeded random taps, drags and back keys over an earlier veteran's game, and random play that passes between the live
// and the earlier account of one device. RANDOM_TAPS=100000 and RANDOM_SEED=7 choose a longer run and another seed.

#include "core/scene_manager.hpp"
#include "platform/inspection.hpp"
#include "platform/keyboard.hpp"
#include "platform/runtime.hpp"
#include "tests/playthrough/earlier_play.hpp"
#include "tests/playthrough/play.hpp"
#include "tests/playthrough/random_play.hpp"

#include <cstdlib>
#include <fmt/format.h>
#include <fmt/ranges.h>

namespace torva::playthrough {
namespace {

using testing::IsEmpty;

constexpr int checkEvery = 500;

/// The fields as they were and as they are, for a failure's message.
std::string beforeAndAfter(const Record& before, const Record& after, const std::vector<std::string>& fields) {
    std::string shown;
    for (const std::string& field : fields)
        shown += fmt::format("{}: {}\n  now {}\n", field, before[field].json(), after[field].json());
    return shown;
}

void reachEarlierHome(Game& game) {
    Player player{game};
    ASSERT_TRUE(player.playUntil([&] { return game.scene() == "old.mode_home"; }, 60)) << player.lastMoves();
}

/// Every way of an earlier screen stays in the earlier generation: the names of live scenes that its buttons open
/// (the missions' go-to buttons among them) lead to the earlier scenes that do their jobs.
[[nodiscard]] bool stayedEarlier() {
    return gm().inEarlierGeneration() || gm().switching();
}

/// The account the client holds, noted with the action after which it changed: a player who comes home to another
/// account (a new one at the start of the tutorial) was moved there by that action, long before the way home fails.
struct AccountChanges {
    int held;
    std::vector<std::string> changes;

    void note(Game& game, long done, const std::string& action) {
        // Between a start of the game and its login the client holds no account.
        const int now = game.uid();
        if (now <= 0 || now == held) return;
        changes.push_back(fmt::format("after action {} ({}): account {} became {}", done, action, held, now));
        held = now;
    }

    [[nodiscard]] std::string all() const { return fmt::format("{}", fmt::join(changes, "\n")); }
};

/// What a player would see and reach where the way home failed: the controls, the focus and, with RANDOM_SHOT set to a
/// PNG file, the picture.
std::string stuckScreen(Game& game) {
    std::vector<std::string> points;
    for (const Point point : inspection::pressable())
        points.push_back(fmt::format("{:.0f},{:.0f}", point.x, point.y));
    std::vector<std::string> names;
    for (const inspection::Visible& named : inspection::namedObjects())
        names.push_back(named.content);
    if (const char* file = std::getenv("RANDOM_SHOT")) game.shot(file);
    return fmt::format("pressable: {}{}\nnamed: {}", fmt::join(points, " "), keyboard::captured() ? ", typing" : "",
                       fmt::join(names, " "));
}

/// That many random actions on the earlier screens; every 500 of them, and at the end, the way home.
void playEarlierAtRandom(Game& game, Monkey& monkey, long actions, AccountChanges& accounts) {
    std::vector<std::string> recent;
    for (long done = 1; done <= actions; ++done) {
        recent.push_back(monkey.act());
        accounts.note(game, done, recent.back());
        if (recent.size() > 20) recent.erase(recent.begin(), recent.end() - 20);
        restartIfQuit(game, recent);
        ASSERT_TRUE(stayedEarlier()) << "left for " << game.scene() << " after:\n"
                                     << fmt::format("{}", fmt::join(recent, "\n"));
        if (done % checkEvery != 0 && done != actions) continue;
        game.settle();
        restartIfQuit(game, recent);
        ASSERT_TRUE(stayedEarlier()) << "left for " << game.scene() << " after:\n"
                                     << fmt::format("{}", fmt::join(recent, "\n"));
        ASSERT_TRUE(backToEarlierHome(game, 60))
            << "after " << done << " actions, ending with:\n"
            << fmt::format("{}", fmt::join(recent, "\n")) << "\non " << game.scene() << ": "
            << fmt::format("{}", fmt::join(game.texts(), " | ")) << "\n"
            << stuckScreen(game) << "\n"
            << accounts.all();
        EXPECT_THAT(earlierDisagreements(game), IsEmpty()) << "after " << done << " actions";
        // A long run says how far it has come.
        if (actions > 1000) std::fprintf(stderr, "%ld of %ld actions, back home\n", done, actions);
    }
}

TEST(EarlierRandomTaps, NeverLeaveAScreenWithoutAWayHome) {
    const long taps = fromEnvironment("RANDOM_TAPS", 1000);
    const auto seed = static_cast<std::uint64_t>(fromEnvironment("RANDOM_SEED", 1));
    Game game{{.account = Account::Veteran, .earlier = true, .seed = seed}};
    reachEarlierHome(game);
    Monkey monkey{game, seed};
    AccountChanges accounts{.held = game.uid(), .changes = {}};
    playEarlierAtRandom(game, monkey, taps, accounts);
    EXPECT_THAT(game.missing(), IsEmpty());
    EXPECT_THAT(game.server().unknownRequests(), IsEmpty());
}

/// Random play that passes between the two generations of one device, RANDOM_SWITCHES times (CI four): each stretch of
/// random actions leaves the other account's document as it was, and ends with the way home.
TEST(EarlierAndLiveRandomPlay, EachAccountIsLeftAsItWasByTheOthersPlay) {
    const long switches = fromEnvironment("RANDOM_SWITCHES", 4);
    const long actions = fromEnvironment("RANDOM_TAPS", 1000) / 4;
    const auto seed = static_cast<std::uint64_t>(fromEnvironment("RANDOM_SEED", 1));
    Game game{{.account = Account::Veteran, .earlier = true, .seed = seed}};
    const int earlierUid = game.uid();
    game.open("blank");
    const int liveUid = game.uid();
    ASSERT_NE(earlierUid, liveUid);
    Monkey monkey{game, seed};
    Player player{game};
    // Over all the turns, each account that the client comes to hold, so that the turn which finds the wrong one shows
    // where it came.
    AccountChanges accounts{.held = liveUid, .changes = {}};
    for (long turn = 0; turn < switches; ++turn) {
        const bool earlierTurn = turn % 2 == 0;
        SCOPED_TRACE(fmt::format("turn {}, {}", turn, earlierTurn ? "earlier" : "live"));
        const int other = earlierTurn ? liveUid : earlierUid;
        const Record before = keptAccount(game, other);
        bool restarted = false;
        if (earlierTurn) {
            game.open("old.mode_logo");
            reachEarlierHome(game);
            accounts.note(game, 0, fmt::format("the earlier title of turn {}", turn));
            ASSERT_EQ(game.uid(), earlierUid) << accounts.all();
            playEarlierAtRandom(game, monkey, actions, accounts);
            game.open("blank");
        } else {
            // The live generation is entered by its own logo and title, as the earlier one is: a start of the game in
            // the earlier generation leaves the client without the live account, which the title logs in by the
            // device, whichever generation's account number was saved last. Inside the earlier generation
            // "mode_logo" names the earlier logo: the live one is reached from a live scene.
            game.open("mode_logo");
            ASSERT_TRUE(player.reachHome()) << player.lastMoves();
            accounts.note(game, 0, fmt::format("the live title of turn {}", turn));
            ASSERT_EQ(game.uid(), liveUid) << accounts.all();
            for (long done = 1; done <= actions; ++done) {
                accounts.note(game, done, fmt::format("{} in turn {}", monkey.act(), turn));
                if (Runtime::current().exitRequested()) {
                    // The game starts again as it first did, in the earlier generation, whose title logs the earlier
                    // account in: its time last seen moves, and nothing else.
                    game.restart();
                    restarted = true;
                    game.open("blank");
                    game.open("mode_home");
                }
            }
            game.settle();
            ASSERT_TRUE(player.reachHome(60)) << player.lastMoves(60) << "\n" << accounts.all();
            EXPECT_THAT(disagreements(game), IsEmpty()) << "the live client holds the live account\n" << accounts.all();
            game.open("blank");
        }
        const Record after = keptAccount(game, other);
        std::vector<std::string> changed = changedFields(before, after);
        if (restarted) std::erase(changed, "last_seen");
        EXPECT_THAT(changed, IsEmpty()) << "by the other's play:\n" << beforeAndAfter(before, after, changed);
    }
    EXPECT_THAT(game.server().unknownRequests(), IsEmpty());
}

} // namespace
} // namespace torva::playthrough
