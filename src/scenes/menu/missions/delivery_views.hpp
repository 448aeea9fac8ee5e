#pragma once

#include "platform/node.hpp"
#include "scenes/menu/rules/deliveries.hpp"

namespace torva::menu {

inline constexpr double deliveryRowPitch = 67;

void drawDeliveryRow(Group row, const DeliveryRequest& request);

struct DeliveryActions {
    Action decline; ///< Not offered for an event's request.
    Action handIn;
};

/// The panel that slides in beside the board.
Group newDeliveryDetails(Group window, const DeliveryRequest& request, const DeliveryActions& actions);

} // namespace torva::menu
