#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

#include <functional>
#include <string_view>

/// The earlier composition screen: up to five spare pieces of the same kind fed into a piece, for a price a piece,
/// filling its composition level (request 4040).
namespace torva::old {

/// Builds the screen in the parent and returns its group. `origin` is "bag" or "equip": the scene that the back button
/// and a finished composition level lead back to. The cost table must be among the masters (`withEquipmentCosts`).
Group composeView(Group parent, const Record& equip, std::string_view origin, std::function<void()> onEnd = {});

} // namespace torva::old
