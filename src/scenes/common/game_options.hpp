#pragma once

#include "base/record.hpp"

namespace torva {

/// How battles are shown on this device.
struct DisplayOptions {
    int fps = 30;
    std::string battleEffect = "low"; ///< Or "high", or "lowest".

    [[nodiscard]] Record record() const { return Record::map({{"fps", fps}, {"battleEffect", battleEffect}}); }
};

/// They start as the file "game_options" has them.
[[nodiscard]] DisplayOptions& gameOptions();
void saveGameOptions();

} // namespace torva
