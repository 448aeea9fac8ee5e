#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

/// The earlier generation's store prices.
namespace torva {

/// The products by `id`; absent until they are loaded.
[[nodiscard]] Record& IAP_DATA();
/// Loads them once. A reply without a list shows its error text and does not call back.
void getIapData(Owner owner, Action onDone);

} // namespace torva
