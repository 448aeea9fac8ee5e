#pragma once

#include "scenes/battle/rules/field.hpp"

/// What a stage event does to the field once it has been announced.
namespace torva::battle {

void applyStageEvent(Field& field, const StageEvent& event, Step next);

} // namespace torva::battle
