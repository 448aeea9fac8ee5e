/*
 * Opens the home scene in a sandbox game and checks the developer figures as they appear on the
 * screen. Since a figure's value changes from run to run, figure and findTextStarting look it up
 * by the words it begins with. One test measures where the figures stand, the other how soon they
 * follow a change in the audio.
 */
#include "platform/audio.hpp"
#include "platform/files.hpp"
#include "scenes/system/developer_overlays.hpp"
#include "tests/support/game.hpp"

#include <algorithm>

namespace torva::system_views {
namespace {

/// The shown figure that begins so; empty when there is none.
std::string figure(const Game& game, std::string_view start) {
    const std::vector<std::string> texts = game.texts();
    const auto found = std::ranges::find_if(texts, [&](const std::string& text) { return text.starts_with(start); });
    // The match is copied out, as the iterator points into a list that ends with this function.
    return found == texts.end() ? std::string() : *found;
}

/// The visible text that begins so; dead when there is none.
Node findTextStarting(const Game& game, std::string_view start) {
    const std::string text = figure(game, start);
    return text.empty() ? Node() : game.findText(text);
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

TEST(DeveloperOverlays, FiguresAreReadAFewTimesASecondAndAtOnceWhenShownAgain) {
    Game game{{.sandbox = true}};
    game.open("mode_home");
    game.settle();
    // Hiding and showing the overlays forces a fresh reading, so the next regular one is still
    // some way off when the sound starts.
    showDeveloperOverlays(false);
    game.step();
    showDeveloperOverlays(true);
    game.step();
    const std::string before = figure(game, "AudioCH");
    ASSERT_FALSE(before.empty());

    // Half a second of silence at 8,000 samples a second, played on and on.
    using namespace std::string_literals;
    // The s suffix keeps the header's zero bytes; as a plain C string it would end at the first of
    // them.
    files::write("loop.wav", Folder::Documents,
                 "RIFF\xc4\x0f\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\xa0\x0f\0\0"s +
                     std::string(4000, '\x80'));
    ASSERT_NE(audio::play(audio::loadSound("loop.wav", Folder::Documents), {.loops = -1}), 0);
    game.step();
    // One step after the sound starts the old figure must still stand; after a wait of 300 the new
    // one must have replaced it.
    EXPECT_EQ(figure(game, "AudioCH"), before);
    game.wait(300);
    EXPECT_NE(figure(game, "AudioCH"), before);
}

} // namespace
} // namespace torva::system_views
