#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

/// Scrolling lists of what a pack or a box holds. A row is [number, quantity, kind]; `records` and `texts` are keyed
/// like the rows. A list ends at the first row whose thing has no master record.
namespace torva {

/// A pack for sale, on `now_front`. A tap beside its icons closes it.
Group itemInfoAll(const Record& rows, const Record& records = {}, Point position = screen::center);

/// A box, above every layer; `texts` are the chances.
Group itemInfoAllBox(const Record& rows, const Record& texts, const Record& records, Point position = screen::center);
/// Asks the server what the box holds and lists it; a refusal shows its error text.
void showBoxContents(Owner owner, const Record& boxNo);

/// The earlier generation's list of rewards, each with `no` and `add_qty`, above every layer.
Group DispatchRewardAll(Owner owner, const Record& rewards, Action onClose = {}, Point position = screen::center);

} // namespace torva
