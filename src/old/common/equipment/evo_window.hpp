#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

#include <functional>
#include <optional>

/// The earlier evolution of a piece of equipment: the server names the material and the count, the player confirms,
/// a new star lands on the piece, and the before-and-after comparison ends it.
namespace torva::old {

/// A group for the caller's container, or nothing without an id; the window joins it when the check has come.
/// `onClose` gets {remake}: true once the evolution was asked for, whatever the server answered.
std::optional<Group> makeEvoWindow(Group parent, std::optional<std::int64_t> equipmentId,
                                   std::function<void(const Record& result)> onClose = {});

} // namespace torva::old
