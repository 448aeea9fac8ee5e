#pragma once

#include "tests/support/game.hpp"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace torva::playthrough {

/// A number from the environment, or the fallback when it is unset.
[[nodiscard]] long fromEnvironment(const char* name, long fallback);

/// Seeded random input on whichever screen shows, in its own shape: taps anywhere and on what can be pressed, drags,
/// back keys and waits.
class Monkey {
public:
    /// `followsFinger`: a player new to the game, who taps where the tutorial's finger points now and then, as a
    /// person's eye goes to it.
    Monkey(Game& game, std::uint64_t seed, bool followsFinger = false)
        : game_(game), random_(seed), followsFinger_(followsFinger) {}

    /// One random thing; gives what it was.
    std::string act();

private:
    int pick(int below);
    Point anywhere();
    Point somethingPressable();
    std::string tapAt(Point point);
    std::string keepTheData();

    Game& game_;
    std::mt19937_64 random_;
    bool followsFinger_;
};

/// The quit question's yes ends the run, once its button has sprung back; the player starts the game again from the
/// logo, and the moves remember it.
void restartIfQuit(Game& game, std::vector<std::string>& recent);

} // namespace torva::playthrough
