#pragma once

#include "tests/support/game.hpp"

#include <random>

namespace torva::monkey {

/// Who the monkey plays: a veteran, a first run from the logo, or a new account at a tutorial state.
struct Player {
    Account account = Account::Veteran;
    int tutorialState = 1000;

    [[nodiscard]] std::string name() const;
    /// "veteran", "new" (from the logo) or a tutorial state.
    [[nodiscard]] static std::optional<Player> parse(std::string_view word);
};

/// What a run of random play found.
struct Findings {
    int taps = 0;
    /// After how many taps the tutorial was over, when it was.
    std::optional<int> tutorialTaps;
    /// Each tutorial state as it was reached, with the taps until then.
    std::vector<std::pair<int, int>> tutorialStates;
    int quits = 0;
    int lateSwitches = 0;
    std::vector<std::string> faults;
};

/// Seeded random play: taps mostly on what can be pressed, some anywhere, drags, holds, typing and the back key, with
/// frames between. After each burst it checks that nothing was missing and that there is a way out.
class Monkey {
public:
    /// `switchChance`: how often a frame that has sent a request is followed by a switch to another scene.
    Monkey(Game& game, Player player, std::uint64_t seed, double switchChance = 0.1);

    /// Plays that many taps in bursts; stops at the first fault.
    Findings play(int taps, int burst = 40);
    /// Plays as `play` until the tutorial is over, at most that many taps.
    Findings playTutorial(int mostTaps, int burst = 40);

    /// The way out: from wherever it stands, the player reaches the home within a bounded number of moves that close,
    /// go back or press what can be pressed. Before the tutorial ends, the screen offers something to do, or leaves by
    /// itself, instead.
    [[nodiscard]] bool findWayOut();

    [[nodiscard]] std::string lastMoves(std::size_t count = 25) const;

private:
    void start();
    /// Plays bursts until that count of taps, or a fault, or, when asked, the end of the tutorial.
    void playUntil(int taps, int burst, bool tutorialOnly);
    void act();
    void noteTutorialState();
    void tapPoint(Point point, std::string what);
    void pressBack();
    void typeSomething();
    /// Frames one at a time; now and then, when a frame has sent a request, switches scenes before its reply.
    void stepFrames(int frames);
    void switchWhileInFlight();
    void restartIfQuit();
    [[nodiscard]] bool tutorialOver() const;
    [[nodiscard]] bool offersSomething();
    [[nodiscard]] bool closeSomething();
    [[nodiscard]] Point anywhere();
    [[nodiscard]] std::optional<Point> somePressable();
    [[nodiscard]] int below(int limit);
    [[nodiscard]] bool chance(double probability);
    void note(std::string move);

    Game& game_;
    Player player_;
    std::mt19937_64 random_;
    double switchChance_;
    std::vector<std::string> log_;
    Findings findings_;
    /// The requests whose replies came after their scene had gone, in this burst.
    std::vector<std::string> lateRequests_;
};

/// The user record's fields that differ from the server's own, read afresh.
[[nodiscard]] std::vector<std::string> unfiledFields(Game& game);

/// The value of an environment variable, or the fallback when it is unset or empty.
[[nodiscard]] std::string setting(const char* name, std::string_view fallback);

} // namespace torva::monkey
