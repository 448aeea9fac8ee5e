#pragma once

#include "toolkit/popup.hpp"

/// The live popup on the portrait screen, and moved into an earlier scene's own groups.
namespace torva::old {

/// As the live options, with the earlier defaults measured on the portrait screen: the centre x, 10 above the centre y,
/// 90 % of the width and 85 % of the height.
struct PopupPlace {
    std::optional<Point> position;
    std::optional<double> width;
    std::optional<double> height;
    CloseMode closeMode = CloseMode::BottomButton;
    int style = 1;
    bool opening = true;
    Action onClose;
};

Popup makePopupWindow(const PopupPlace& place = {});

/// Moves the popup into the host, with the blurred capture behind it, so that it stands above the host's view and
/// below what lies over the host, which stands at the screen's origin. The capture goes with the popup, also when the
/// popup is merely emptied.
void insertPopup(Group host, Popup popup);

} // namespace torva::old
