#pragma once

#include "toolkit/image.hpp"

namespace torva {

/// The back button, in the screen's top left corner until it is moved. Without an action it only swallows touches.
Image setBackButton(Group parent, Action action = {});

/// Counts the object among the screen's ways back, which the back key of a screen may press in place of asking to
/// quit. The back buttons made below count already.
void markBackWay(Node button);
/// A way back that is no button, such as the backdrop of a window that a tap on it closes: the back key runs
/// `onBack` while a tap at `at`, a point of the screen, would reach the object.
void markBackWay(Node way, Point at, Action onBack);
/// For the newest way back inside the window that is no button, as its backdrop, a control in sight that ends the
/// window too, such as its button that confirms: where a finger shows the way back it points there, and not at an empty
/// corner of the backdrop. The back key still does what the way's own action does.
void pointBackWayAt(Group window, Node control);
/// A cover that any tap leads on from, such as a guide's line or a page that a tap closes: a tap on it runs `action` at
/// once, as `onTapped` does, and so does the back key while a tap at the screen's middle would reach the cover.
void onTappedOrBack(Node cover, Action action);
/// A backdrop that a tap on closes its window: a tap on it runs `action`, as `onTapped` does, and so does the back key
/// while a tap at the screen's corner, which a window's content leaves to the backdrop, would reach it.
void onBackdropTappedOrBack(Node backdrop, Action action);
/// A cover whose taps do nothing, such as one over a presentation before its way on shows: the back key does nothing
/// either while a tap at the screen's middle would reach the cover.
void holdBackKey(Node cover);
/// Does what a tap on the newest way back that a tap would reach now does; false when the screen offers none. A way
/// back that is pressed already, or disabled, takes the key and does nothing more.
bool pressBackWay();

struct WayBack {
    Node node;
    Point at; ///< Where a tap reaches it.
};

/// The newest way back that a tap would reach now, and where: a button at its centre, a way that is no button at the
/// control that `pointBackWayAt` named for it, else at the screen's bottom right corner where a tap there reaches it,
/// else at its own point. Nothing when the screen offers
/// none; a cover whose taps do nothing is none.
[[nodiscard]] std::optional<WayBack> newestWayBack();

/// Shows for a moment, above everything, that there is no going back.
void drawBackBan();

struct SceneBackButtonOptions {
    std::string imgPath = "image/ui/SideUI_S06.png";
    std::optional<double> x; ///< At the bottom right when not given.
    std::optional<double> y;
    bool slideIn = false;
};

/// The scene's back button on the layer `front_ui`, and its remover.
Image makeBackButton(const SceneBackButtonOptions& options = {}, Action onPress = {});
void delBackButton();

} // namespace torva
