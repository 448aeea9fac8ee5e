#pragma once

#include "base/record.hpp"

namespace torva::menu {

/// Where a mission is played. A mission without a screen has no `scene`.
struct GoToTarget {
    std::string caption;
    std::string scene;
    Record post = Record::map();
};

/// By the `type` of a daily mission, by that of a weekly one, and by the number of a cumulative one.
[[nodiscard]] GoToTarget getMissionType(int type);
[[nodiscard]] GoToTarget getMissionTypeWeekly(int type);
[[nodiscard]] GoToTarget getMissionCumulationType(int no);

} // namespace torva::menu
