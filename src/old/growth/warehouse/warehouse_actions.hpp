#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"
#include "toolkit/popup.hpp"

#include <functional>

/// What a press on a cell of the earlier warehouse opens: the item's popup with the actions of its kind (opening gift
/// boxes, taking equipment apart, strengthening and composing it, converting unit data or composing a unit from it,
/// selling), and the windows of those actions.
namespace torva::old::growth {

/// What the actions need of the warehouse.
struct WarehouseHost {
    Owner owner;
    Group popups;       ///< Where the popups stand.
    Group pointers;     ///< The first pointer layer of the tutorial.
    Action redraw;      ///< The list drawn again from what it was built from.
    Action tutorialOn;  ///< The view built again once the tutorial has moved on.
    Action refreshHead; ///< The head bar's values read again.
};

/// The equipment windows that strengthen and compose a piece, which the equipment screens provide. Each calls back
/// once it has changed the piece (with the new record when there is one).
struct EquipmentWindows {
    std::function<void(Group parent, Record piece, std::function<void(const Record& updated)> onDone)> strengthen;
    /// `origin` is the scene that the composition leads back to: "bag" or "equip".
    std::function<void(Group parent, Record piece, std::string_view origin, Action onEnd)> compose;
};
[[nodiscard]] EquipmentWindows& equipmentWindows();

/// Asks whether to spend the costs (pairs of item number and count), each shown as an icon with its count; "はい"
/// closes the question and calls `onYes`.
Popup checkView(Group parent, const Record& costs, Action onYes);

/// Opens the popup that suits the entry's kind.
void openEntry(const WarehouseHost& host, Record entry);

} // namespace torva::old::growth
