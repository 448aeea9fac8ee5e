#pragma once

#include "core/reply.hpp"
#include "core/upcalls.hpp"
#include "toolkit/icon.hpp"

namespace torva {

/// The windows that the select menu opens. Filled by scenes/team.
struct GrowthWindows {
    /// The full-screen picture of a character or a booster.
    Upcall<void(IconKind kind, const Record& unit)> showCharaImage;
    /// `onRaised` gets the reply of a success.
    Upcall<void(const Record& chara, const Record& skill, bool paysInPoints, OnReply onRaised)> skillLevelUp;
};

} // namespace torva
