#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

#include <functional>
#include <optional>

/// The earlier info popup for one item or piece of equipment: thumbnail, type and wearer, name with its refine grade,
/// type, attribute and magic icons, the owned count, the non-zero statuses or the description, a sell button, and
/// arrows for browsing a list.
namespace torva::old {

struct ItemInfoOptions {
    bool trans = true;
    bool sell = true;
    bool rMove = true;
    bool lMove = true;
};

/// The window's height: equipment 255, or 130 without `atk` and `matk`; items 110, or the description's height plus 65.
[[nodiscard]] double itemInfoHeight(const Record& record, const Record& master);

/// `item` is a record or a bare item number. `browse` gets 1 for the right arrow and 2 for the left; `done` gets the
/// sell window's result with `mode` "sellDone". An empty group when the number names no item with a type.
Group makeItemInfoWindow(Group parent, const Record& item, std::function<void(int index)> browse = {},
                         std::function<void(const Record& result)> done = {}, ItemInfoOptions options = {});

} // namespace torva::old
