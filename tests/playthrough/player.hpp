#pragma once

#include "tests/support/game.hpp"

#include <set>

namespace torva::playthrough {

/// A new player who does what the game asks: follows the tutorial's pointer, reads the guide's lines, skips the
/// stories, answers the windows (but keeps its data) and gives a name. Nothing in it knows where a control stands.
struct PlayerOptions {
    /// Taps first where the pointer's finger points, then the controls nearest to it in turn; otherwise the nearest
    /// control is tried first.
    bool tapAtFinger = false;
};

/// Where the tutorial's finger points, when one shows: about this far above and right of it, unturned.
[[nodiscard]] std::optional<Point> fingerTip(Game& game);

class Player {
public:
    explicit Player(Game& game, PlayerOptions options = {}) : game_(game), options_(options) {}

    /// One thing a player would do next; gives what it was, empty when the screen offers nothing to do.
    std::string move();
    /// Runs after every move from now on, and may restart the game.
    void everyMove(std::function<void()> hook) { everyMove_ = std::move(hook); }
    /// Moves until the tutorial is over and the guide has fallen silent, for that many moves at most.
    [[nodiscard]] bool finishTutorial(int moves = 1500);
    /// Moves until the condition holds, for that many moves at most.
    [[nodiscard]] bool playUntil(const std::function<bool()>& done, int moves);
    /// Closes what stands open and goes back, until the home stands usable: the way out of any screen.
    [[nodiscard]] bool reachHome(int moves = 20);
    /// The home with no window over it: its side menu takes the player to the quests.
    [[nodiscard]] bool atUsableHome();

    /// Presses the home's control of that name and comes back; gives what the press showed, empty when it showed
    /// nothing new.
    std::string visitFromHome(std::string_view name);

    /// What was done, one line a move.
    [[nodiscard]] const std::vector<std::string>& log() const { return log_; }
    [[nodiscard]] std::string lastMoves(std::size_t count = 15) const;

private:
    [[nodiscard]] std::string snapshot() const;
    [[nodiscard]] bool guided() const;
    void note(std::string_view before, const std::string& done);
    std::string followPointer();
    std::string answerWindow();
    /// A player who means to go on playing says no to each question before all of its data is deleted; nothing when
    /// none is asked.
    std::string keepTheData();
    /// Answers the quit question with "いいえ"; nothing when the tap did not reach it.
    std::string stay();
    std::string closeWindow();
    std::string tapAndSettle(Point point, std::string what);
    std::string tryInTurn(const std::vector<Point>& points, std::string_view what);

    Game& game_;
    PlayerOptions options_;
    std::vector<std::string> log_;
    std::string unchanged_;
    std::size_t tries_ = 0;
    std::function<void()> everyMove_;
};

} // namespace torva::playthrough
