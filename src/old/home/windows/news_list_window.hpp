#pragma once

#include "platform/display.hpp"

/// The earlier home's news: the operator's notices in four tabs, and a notice's text or page in a popup. It shares the
/// home's one list-window place with the present list.
namespace torva::old::home {

/// Asks for the notices and opens the window over the host, which stands at the screen's origin.
void newsWindow(Group host);

} // namespace torva::old::home
