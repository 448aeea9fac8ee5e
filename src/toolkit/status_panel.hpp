#pragma once

#include "toolkit/icon.hpp"

namespace torva {

struct StatusOptions {
    Color color = white;
    int rank_max = 5; ///< The number of star places.
    /// Previews: a row with the new `rank`; a row with the new `break_level` and the gain of each status; the levels
    /// gained as `level` with the gain per level of each status.
    Record rankUp;
    Record breakUp;
    Record levelUpStatus;
    Record changeChara;      ///< The thing to compare with.
    bool statusHide = false; ///< Equipment lists its enchantments and gems in place of its statuses.
    bool gvgInfo = false;    ///< A dish, item, gem or skill shows its description too.
};

/// A large icon with the thing's name, stars, level and statuses, in a new group:
/// `showStatus(preview, IconKind::Chara, chara, {.rankUp = nextRank}).at(90, 40)`.
Group showStatus(Group parent, IconKind kind, const Record& record, const StatusOptions& options = {});
/// The same panel for a skill record.
Group showSkillStatus(Group parent, const Record& skill, const StatusOptions& options = {});

} // namespace torva
