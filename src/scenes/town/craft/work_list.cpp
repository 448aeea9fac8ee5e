/*
 * Opens and refills a picker of equipment or items, passing each selection to the derived class's
 * `showDetail`; a result waiting in `lastResult_` replaces the selected record once.
 */
#include "scenes/town/craft/work_list.hpp"

namespace torva::town {

void WorkList::openList(std::vector<Record> records, double offset) {
    picker_.remove();
    const auto onSelect = [this](const PickerSelection& selection) {
        showDetail(selection.pane, std::exchange(lastResult_, {}).orElse(selection.record));
    };
    picker_ =
        itemSelectMenu(IconKind::Equip, ListKind::Equip, std::move(records), {.pushFunc = onSelect, .offset = offset});
}

void WorkList::reloadList(IconKind kind, std::vector<Record> records, double offset, Record result) {
    lastResult_ = std::move(result);
    picker_.uiData().infoGroup.removeChildren();
    picker_.reloadList(kind, kind == IconKind::Item ? ListKind::Item : ListKind::Equip, std::move(records), offset);
    // Drops a result that no selection took up during the reload.
    lastResult_ = {};
}

} // namespace torva::town
