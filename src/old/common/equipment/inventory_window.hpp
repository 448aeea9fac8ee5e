#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The earlier inventory: a scrolling grid of the player's items or equipment from the local database, filtered and
/// sorted by settings saved per list, with an owned-count header, an equipment-change mode, a remove cell, the bulk
/// sale and the capacity expansion.
namespace torva::old {

struct InventoryOptions {
    bool window = false;
    std::optional<int> equipsChange; ///< The hero whose wearable pieces are marked.
    std::string sortName = "basis";
    bool syozisu = false;
    bool multiSelect = false;
    bool equipsRemove = false;
    bool sortEquipType = false;
    bool bulkSale = false;
    std::function<void()> endFunc;
};

/// What a press on a cell reports; `itemID` and `itemNo` are -1 for the remove cell.
struct InventoryPress {
    Record item;
    Record itemMaster;
    std::int64_t itemID = -1;
    std::int64_t itemNo = -1;
    Group group;
};

struct InventoryPlace {
    std::optional<Point> center;
    std::optional<double> width;
    std::optional<double> height;
};

/// In `parent`. `source` is "item" or "items", "equip", or a list of records used as they stand. The grid is built 5 ms
/// later.
Group makeItemListWindow(Group parent, const Record& source, const InventoryPlace& place = {},
                         std::function<void(const InventoryPress&)> onPress = {}, InventoryOptions options = {});

/// Builds the grid of that window again, scrolled to the record of `startId` when given.
void remakeItemList(Group window, std::optional<std::int64_t> startId = {}, bool transFlag = true);

/// The records that the window's last build drew, in list order; for tests and the bench.
[[nodiscard]] std::vector<Record> itemListRecords(Group window);

} // namespace torva::old
