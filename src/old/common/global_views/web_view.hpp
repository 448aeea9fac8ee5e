#pragma once

#include "platform/node.hpp"

/// The earlier in-app web view and the two pages that open in it.
namespace torva::old {

/// Slides a grey screen with a title bar and a close button up into the layer and loads the page in it; the kind
/// "credit" takes the credits title bar. The page steers the game through command addresses. In the simulator the
/// system browser opens the page instead, and the call gives true.
bool webViewFunc(Group layer, std::string_view url, std::string_view kind);
/// The support page of the app-master record's `supurl`, for this account.
void supportFunc();
/// The credits page of the app-master record's `creditURL`.
void creditFunc();

} // namespace torva::old
