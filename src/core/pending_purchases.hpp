#pragma once

#include "base/record.hpp"

namespace torva {

enum class PendingPurchase { Save, Delete };

/// Keeps or forgets a store transaction, by its `identifier`, in the file "idata". It acts only when the setting
/// `iapDataCheckFlag` is on.
void iapDataFunc(PendingPurchase operation, const Record& transaction);

} // namespace torva
