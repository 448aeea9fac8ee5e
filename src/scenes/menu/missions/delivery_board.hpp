#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"
#include "scenes/menu/rules/mission_kind.hpp"

namespace torva::menu {

/// The normal or the event board, from its list reply. Its bar is piled over the scene's own menu, which thus comes
/// back as it was; the bar goes with the board.
Group openDeliveryBoard(MissionKind kind, const Record& reply, bool eventHide);

} // namespace torva::menu
