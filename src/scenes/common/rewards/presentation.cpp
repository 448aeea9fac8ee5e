#include "scenes/common/rewards/presentation.hpp"

#include "core/layers.hpp"
#include "core/text_table.hpp"
#include "platform/display.hpp"
#include "toolkit/back_button.hpp"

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

Group replacePresentation(Group& slot) {
    slot.remove();
    slot = newPresentationLayer();
    tween::protect(slot);
    return slot;
}

Button newSkipButton(Group parent, Point right, double scale) {
    const Button button =
        makeGeneralButton(parent, "image/ui/adv_skip.png", inPlayersLanguage("スキップ", "跳過"), {.size = 10})
            .scaledBy(scale);
    // The back key skips while the button shows, where it would ask to quit over the presentation.
    markBackWay(button);
    return button.at(right.x - button.getWidth() / 2, right.y);
}

void playInTurn(Node target, std::vector<Motion> motions, Easing easing) {
    if (motions.empty()) return;
    Motion first = std::move(motions.front());
    motions.erase(motions.begin());
    if (first.easing == Easing::Linear) first.easing = easing;
    first.onComplete = [=] { playInTurn(target, motions, easing); };
    tween::to(target, std::move(first));
}

Emitter newFolderParticle(Group parent, std::string_view folder, const Record& overrides) {
    return newParticle(parent, fmt::format("image/effect/{}/param.json", folder),
                       fmt::format("image/effect/{}/texture.png", folder), {.emitterParams = overrides});
}

} // namespace torva
