#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"
#include "platform/owner.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/text.hpp"

#include <vector>

namespace torva::old::growth::outfit {

/// What the selection needs of the equipment scene.
/// Whether the player holds a piece that the unit could wear in the slot of that role, as the selection would list it.
[[nodiscard]] bool anyWearable(const Record& unit, const Record& slotRole);

struct SelectHost {
    Owner owner;
    Record unit;      ///< The unit shown, as `partners` holds it.
    int slot = 1;     ///< The slot that the piece is for.
    Record slotRoles; ///< Slot number → its `equip_roles` row.
    Action onEquipped;
};

/// The pieces that the unit may wear in one slot, sorted, and the question that puts one on (request 4044). It lies
/// above the scene's layers until its back button or a piece put on removes it.
class SelectView {
public:
    explicit SelectView(SelectHost host);
    ~SelectView();
    SelectView(const SelectView&) = delete;
    SelectView& operator=(const SelectView&) = delete;

    [[nodiscard]] bool open() const { return view_.alive(); }

private:
    void buildFrame();
    void readSortChoice();
    void buildHeader();
    void fillList(const std::vector<Record>& sorted);
    void openSortWindow();
    void pointAtFirstCell();
    void ask(Record piece);
    void wear(Record piece);
    void speak();
    void close();

    SelectHost host_;
    Record choice_;
    std::vector<Record> firstSorted_;
    Group view_, list_;
    Text keyName_, filterText_;
    ItemInfoPopup info_;
};

} // namespace torva::old::growth::outfit
