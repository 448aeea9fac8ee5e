/*
 * Collects the owners that want the battle held and pauses all tweens under the battle tag until
 * the last owner has gone.
 */
#include "scenes/battle/view/battle_hold.hpp"

#include "platform/tween.hpp"

namespace torva::battle {

void BattleHold::keepWhile(Owner holder) {
    holders_.push_back(std::move(holder));
    update();
}

void BattleHold::update() {
    // Without holders there is nothing to release, so `resume` runs once, on the update that
    // empties the list.
    if (holders_.empty()) return;
    std::erase_if(holders_, [](const Owner& holder) { return !holder.alive(); });
    if (holders_.empty())
        tween::resume(battleTag);
    else
        tween::pause(battleTag);
}

void whenReleased(Owner owner, Action action) {
    // The tween carries the battle tag, so a hold stops it and its completion waits for the
    // release.
    tween::value(std::move(owner), 0, 0, {.time = 1, .tag = battleTag, .onComplete = std::move(action)}, {});
}

} // namespace torva::battle
