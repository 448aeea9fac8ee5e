#pragma once

#include "core/reply.hpp"

/// The steps that the live title and the earlier one take alike on the way in.
namespace torva::title {

/// The server's words for a login that did not let the player in, else general ones.
[[nodiscard]] std::string loginFailureText(const Reply& reply);
/// Why the user record keeps the player at the title: its refusal, or a ban. Empty when the player may go on.
[[nodiscard]] std::string userRecordRefusal(const Reply& reply);
/// While a title waits for several replies, each of which stops the indicator, this puts it up again. A window that
/// asks the player something (a retry above the windows' layer among them) is left free of it.
void keepIndicatorUp();

} // namespace torva::title
