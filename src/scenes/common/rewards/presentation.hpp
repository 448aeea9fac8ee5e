#pragma once

#include "platform/tween.hpp"
#include "toolkit/button.hpp"
#include "toolkit/particle.hpp"

/// What the full-screen presentations of rewards have in common.
namespace torva {

/// A group above every layer that goes at the next scene switch, as a window would.
[[nodiscard]] Group newPresentationLayer();
/// Removes the layer in the slot and puts a new one there, whose tweens no scene can cancel.
Group replacePresentation(Group& slot);

/// Its right edge stands at the point. The back key presses it while a tap would reach it.
Button newSkipButton(Group parent, Point right, double scale = 1);

/// Runs the motions one after the other. `easing` stands for those that name none.
void playInTurn(Node target, std::vector<Motion> motions, Easing easing = Easing::Linear);

/// The emitter whose "param.json" and "texture.png" lie in that folder under "image/effect/".
Emitter newFolderParticle(Group parent, std::string_view folder, const Record& overrides = {});

} // namespace torva
