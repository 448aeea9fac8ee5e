/*
 * Turns the saved tutorial state into the scene to open and the downloads due before it. States
 * named in the switch carry `Downloads::None` by default; another unfinished state, such as 4,
 * goes home with `Downloads::Tutorial`.
 */
#include "old/home/rules/routing.hpp"

#include "core/game_state.hpp"

namespace torva::old::home {

Route routeFor(std::optional<int> tutorialState) {
    if (!tutorialState || *tutorialState >= tutorialFinished) return {"mode_home", Downloads::All};
    switch (*tutorialState) {
    case 0: return {"mode_prologue"};
    case 2:
    case 3:
    case 12:
    case 17: return {"mode_battle"};
    case 5:
    case 6: return {"mode_gacha"};
    case 8:
    case 15: return {"mode_card"};
    case 10: return {"mode_team"};
    case 14: return {"mode_bag"};
    case 16: return {"mode_equip"};
    default: return {"mode_home", Downloads::Tutorial};
    }
}

} // namespace torva::old::home
