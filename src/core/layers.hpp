#pragma once

#include "platform/node.hpp"

namespace torva {

/// The display layers, lowest first. Whatever is put on `stage()` itself lies above them and outlasts scene switches.
struct Layers {
    Group back_ui;
    Group camera; ///< The scenes; the only layer that the plain fade covers.
    Group fade;
    Group front_ui; ///< The head bar, the side menu and other furniture that outlives a scene.
    Group status_view;
    Group button_ui;
    Group front_adv; ///< The story player.
    Group front_downloader;
    Group front_message; ///< Emptied when a switch is accepted.
    Group scene_move_effect;
    Group front_blur; ///< The blurred captures behind popups. Emptied at every switch.
    Group now_front;  ///< Dialogs and windows. Emptied at every switch.
    Group web_view;
    Group touch_effect;
    Group nowLoadingGroup;
    Group effectBlocker;
};

[[nodiscard]] const Layers& layers();

} // namespace torva
