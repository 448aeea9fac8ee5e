#include "scenes/common/rewards/presentation.hpp"

#include "core/layers.hpp"
#include "platform/display.hpp"

#include <fmt/format.h>

namespace torva {

Group newPresentationLayer() {
    const Group layer = newGroup(stage());
    // The scene manager empties `now_front` at every switch, and takes the layer along by this tether.
    const Group tether = newGroup(layers().now_front);
    tether.onRemove([layer] { layer.remove(); });
    layer.onRemove([tether] { tether.remove(); });
    return layer;
}

Emitter newFolderParticle(Group parent, std::string_view folder) {
    return newParticle(parent, fmt::format("image/effect/{}/param.json", folder),
                       fmt::format("image/effect/{}/texture.png", folder));
}

} // namespace torva
