/*
 * Hands out the run's one `EarlierAccount` and tests the guide's progress from `USER_DATA` alone.
 */
#include "old/common/data/earlier_state.hpp"

#include "core/game_state.hpp"
#include "platform/runtime.hpp"

namespace torva::old {

EarlierAccount& earlier() {
    return perRun<EarlierAccount>();
}

// State 100 at level 9 gives true; level 10, or another state, gives false.
bool belowLastGuideLevel() {
    return USER_DATA()["tutorialState"].is(lastGuideState) && USER_DATA()["level"].integer() < lastGuideLevel;
}

} // namespace torva::old
