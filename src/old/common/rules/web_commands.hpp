#pragma once

#include <string>
#include <string_view>

/// The addresses by which a page of the earlier web view steers the game.
namespace torva::old {

enum class WebCommandKind {
    Load,   ///< An ordinary address: the page loads it.
    Close,  ///< "kelvra:close" at the start.
    Home,   ///< "kelvra:homeRe": close and go home.
    Player, ///< "coopIdSend<number>": close and show that player.
    Mail,   ///< A "mailto:" address, for the system's mail program.
};

struct WebCommand {
    WebCommandKind kind = WebCommandKind::Load;
    /// The player number of a `Player` command.
    std::string player;
};

/// Tested in this order: close, home, player, mail. Only an address that starts with "mailto:" is a mail, so that a
/// page cannot hand the system an address of another scheme that merely holds the word.
[[nodiscard]] WebCommand webCommand(std::string_view url);

} // namespace torva::old
