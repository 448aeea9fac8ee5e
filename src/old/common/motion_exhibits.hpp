#pragma once

/// The earlier bench's page of the cut-out characters: each sample hero and mannequin in each named motion, and a
/// skill effect.
namespace torva::old {

void addMotionExhibits();

} // namespace torva::old
