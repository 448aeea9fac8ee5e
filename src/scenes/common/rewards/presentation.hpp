#pragma once

#include "platform/node.hpp"
#include "toolkit/particle.hpp"

/// What the full-screen presentations of rewards have in common.
namespace torva {

/// A group above every layer that goes at the next scene switch, as a window would.
[[nodiscard]] Group newPresentationLayer();

/// The emitter whose "param.json" and "texture.png" lie in that folder under "image/effect/".
Emitter newFolderParticle(Group parent, std::string_view folder);

} // namespace torva
