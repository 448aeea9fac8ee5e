#pragma once

namespace torva::old {

/// The earlier bench's entries for the global views that no earlier scene opens yet.
void addGlobalViewExhibits();

} // namespace torva::old
