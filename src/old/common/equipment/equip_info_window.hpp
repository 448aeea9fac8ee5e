#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

#include <functional>
#include <optional>

/// The earlier equipment detail: a full-screen page of one owned piece, with its mannequin or picture, its name and
/// refine grade, its statuses and skills, and its proficiency, evolution and forging areas above a sell button.
namespace torva::old {

struct EquipInfoPlace {
    std::optional<Point> center; ///< The screen's centre x, and half the height below the head bar.
    std::optional<double> width;
    std::optional<double> height; ///< The screen less the head bar and the bottom menu.
};

struct EquipInfoOptions {
    bool infoWindow = true;
    /// Runs at the end of every rebuild.
    std::function<void()> endFunc;
};

/// In `parent`, on behalf of `scene`, which outlives it. `equipment` is a record of the local `equips` table or a bare
/// item number. `onClose` gets {} or {remake, startId} as the window closes, and after a sale a second time
/// {sellDone, mode "sellDone"}. An empty group when there is no number or the master has no such item.
Group makeEquipInfoWindow(Owner scene, Group parent, const Record& equipment, const EquipInfoPlace& place = {},
                          std::function<void(const Record& result)> onClose = {}, EquipInfoOptions options = {});

/// Closes the detail of that group, as its back button does.
void closeEquipInfoWindow(Group window);

} // namespace torva::old
