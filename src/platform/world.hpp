#pragma once

#include "platform/input/dispatcher.hpp"
#include "platform/text/fonts.hpp"
#include "platform/time/timers.hpp"
#include "platform/time/tweens.hpp"
#include "platform/tree/texture.hpp"
#include "platform/tree/tree.hpp"

namespace torva::detail {

/// What the platform's free functions and handles act on. It is the runtime's, and private to this layer.
struct World {
    Lifetime application;
    double elapsedMs = 0;
    bool debugOutput = false;
    /// What has ended during the running event, and may still be on the call stack.
    std::vector<std::shared_ptr<void>> released;

    Fonts fonts;
    TextureCache textures;
    Tree tree;
    Timers timers;
    Tweens tweens;
    Dispatcher input;
};

[[nodiscard]] World& world();
/// Null outside a run, where a handle that was kept too long must still be harmless.
[[nodiscard]] World* worldIfAny();

} // namespace torva::detail
