#pragma once

#include "base/record.hpp"

namespace torva::team {

/// Lists the `reward` of an affection level-up, whose entries are [number, quantity] or [number, quantity, booster].
void affectionReward(const Record& data = {});

} // namespace torva::team
