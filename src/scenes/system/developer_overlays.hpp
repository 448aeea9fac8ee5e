#pragma once

/// The developer's guide lines and memory figures, above every layer.
namespace torva::system_views {

/// The edges and centre lines of the content area; shown while `F12_DEBUG` is on.
void addGuideLines();
void addMemoryOverlay();
void showDeveloperOverlays(bool shown);

} // namespace torva::system_views
