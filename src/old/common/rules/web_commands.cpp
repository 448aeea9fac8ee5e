/*
 * Sorts an address into a command by fixed markers, the first match winning; an address with none
 * of them is an ordinary load.
 */
#include "old/common/rules/web_commands.hpp"

namespace torva::old {

WebCommand webCommand(std::string_view url) {
    if (url.starts_with("kelvra:close")) return {WebCommandKind::Close};
    if (url.find("kelvra:homeRe") != std::string_view::npos) return {WebCommandKind::Home};
    constexpr std::string_view coop = "coopIdSend";
    if (const std::size_t at = url.find(coop); at != std::string_view::npos) {
        const std::string_view rest = url.substr(at + coop.size());
        // The number ends at a second marker or at the end of the address:
        // "coopIdSend12coopIdSend" and "coopIdSend12" both give "12".
        return {WebCommandKind::Player, std::string(rest.substr(0, rest.find(coop)))};
    }
    if (url.starts_with("mailto:")) return {WebCommandKind::Mail};
    return {};
}

} // namespace torva::old
