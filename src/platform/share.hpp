#pragma once

#include "platform/owner.hpp"

#include <string_view>

/// The system's share sheet. Its desktop form only logs, and answers on the next frame.
namespace torva::share {

[[nodiscard]] bool available();
void open(Owner owner, std::string_view message, std::string_view link, std::function<void(bool sent)> onEnd);

} // namespace torva::share
