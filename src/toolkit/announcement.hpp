#pragma once

#include "platform/owner.hpp"

#include <string>

/// Animated notices over a blurred screen, which a tap closes once their text has been typed out.
namespace torva {

/// A cut-in banner of one line. Calls back as it starts to fade.
void showAlertSuper(Owner owner, std::string_view text, Action onClose = {});
/// A framed notice with a title. Calls back once it has faded.
void showAlertNormal(Owner owner, std::string_view title, std::string_view body, Action onClose = {});

} // namespace torva
