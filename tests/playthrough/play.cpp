/*
 * Plays a new account through the tutorial and then from home through each bar control and menu
 * entry, using the player to find the way back between visits. A failed ASSERT ends the run there,
 * since later steps need the home screen, while a failed EXPECT is recorded and play goes on. The
 * account check compares a fresh answer from the server with the client's own record.
 */
#include "tests/playthrough/play.hpp"

#include "core/game_state.hpp"

#include <fmt/format.h>

namespace torva::playthrough {
namespace {

using testing::IsEmpty;

/// The other-menu's entries are its texts, below its title.
std::vector<std::string> menuEntries(Game& game) {
    // Taken before the menu opens, so that the texts of the home behind it can be left out of the
    // entries.
    const std::vector<std::string> home = game.texts();
    game.pressName("menuButton");
    std::vector<std::string> entries;
    for (const std::string& text : game.texts())
        if (std::ranges::find(home, text) == home.end()) entries.push_back(text);
    // The first new text is the title: five new texts give four entries, and a title alone gives
    // none.
    return entries.size() > 1 ? std::vector(entries.begin() + 1, entries.end()) : std::vector<std::string>();
}

void useMenuEntry(Game& game, const std::string& entry, bool shows) {
    game.pressName("menuButton");
    // Texts and pictures are compared together, so an entry that changes only one of them still
    // counts as showing something.
    const auto menu = std::pair(game.texts(), game.images());
    game.press(entry);
    game.wait(1000);
    if (shows) {
        EXPECT_NE(std::pair(game.texts(), game.images()), menu) << entry << " shows nothing";
    }
}

} // namespace

void playThrough(Game& game, Player& player, const PlayOptions& options) {
    player.everyMove(options.afterMove);
    ASSERT_TRUE(player.finishTutorial()) << player.lastMoves();
    EXPECT_THAT(game.missing(), IsEmpty());
    ASSERT_TRUE(player.reachHome()) << player.lastMoves();

    for (const char* entry : barEntries) {
        // The visit returns an empty string when the press left the snapshot unchanged.
        const bool showed = !player.visitFromHome(entry).empty();
        if (options.everyEntryShows) {
            EXPECT_TRUE(showed) << entry << " shows nothing";
        }
        EXPECT_THAT(game.missing(), IsEmpty()) << entry;
        ASSERT_TRUE(player.reachHome()) << entry << "\n" << player.lastMoves();
    }

    // Before the other-menu's way to the title, which loads the account afresh.
    EXPECT_THAT(disagreements(game), IsEmpty()) << "after the bars";

    const std::vector<std::string> entries = menuEntries(game);
    // With an empty list the loop below would pass without having tried anything.
    ASSERT_GT(entries.size(), 3u);
    // Reading the entries left the menu open, and each use opens it again from home.
    ASSERT_TRUE(player.reachHome()) << player.lastMoves();
    for (const std::string& entry : entries) {
        useMenuEntry(game, entry, options.everyEntryShows);
        // The entry was pressed on the game directly, past the player's moves, so the callback is
        // run here.
        if (options.afterMove) options.afterMove();
        EXPECT_THAT(game.missing(), IsEmpty()) << entry;
        ASSERT_TRUE(player.reachHome()) << entry << "\n" << player.lastMoves();
    }
    EXPECT_THAT(game.server().unknownRequests(), IsEmpty());
}

std::vector<std::string> disagreements(Game& game) {
    std::vector<std::string> found;
    const Record server = game.server().ask(game.uid(), "reqcode@103");
    const Record client = USER_DATA();
    // The client keeps the experience within the level, which the server sends apart.
    for (const auto& [mine, theirs] :
         {std::pair{"name", "name"}, {"level", "level"}, {"nowExp", "now_exp"}, {"tutorialState", "tutorialState"}})
        if (server[theirs].text() != client[mine].text())
            found.push_back(
                fmt::format("{}: {} here, {} on the server", mine, client[mine].text(), server[theirs].text()));
    for (const Record& item : server["bag"]["items"].values()) {
        const Record mine = client["items"][item["no"].text()]["num"];
        if (mine.integer() != item["num"].integer())
            found.push_back(fmt::format("item {}: {} here, {} on the server", item["no"].text(), mine.integer(),
                                        item["num"].integer()));
    }
    if (server["charas"].size() != client["charas"].size())
        found.push_back(
            fmt::format("{} characters here, {} on the server", client["charas"].size(), server["charas"].size()));
    return found;
}

// The eight characters of the prefix are skipped, so "reqcode@103" gives 103, and a code requested
// twice appears once.
std::set<int> requestCodes(Game& game) {
    std::set<int> codes;
    for (const std::string& request : game.requests())
        if (request.starts_with("reqcode@")) codes.insert(std::atoi(request.c_str() + 8));
    return codes;
}

} // namespace torva::playthrough
