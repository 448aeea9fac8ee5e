#include "core/saved_files.hpp"
#include "tests/playthrough/player.hpp"

#include <fmt/format.h>

namespace torva::playthrough {
namespace {

bool asksToDelete(Game& game) {
    return game.shows("全てのデータを削除し") || game.shows("引き継ぎコードは控えましたか") ||
           game.shows("これが最後の確認です");
}

/// A player who means to go on playing keeps the data: found at any of the questions before both titles' start-over,
/// the way home says no to it, and the account stays.
TEST(PlayerOnTheTitle, SaysNoToEveryQuestionBeforeTheDataIsDeleted) {
    const struct {
        bool earlier;
        const char* title;
        const char* menuButton;
        const char* home;
        const char* numberFile;
    } titles[] = {
        {true, "old.mode_title", "image/ui/common/generic_pict_option.png", "old.mode_home", "earlier_uid_1"},
        {false, "mode_title", "image/ui/help_btn.png", "mode_home", "uid_1"},
    };
    for (const auto& [earlier, title, menuButton, home, numberFile] : titles) {
        Game game{{.account = Account::Veteran, .earlier = true}};
        const std::string number = loadSavedText(numberFile);
        for (int yeses = 0; yeses <= 2; ++yeses) {
            SCOPED_TRACE(fmt::format("{} after {} yeses", title, yeses));
            if (earlier)
                game.open(title);
            else
                gm().setLiveView(title);
            game.settle();
            game.wait(1500);
            game.pressImage(menuButton);
            game.wait(500);
            game.press("はじめから");
            for (int yes = 0; yes < yeses; ++yes)
                game.press("はい");
            Player player{game};
            player.move();
            EXPECT_FALSE(asksToDelete(game)) << player.lastMoves();
            EXPECT_TRUE(player.playUntil([&] { return game.scene() == home; }, 30)) << player.lastMoves();
            game.settle();
            // The earlier home asks for a review, whose window outlives it.
            if (game.shows("ストアレビュー")) game.press("いいえ");
            EXPECT_EQ(loadSavedText(numberFile), number) << player.lastMoves();
            EXPECT_TRUE(game.server().account(std::stoi(number)).present()) << player.lastMoves();
        }
    }
}

} // namespace
} // namespace torva::playthrough
