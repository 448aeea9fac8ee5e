/*
 * Fills the gaps of a popup request with portrait-screen defaults and hands it to the live
 * toolkit; a finished popup can then be moved into a host group together with its blurred
 * captures.
 */
#include "old/common/frame/popup.hpp"

#include "core/layers.hpp"

namespace torva::old {
namespace {

constexpr Size portraitScreen{320, 480};

} // namespace

Popup makePopupWindow(const PopupPlace& place) {
    // On the 320 by 480 screen the defaults give the centre (160, 230), a width of 288 and a
    // height of 408.
    return torva::makePopupWindow(
        {.position = place.position.value_or(Point{portraitScreen.width / 2, portraitScreen.height / 2 - 10}),
         .width = place.width.value_or(0.9 * portraitScreen.width),
         .height = place.height.value_or(0.85 * portraitScreen.height),
         .closeMode = place.closeMode,
         .style = place.style,
         .opening = place.opening,
         .onClose = place.onClose});
}

void insertPopup(Group host, Popup popup) {
    if (!host.alive() || !popup.alive()) return;
    std::vector<Node> captures = layers().front_blur.children();
    for (const Node capture : captures)
        host.insert(capture);
    // Inserted after the captures, so that it stands over them.
    host.insert(popup);
    // A child of the popup's own, so that emptying the popup takes the captures too.
    const Node guard = newGroup(popup).named("captureGuard");
    guard.onRemove([captures] {
        for (const Node capture : captures)
            capture.remove();
    });
}

} // namespace torva::old
