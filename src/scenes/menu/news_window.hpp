#pragma once

namespace torva::menu {

/// The operator's notices: their titles at the left, and the chosen one beside them as a text or a web page.
void newsWindow();

} // namespace torva::menu
