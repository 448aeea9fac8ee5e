#pragma once

#include "platform/owner.hpp"

namespace torva::battle {

/// Offers a fallen team to go on for crystals, and answers true once that is paid for.
void offerContinue(Owner owner, int cost, std::function<void(bool continued)> answer);

} // namespace torva::battle
