#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

namespace torva::guild {

/// A member or an applicant, drawn into a row of a list. A press on the portrait opens the profile.
Group memberRow(Group row, const Record& member);

/// The two places at the row's right end, by their x.
enum class RowSlot { Inner = 75, Outer = 120 };
void addRowButton(Group row, RowSlot slot, std::string_view label, Action onPress);

} // namespace torva::guild
