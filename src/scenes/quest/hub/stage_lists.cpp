/*
 * Lays out the column of stage buttons and the stack of prize blocks. Both place their parts by a
 * running height, so blocks must be added in display order and `finish` called last.
 */
#include "scenes/quest/hub/stage_lists.hpp"

#include "scenes/quest/rules/selection.hpp"
#include "scenes/quest/stagecraft.hpp"
#include "toolkit/button.hpp"
#include "toolkit/press.hpp"

namespace torva::quest {

void addStageButtons(Group rows, const Record& stages, const StageButtonLook& look,
                     const std::function<void(const Record& stage)>& onPick) {
    // Raised before use: the first button stands at 25, the next at 75.
    double y = -25;
    for (const Record& stage : byStageNo(stages)) {
        const Button button =
            makeGeneralButton(rows, look.image, stage["name"].text(), {.size = 14, .color = look.label});
        button.at(0, y += 50).withScale(0.8);
        button.onPress([onPick, stage] { onPick(stage); });
        if (!stage["close_flag"].isSet()) continue;
        button.withAlpha(0.6).changeEffect();
        setTouchFlag(button, false);
    }
}

RewardBlocks::RewardBlocks(Group parent, Point top, Size size) : content_(newListContent(parent, top)), size_(size) {}

Group RewardBlocks::add(const Prizes& prizes, PrizeGrid grid, bool current) {
    // Noted before the return for no prizes, so a current stage without any still scrolls to where
    // its block would stand.
    if (current) currentY_ = height_;
    if (prizes.empty()) return {};
    const Group block = newGroup(content_).at(0, height_);
    grid.firstY = 48;
    addPrizes(block, prizes, grid);
    // One row of prizes takes 80, and each further row adds `prizeStep`.
    height_ += 80 + prizeStep * (grid.rowsFor(prizes) - 1);
    return block;
}

void RewardBlocks::finish() const {
    makeScrollable(content_, size_).setYpos(currentY_, 500);
}

} // namespace torva::quest
