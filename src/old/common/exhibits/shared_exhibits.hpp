#pragma once

/// The earlier bench's pages of the shared pieces, so that each can be looked at and tried from the bench.
namespace torva::old {

void addSharedExhibits();

} // namespace torva::old
