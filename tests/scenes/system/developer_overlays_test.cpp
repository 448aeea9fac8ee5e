#include "tests/support/game.hpp"

#include <algorithm>

namespace torva::system_views {
namespace {

/// The visible text that begins so; dead when there is none.
Node findTextStarting(const Game& game, std::string_view start) {
    const std::vector<std::string> texts = game.texts();
    const auto found = std::ranges::find_if(texts, [&](const std::string& text) { return text.starts_with(start); });
    return found == texts.end() ? Node() : game.findText(*found);
}

TEST(DeveloperOverlays, FiguresStandWhollyOnTheScreenAndClearOfTheDimButton) {
    Game game{{.sandbox = true}};
    game.open("mode_home");
    const Bounds dim = game.findText("×").contentBounds();
    for (const std::string_view figure : {"MemUsage", "TexMem", "AudioCH"}) {
        const Node found = findTextStarting(game, figure);
        ASSERT_TRUE(found.alive()) << figure;
        const Bounds bounds = found.contentBounds();
        EXPECT_GE(bounds.left, 0) << figure;
        EXPECT_LE(bounds.right, screen::width) << figure;
        EXPECT_FALSE(bounds.overlaps(dim)) << figure;
    }
}

} // namespace
} // namespace torva::system_views
