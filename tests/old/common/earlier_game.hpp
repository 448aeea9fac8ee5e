#pragma once

#include "core/scene_manager.hpp"
#include "old/common/data/earlier_state.hpp"
#include "platform/display.hpp"
#include "tests/support/game.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace torva::old {

/// Presses the back key over what shows `shown` and lets the run settle: a success when that has gone and no question
/// to quit stands in its place, as the window's own way out would leave it.
inline testing::AssertionResult backKeyCloses(Game& game, std::string_view shown) {
    if (!game.shows(shown)) return testing::AssertionFailure() << "\"" << shown << "\" is not shown before the key";
    game.key("back");
    game.settle();
    if (game.shows(shown)) return testing::AssertionFailure() << "\"" << shown << "\" still shows after the key";
    if (game.shows("アプリを終了しますか？")) return testing::AssertionFailure() << "the key asked to quit";
    return testing::AssertionSuccess();
}

/// A run that stands at a screen which any tap leads on from, such as a guide's line.
using StartAtTapAnywhere = std::function<std::unique_ptr<Game>()>;

/// Leads `steps` times through what `start` shows, once by a tap at the screen's middle and once by the back key, in
/// two runs started alike: a success when the first tap moves something, the key shows what the tap showed at every
/// step, and it never asks to quit.
inline testing::AssertionResult backKeyLeadsAsATapDoes(const StartAtTapAnywhere& start, int steps) {
    const auto walk = [&](bool byKey) {
        std::vector<std::vector<std::string>> seen;
        const std::unique_ptr<Game> game = start();
        seen.push_back(game->texts());
        for (int step = 0; step < steps; ++step) {
            byKey ? game->key("back") : game->tap(screen::middle());
            game->wait(600);
            seen.push_back(game->texts());
        }
        return seen;
    };
    const std::vector<std::vector<std::string>> tapped = walk(false);
    const std::vector<std::vector<std::string>> keyed = walk(true);
    if (tapped[0] == tapped[1]) return testing::AssertionFailure() << "the first tap moves nothing";
    for (std::size_t step = 0; step < tapped.size(); ++step) {
        if (std::ranges::find(keyed[step], "アプリを終了しますか？") != keyed[step].end())
            return testing::AssertionFailure() << "the key asked to quit at step " << step;
        if (keyed[step] != tapped[step])
            return testing::AssertionFailure() << "the key shows other texts than the tap at step " << step;
    }
    return testing::AssertionSuccess();
}

/// A new earlier account at a tutorial state, on one of its scenes once the scene has come in and its guide speaks.
inline std::unique_ptr<Game> openInTutorial(int state, std::string_view scene) {
    auto game = std::make_unique<Game>(GameOptions{.account = Account::New, .tutorialState = state, .earlier = true});
    game->open(scene);
    game->wait(1500);
    return game;
}

/// A bare earlier scene, so that the run counts as inside the earlier generation.
class EarlierProbe : public Scene {};

/// A run logged in to an earlier account, on a bare earlier scene, with its user record loaded as the earlier title
/// would. A sandbox build, whose bench the run starts on.
class EarlierGame : public testing::Test {
protected:
    explicit EarlierGame(GameOptions options = {.account = Account::Veteran, .earlier = true, .sandbox = true})
        : game(std::move(options)) {
        gm().add<EarlierProbe>("old.probe");
        game.open("old.probe");
        game.reload();
        (void)game.requests();
    }

    [[nodiscard]] int aid() const { return game.uid(); }

    /// Ends the run as a kill would and starts again on the same earlier account, on the bare earlier scene.
    void restartOnTheEarlierAccount() {
        const int account = aid();
        game.restart();
        gm().add<EarlierProbe>("old.probe");
        game.open("old.probe");
        earlier().AID = account;
    }
    /// Waits until the reply that `answerLate` holds back is held, then leaves for `scene`, which lets it come: true
    /// when it was held and came.
    [[nodiscard]] bool leaveBeforeTheReply(std::string_view scene = "old.probe") {
        if (!game.until([&] { return game.holdsReply(); })) return false;
        game.open(scene);
        game.settle();
        return !game.holdsReply();
    }
    [[nodiscard]] std::int64_t held(int no) { return game.server().account(aid())["stacks"][no].integer64(); }

    Game game;
};

} // namespace torva::old
