#pragma once

#include "core/scene_manager.hpp"
#include "old/common/earlier_state.hpp"
#include "tests/support/game.hpp"

#include <string_view>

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
