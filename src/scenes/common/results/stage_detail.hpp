#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

#include <functional>

namespace torva {

enum class StageDetailPart { All, Mission, Drop };

struct StageDetail {
    /// For the caller to place; its origin is the middle of its top edge. It scrolls, except for the missions alone.
    Group view;
    /// Dead when no missions are shown.
    Node missionTitle;
};

struct StageDetailOptions {
    /// The number whose picture shows a drop's item, where the caller's numbers name other things than the shared
    /// pictures do; the item's own number when unset.
    std::function<Record(const Record&)> pictureOf;
    /// The most that the view stands high; a taller panel scrolls within it.
    double tallest = 330;
    /// The room above the first section and below the last, within the view.
    double inset = 10;
};

/// The earlier generation's panel of a stage's star conditions, boss experience and drops. `stars` has one value for
/// each condition, 1 when it was earned before and 2 when it has just been; without them the conditions are left out.
StageDetail newStageDetailData(Group parent, const Record& stage, const Record& stars = {},
                               StageDetailPart part = StageDetailPart::All, const StageDetailOptions& options = {});

} // namespace torva
