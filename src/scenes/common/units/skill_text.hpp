#pragma once

#include "base/record.hpp"

namespace torva {

/// Whether a buff's `original_rate`, which ignores the level, stands in for its worked-out value.
enum class OriginalRate { Ignore, Prefer };

/// What a skill does at that level: its `info`, then that of each buff, with the values in place of "rate".
[[nodiscard]] std::vector<std::string> skillEffectLines(const Record& skill, int level,
                                                        OriginalRate original = OriginalRate::Ignore);

/// "Active" or "Passive"; a skill that does not say is passive.
[[nodiscard]] std::string_view skillKindWord(const Record& skill);

} // namespace torva
