#pragma once

#include "core/system_upcalls.hpp"

namespace torva::system_views {

/// Offers to send a failed request again, or to return to the title.
void openRequestErrorWindow(const RequestFailure& failure);

} // namespace torva::system_views
