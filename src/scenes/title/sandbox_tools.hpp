#pragma once

#include "platform/node.hpp"

/// What the title offers in sandbox builds alone.
namespace torva::title {

[[nodiscard]] std::string selectedServerName();
void addServerSwitch(Group parent);
/// The way to the developer scenes.
void addDebugPanel(Group parent);
/// Stores a typed account number, under which the title then logs in.
void openAccountSwitch(double height);

} // namespace torva::title
