#pragma once

#include "platform/display.hpp"

#include <tuple>

/// The layers that the team and the enhancement scenes open with.
namespace torva::old::growth {

struct GrowthLayers {
    Group game, bg, main, nextNavi, nextNavi2;

    /// The five groups in that order, to be tied to a scene's own.
    [[nodiscard]] std::tuple<Group, Group, Group, Group, Group> groups() const {
        return {game, bg, main, nextNavi, nextNavi2};
    }
};

/// Starts the home music, makes the scene's game group under `root` with its background and main groups, the two
/// navigator groups on the front layer, and the head bar with its values.
[[nodiscard]] GrowthLayers openGrowthLayers(Group root);

} // namespace torva::old::growth
