#pragma once

#include "scenes/common/units/sort_settings.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/icon.hpp"

namespace torva {

/// The controls of a `SortedUnits`, which must outlive them. They change its settings and then call back, so that the
/// list is drawn again.
class SortBar : public Chainable<SortBar, Group> {
public:
    using Chainable::Chainable;

    /// Shows the list's settings again, after the caller has changed them.
    void update() const;
};

/// The piece "sortPrefab", 250 by 26 units around its origin: the key, the filter state and the order arrow.
SortBar newSortBar(Group parent, SortedUnits& units, Action onChange);
/// The piece "sort", 76 by 22 units: one button with the key and the order's mark, over the filter state.
/// `onOpened` may dress the sort window.
SortBar newSortButton(Group parent, SortedUnits& units, Action onChange, bool notSave = false,
                      std::function<void(CheckWindow)> onOpened = {});

/// A unit's icon in a sorted list, with its count and, under it, the value that it is sorted by.
Icon newSortedIcon(Group cell, const Record& unit, IconKind kind, const SortSettings& settings);

} // namespace torva
