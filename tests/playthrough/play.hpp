#pragma once

#include "tests/playthrough/player.hpp"

namespace torva::playthrough {

/// The controls of the head bar and of the home's side bar, by name.
inline constexpr std::array barEntries{"player",        "charge",        "shopButton", "guildButton",
                                       "missionButton", "presentButton", "menuButton", "quest",
                                       "craft",         "team",          "gacha",      "town"};

/// From an empty folder, the whole tutorial, then every entry of the bars and of the other-menu, each time back home.
/// Whatever goes wrong fails the test.
struct PlayOptions {
    /// Runs after each thing done, as `Player::everyMove`.
    std::function<void()> afterMove;
    /// That each entry shows something new: not so on a day when its own request fails.
    bool everyEntryShows = true;
};
void playThrough(Game& game, Player& player, const PlayOptions& options = {});

/// Where the client's idea of the account differs from the server's: name, level, experience, tutorial state, the
/// count of each item and the characters owned.
[[nodiscard]] std::vector<std::string> disagreements(Game& game);

/// The request codes in the requests since the last call.
[[nodiscard]] std::set<int> requestCodes(Game& game);

} // namespace torva::playthrough
