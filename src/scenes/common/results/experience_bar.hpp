#pragma once

#include "base/record.hpp"
#include "toolkit/gauge.hpp"

/// Experience gauges that run through the levels that a battle has brought.
namespace torva {

struct ExperienceGain {
    int levels = 0;   ///< How often the gauge fills up.
    double share = 0; ///< Where it comes to rest.
};

/// How far into its level that cumulative experience is, by the master table of that name.
[[nodiscard]] double levelShare(std::string_view table, const Record& level, const Record& exp);

/// From a result's `newLv`, `newExp` and `subLv`; `level` stands in for a missing `newLv`.
[[nodiscard]] ExperienceGain unitGain(std::string_view table, const Record& gain, const Record& level);

/// The commander's share as `USER_DATA` has it.
[[nodiscard]] double commanderShare();

/// Files the commander's experience of a result into `USER_DATA`, and gives the way there; nothing when the result
/// does not tell it.
[[nodiscard]] std::optional<ExperienceGain> fileCommanderGain(const Record& result);

/// Runs the gauge, a second for each pass. At each new level a "Level Up" rises that far from it.
void runExperience(WipeGauge gauge, const ExperienceGain& gain, double rise, Action onLevel = {});

} // namespace torva
