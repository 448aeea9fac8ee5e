#include "old/common/rules/web_commands.hpp"

#include <gtest/gtest.h>

namespace torva::old {
namespace {

TEST(WebCommands, APageSteersTheGameOnlyByTheAddressesThatAreCommands) {
    struct Case {
        std::string_view url;
        WebCommandKind kind;
        std::string_view player = {};
    };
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

} // namespace
} // namespace torva::old
