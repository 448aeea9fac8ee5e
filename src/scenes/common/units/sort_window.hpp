#pragma once

#include "scenes/common/units/sort_settings.hpp"
#include "toolkit/dialog.hpp"

namespace torva {

struct SortWindowOptions {
    /// The saved file is neither read nor written.
    bool notSave = false;
    /// The field of the key to start from, in place of the saved or default one; and the order that goes with it.
    std::string defKey;
    SortOrder defOrder = SortOrder::Ascending;
    FilterState defFilter;
    /// The buttons of a row, and half the width of the rules under the titles, before the window's scale: the
    /// portrait screen of the earlier generation takes 4 and 215.
    int columns = 6;
    double halfWidth = 305;
};

using OnSorted = std::function<void(const std::vector<Record>& sorted, const SortSettings& settings)>;

/// Lets the player choose a key, an order and filters for the whole list. "実行" saves the choice and calls back; a tap
/// beside the buttons only closes. Without a kind there is nothing to choose, and the list comes back as it is.
CheckWindow makeSortWindow(Owner owner, std::vector<Record> list, std::optional<ListKind> kind, OnSorted onSorted,
                           const SortWindowOptions& options = {});

} // namespace torva
