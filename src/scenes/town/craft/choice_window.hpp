#pragma once

#include "scenes/common/units/icon_grid.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"

namespace torva::town {

/// The window in which the workshop offers a material or a gem.
inline CheckWindow openChoiceWindow(bool showsNoData) {
    const CheckWindow window = makeGeneralCheckWindow({.upperY = -100, .lowerY = 120});
    if (showsNoData) setImage(window, "image/ui/nodata.png").at(0, 10);
    return window;
}

/// The part of it between the ornament lines.
inline constexpr ControlRect choiceArea{0, -92, 480, 204};

} // namespace torva::town
