#pragma once

#include "base/color.hpp"
#include "base/record.hpp"
#include "platform/owner.hpp"

#include <optional>
#include <string>

namespace torva {

struct RewardWindowOptions {
    std::string title = "獲得";
    Record bonusList;              ///< Further records, shown after the others and marked "bonus".
    std::optional<Color> numColor; ///< Tints the counts.
    Record damage_data;            ///< `total_damage` and `now_damage`, each optional.
};

/// Shows a list of granted records until the player confirms. It files nothing: that is the caller's to do.
///
///     makeRewardWindow(*this, reply["get_items"], [this] { leave(); }, {.bonusList = reply["get_special_drop"]});
void makeRewardWindow(Owner owner, const Record& rewards, Action onClose = {}, const RewardWindowOptions& options = {});

} // namespace torva
