#pragma once

/// The earlier bench's pages of the hero and equipment screens: each sample hero and mannequin in each named motion
/// with a skill effect, the hero detail, and the inventory of equipment and of items.
namespace torva::old {

void addMotionExhibits();

} // namespace torva::old
