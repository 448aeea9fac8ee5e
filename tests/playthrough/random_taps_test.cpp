// Seeded random taps, drags and back keys over a veteran's game. Every so often, and at the end, the player must find
// the way home. RANDOM_TAPS=100000 and RANDOM_SEED=7 choose a longer run and another seed.

#include "platform/inspection.hpp"
#include "platform/runtime.hpp"
#include "tests/playthrough/player.hpp"

#include <cstdlib>
#include <fmt/format.h>
#include <random>

namespace torva::playthrough {
namespace {

constexpr int checkEvery = 500;

long fromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    return value ? std::strtol(value, nullptr, 10) : fallback;
}

class Monkey {
public:
    Monkey(Game& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// One random thing; gives what it was.
    std::string act() {
        const int kind = pick(100);
        if (kind < 45) return tapAt(anywhere());
        if (kind < 85) return tapAt(somethingPressable());
        if (kind < 93) {
            const Point from = anywhere();
            const Point to = anywhere();
            game_.drag(from, to, 2 + pick(20));
            return fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y);
        }
        if (kind < 97) {
            game_.key("back");
            return "back";
        }
        game_.wait(pick(3000));
        return "wait";
    }

private:
    int pick(int below) { return std::uniform_int_distribution(0, below - 1)(random_); }

    Point anywhere() { return {static_cast<double>(pick(screen::width)), static_cast<double>(pick(screen::height))}; }

    Point somethingPressable() {
        const std::vector<Point> points = inspection::pressable();
        return points.empty() ? anywhere() : points[pick(static_cast<int>(points.size()))];
    }

    std::string tapAt(Point point) {
        game_.tap(point);
        game_.step(1 + pick(30));
        return fmt::format("tap {:.0f},{:.0f} on {}", point.x, point.y, game_.scene());
    }

    Game& game_;
    std::mt19937_64 random_;
};

/// The quit dialog's yes ends the run, once its button has sprung back; the player starts the game again.
void restartIfQuit(Game& game, std::vector<std::string>& recent) {
    if (!Runtime::current().exitRequested()) return;
    game.restartAtLogo();
    recent.push_back("restarted after quitting");
}

TEST(RandomTaps, NeverLeaveAScreenWithoutAWayHome) {
    const long taps = fromEnvironment("RANDOM_TAPS", 1000);
    const auto seed = static_cast<std::uint64_t>(fromEnvironment("RANDOM_SEED", 1));
    Game game{{.account = Account::Veteran, .seed = seed}};
    game.open("mode_home");
    Player player{game};
    Monkey monkey{game, seed};
    std::vector<std::string> recent;
    for (long done = 1; done <= taps; ++done) {
        recent.push_back(monkey.act());
        if (recent.size() > 20) recent.erase(recent.begin(), recent.end() - 20);
        restartIfQuit(game, recent);
        if (done % checkEvery != 0 && done != taps) continue;
        game.settle();
        restartIfQuit(game, recent);
        ASSERT_TRUE(player.reachHome(60)) << "after " << done << " actions, ending with:\n"
                                          << fmt::format("{}", fmt::join(recent, "\n")) << "\nand then\n"
                                          << player.lastMoves(60);
    }
    EXPECT_THAT(game.server().unknownRequests(), testing::IsEmpty());
}

} // namespace
} // namespace torva::playthrough
