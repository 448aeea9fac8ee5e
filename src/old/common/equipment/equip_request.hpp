#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

#include <functional>

/// The earlier request that puts a piece on a character's slot or takes it off, asking before it takes a piece from
/// another wearer.
namespace torva::old {

/// An equipment id of -1 or less takes off what the slot holds. `onDone` gets each reply: a success once the local
/// tables are reloaded, and every refusal at once, also when a question follows.
void saveSetEquip(Owner scene, const Record& character, const Record& slotType, std::int64_t equipmentId,
                  std::function<void(const Record& reply)> onDone = {});

/// The notice of a refusal, or "" when there is none: `messe` first, then the codes.
[[nodiscard]] std::string equipRefusalText(const Record& reply, bool takingOff);

} // namespace torva::old
