#pragma once

/// The bench entries of the earlier campaign windows, the battle overlays and the small menu windows.
namespace torva::old {

void addQuestAndMenuExhibits();

} // namespace torva::old
