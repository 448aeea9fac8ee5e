/*
 * Checks which addresses a page in the web view may use to command the game, and how the view's
 * title bar lies on the screen. webCommand() only classifies an address and extracts a player
 * number, so its cases need no running game, while the title bar is measured in a real one.
 */
#include "core/layers.hpp"
#include "old/common/global_views/web_view.hpp"
#include "old/common/rules/web_commands.hpp"
#include "tests/old/common/earlier_game.hpp"

#include <gtest/gtest.h>

namespace torva::old {
namespace {

TEST(WebCommands, APageSteersTheGameOnlyByTheAddressesThatAreCommands) {
    struct Case {
        std::string_view url;
        WebCommandKind kind;
        std::string_view player = {};
    };
    // Position decides. The close command must be the whole address, the home command also works
    // after a host, and mailto counts only at the very start. For a player, the digits after the
    // first coopIdSend are taken, so a repeated one still gives 42.
    for (const Case& c : {
             Case{"kelvra:close", WebCommandKind::Close},
             Case{"https://torva.example/kelvra:close", WebCommandKind::Load},
             Case{"https://torva.example/?kelvra:homeRe", WebCommandKind::Home},
             Case{"https://torva.example/coopIdSend42", WebCommandKind::Player, "42"},
             Case{"https://torva.example/coopIdSend42coopIdSend7", WebCommandKind::Player, "42"},
             Case{"mailto:support@torva.example", WebCommandKind::Mail},
             Case{"https://torva.example/?to=mailto:x", WebCommandKind::Load},
             Case{"javascript:mailto:x", WebCommandKind::Load},
             Case{"https://torva.example/help", WebCommandKind::Load},
         }) {
        const WebCommand command = webCommand(c.url);
        EXPECT_EQ(command.kind, c.kind) << c.url;
        EXPECT_EQ(command.player, c.player) << c.url;
    }
}

TEST_F(EarlierGame, ThePagesTitleBarSpansTheScreenAtItsTop) {
    webViewFunc(layers().web_view, "https://torva.example/help", "support");
    // The bar is looked up and measured only once the view has settled.
    game.settle();
    const Node bar = game.findImage("image/webview/top_window.png");
    ASSERT_TRUE(bar.alive());
    const Bounds box = bar.contentBounds();
    EXPECT_NEAR(box.right - box.left, screen::size().width, 0.5);
    EXPECT_NEAR(box.top, 0, 0.5) << "its top edge on the screen's";
}

} // namespace
} // namespace torva::old
