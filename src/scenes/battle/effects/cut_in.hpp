#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

namespace torva::battle {

/// Where a cut-in looks for its picture: among the characters, the monsters, or all downloaded images.
enum class CutInSide { Player, Enemy, StageEffect };

struct CutInUnit {
    int no = 355;
    int avatarNo = 0;
    Record imageNo = 1;
    Record skillPos; ///< Places the picture when no master row does.
};

/// The unit's portrait sweeps across the screen, above every layer, while the text is typed out over it.
Group skillCutInEffect(const CutInUnit& unit, CutInSide side, std::string_view text, const std::string& tag = {},
                       Action onEnd = {});

} // namespace torva::battle
