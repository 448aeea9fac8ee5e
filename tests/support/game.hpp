#pragma once

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "tools/driver/harness.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace torva {

/// The harness in a test: whatever it cannot do fails the test.
///
///     Game game{{.account = Account::Veteran}};
///     game.open("mode_town");
///     game.press("はい");
///     EXPECT_THAT(game.requests(), Contains("reqcode@103"));
class Game : public Harness {
public:
    explicit Game(GameOptions options = {})
        : Harness(std::move(options), [](const std::string& problem) { ADD_FAILURE() << problem; }) {}
};

} // namespace torva
