#pragma once

#include "core/request.hpp"
#include "protocol/old/growth.hpp"
#include "protocol/old/home.hpp"

/// The requests of the skill training, typed.
namespace torva::old::growth::training {

using RequestCode = protocol::old::growth::Code;

/// The two tables that the training reads and no login set holds.
[[nodiscard]] Request trainingMasters();
[[nodiscard]] Request slotStatus();

struct TrainingStart {
    std::int64_t pid = 0; ///< The unit's instance number.
    int slot = 1;
    Record sid;   ///< The skill entry's own number.
    int item = 0; ///< The research book.
    int count = 1;
};
[[nodiscard]] Request startRequest(const TrainingStart& start);
/// Finishing now for so many crystals.
[[nodiscard]] Request finishNowRequest(std::int64_t crystals, int slot);
[[nodiscard]] Request collectRequest(int slot);
[[nodiscard]] Request cancelRequest(int slot);

} // namespace torva::old::growth::training
