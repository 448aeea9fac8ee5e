#pragma once

#include "scenes/quest/hub/prizes.hpp"

/// The lists of all stages that the tower and the raid event have in common.
namespace torva::quest {

struct StageButtonLook {
    std::string_view image;
    Color label = white;
};

/// A button for each stage, by ascending `stage_no`; one with `close_flag` is grey and does nothing.
void addStageButtons(Group rows, const Record& stages, const StageButtonLook& look,
                     const std::function<void(const Record& stage)>& onPick);

/// A scrolling list with a block of prizes for each stage.
class RewardBlocks {
public:
    RewardBlocks(Group parent, Point top, Size size);

    /// Gives the block, for its heading, with the origin at the middle of its top. A stage without prizes takes no
    /// room, and its block is dead.
    Group add(const Prizes& prizes, PrizeGrid grid, bool current);
    /// Glides to the current stage's block.
    void finish() const;

private:
    Group content_;
    Size size_;
    double height_ = 0;
    double currentY_ = 0;
};

} // namespace torva::quest
