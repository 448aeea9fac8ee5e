/*
 * Opens the frame that growth scenes share; the navigator groups hang on the front layer, not
 * under `root`, so they are no part of the returned `game` group.
 */
#include "old/growth/parts/growth_layers.hpp"

#include "core/layers.hpp"
#include "core/music_player.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/top_values.hpp"

namespace torva::old::growth {

GrowthLayers openGrowthLayers(Group root) {
    bgm().loadPlay("sound/document/bgm/home.wav");
    GrowthLayers made;
    made.game = newGroup(root);
    made.bg = newGroup(made.game);
    made.main = newGroup(made.game);
    made.nextNavi = newGroup(layers().now_front);
    made.nextNavi2 = newGroup(layers().now_front);
    makeHeadBar();
    setTopValue();
    return made;
}

} // namespace torva::old::growth
