#pragma once

#include "core/sorting.hpp"
#include "toolkit/icon.hpp"

namespace torva {

/// The parts of the layout "scene_item_select".
struct PickerParts {
    Group listGroup;
    Group infoGroup;
    Group optionGroup; ///< Under the list, for the caller's buttons; the caller empties it.
};

/// The list window from which the player picks one unit.
class UnitPicker : public Chainable<UnitPicker, Group> {
public:
    using Chainable::Chainable;

    [[nodiscard]] PickerParts uiData() const;

    /// Shows another list by its kind's saved sort, and selects the first cell. What is not given stays.
    void reloadList(std::optional<IconKind> kind, std::optional<ListKind> sortType, std::vector<Record> list,
                    double offset = 0) const;

    enum class Select { First, Nothing };
    /// Draws the grid again, with owned records as `USER_DATA` holds them now.
    void rebuild(Select select = Select::First) const;
    /// Asks `isMarked` again for the cells in sight.
    void updateMarks() const;

    /// Closes the picker, as its back button does.
    void endFunc() const;
};

/// A cell that has become the selected one.
struct PickerSelection {
    Group pane; ///< Already emptied.
    Record record;
    Icon icon; ///< It goes when its cell is scrolled out of sight.
    UnitPicker picker;
    PickerParts uiData;
    bool tapped = false;   ///< By the player, and not by the picker as its first cell.
    bool sameFlag = false; ///< Tapped while it was the selected one.
    bool nowEquip = false; ///< The cell of `equipData`.
};

struct PickerOptions {
    std::function<void(const PickerSelection&)> pushFunc;
    Action endFunc; ///< Runs as the picker starts to close; not at a scene switch.
    double offset = 0;
    /// The sort bar's width. With it, a list of equipment opens without its count.
    std::optional<double> baseScale;
    /// What is set now: it stands first, under that caption.
    Record equipData;
    std::string equipText;
    bool showLimit = false; ///< Captions exclusive equipment.
    /// The units whose numbers are keys of the map get the caption.
    Record limitList;
    std::string limitText;
    /// For a multiple choice: whether the entry's cell is darkened.
    std::function<bool(const Record&)> isMarked;
};

/// `pushFunc` hears the first cell before this returns.
///
///     itemSelectMenu(IconKind::Fairy, ListKind::Fairy, USER_DATA()["fairys"].values(), {.pushFunc = showBooster});
UnitPicker itemSelectMenu(IconKind kind, ListKind sortType, std::vector<Record> list, PickerOptions options = {});

} // namespace torva
