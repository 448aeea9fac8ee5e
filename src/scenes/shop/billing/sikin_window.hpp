#pragma once

namespace torva::shop {

/// The older crystal purchase: the price list as a popup over any scene. No screen opens it.
void sikinWindow();

} // namespace torva::shop
