#pragma once

#include "toolkit/layout.hpp"

/// The head bar and the side menu. They stand on `front_ui`, so they stay until the next scene builds its own or
/// removes them.
namespace torva {

/// The actions do nothing once the scene that gave them has ended.
struct GlobalMenuOptions {
    bool topHide = false;       ///< The head bar slides out of view.
    bool sideHide = false;      ///< Of the side menu only the back button remains.
    bool sideHideGuild = false; ///< The guild's side bar stays out of view.
    bool pileUp = false;        ///< Stands over the main menu, which is hidden until `PileDel`.
    Action backFunc;            ///< Of the back button, which otherwise leads home.

    // The guild's side bar.
    bool gvg_open = true;
    std::string gvg_close_text;
    Action gvgRaid;
    Action guildRaid;
    Action guildBuff;
    bool guildBatch = false;
    Record raid_data;

    /// These get the bar's elements as soon as it is built; see menu_badges.hpp.
    std::function<void(const Layout& headBar)> homeBatchFunc;
    std::function<void(const Layout& sideBar)> homeSideBatchFunc;
    /// Handed to the player's profile, which calls it when another home character has been chosen.
    Action hameCharaFunc;
};

/// Builds the menu anew. The name is the scene's without "mode_"; "craft_drevik" selects the workshop's head bar.
///
///     makeGlobalMenu("arena", {.topHide = true, .sideHide = true, .backFunc = [this] { backToTown(); }});
void makeGlobalMenu(std::string_view sceneName, GlobalMenuOptions options = {});

/// The side menu's button that opens that scene ("quest", "team", "gacha", "town", "craft"); a dead handle where the
/// menu that stands has none.
[[nodiscard]] Node sideMenuButton(std::string_view scene);

enum class MenuMode { Del, Hide, Show, SideHide, SideShow, PileDel };

/// Removes or slides the menu that stands: `makeGlobalMenu(MenuMode::Del)`.
void makeGlobalMenu(MenuMode mode);

/// How much of the head bar a refresh redraws: all its figures, the coins and crystals (the workshop), or nothing
/// (battles, and callers that want the data only).
enum class MenuRedraw { All, Purse, None };

/// Quietly fetches the player's items, name, level and experience into `USER_DATA`, and redraws the head bar.
void makeGlobalMenuUpdate(MenuRedraw redraw = MenuRedraw::All);

} // namespace torva
