#pragma once

#include "platform/display.hpp"

/// The earlier home's present list: the gifts in the box with their titles and deadlines, a claim button each and,
/// when the server allows it, one for all. It shares the home's one list-window place with the news window.
namespace torva::old::home {

/// Asks for the box and opens the list over the host, which stands at the screen's origin.
void presentWindow(Group host);

/// The list place lies between the head bar and the bottom menu, which stand above the home's groups.
inline constexpr double listWindowHeight = 340;
inline constexpr Point listWindowPlace{160, 224};

/// The window in the host's list place: a new one takes the place of the one before.
void takeListWindowPlace(Group host, Node window);
void clearListWindowPlace(Group host);
/// Whether a window stands in the host's list place now.
[[nodiscard]] bool listWindowShown(Group host);

} // namespace torva::old::home
