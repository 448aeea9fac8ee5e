#pragma once

namespace torva::menu {

/// The grid of secondary entries. It stays open under the windows that they open.
void menuWindow();

} // namespace torva::menu
