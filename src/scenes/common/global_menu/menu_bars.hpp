#pragma once

#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/global_menu/player_display.hpp"

/// The two bars of one menu, for `makeGlobalMenu` to put together.
namespace torva {

inline constexpr std::string_view craftHeadBarName = "craft_drevik";

struct HeadBar {
    Layout elements;
    PlayerDisplay display;
};

HeadBar buildHeadBar(Group bar, std::string_view sceneName, const GlobalMenuOptions& options);
Layout buildSideBar(Group bar, std::string_view sceneName, const GlobalMenuOptions& options);

/// Asks for the scene and, once that is accepted, keeps the button from asking again.
bool leaveByMenuButton(Node button, std::string_view scene, const Record& post = {});

} // namespace torva
