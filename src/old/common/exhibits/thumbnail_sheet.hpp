#pragma once

/// A bench page of the earlier thumbnails and rating bars, drawn from sample records.
namespace torva::old {

/// Adds the page to the earlier bench.
void installThumbnailSheet();

} // namespace torva::old
