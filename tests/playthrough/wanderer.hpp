#pragma once

#include "tests/support/game.hpp"

#include <cstdint>
#include <random>
#include <string>

namespace torva::playthrough {

/// The frames between two taps of a wandering player, as a player looks at what each did.
inline constexpr int framesBetweenTaps = 20;

/// A player who taps uniformly among what can be pressed, or where the finger points when told to. A field that takes
/// text gets a name once, and the last question before the data are deleted is answered no.
class Wanderer {
public:
    Wanderer(Game& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// One tap; `fingerShare` in five of them at the finger where one shows on the screen.
    std::string tap(int fingerShare);

private:
    int pick(int below);
    std::string tapAt(Point point, std::string_view what);

    Game& game_;
    std::mt19937_64 random_;
    bool typed_ = false;
};

/// The taps of a wandering and the most of the following after it.
struct WanderingTaps {
    long wandering = 0;
    long following = 0;
};

/// A new player of those options, the seed given unless RANDOM_SEED names another, first wanders, then follows the
/// finger four taps in five: the tutorial must be over by then, as the server keeps it. WANDERING_TAPS and
/// FOLLOWING_TAPS take the place of the taps given. Fails naming the state and scene that the wandering left and where
/// the player is stranded, the states reached with their taps, the last taps and the screen; WANDERING_TRACE=1 prints
/// every tap.
void wanderThenFollow(GameOptions options, int seed, WanderingTaps taps);

/// What can be pressed and what is named on the screen where the player was stranded; with RANDOM_SHOT set to a PNG
/// file, the picture too.
[[nodiscard]] std::string strandedScreen(Game& game);

} // namespace torva::playthrough
