/*
 * Shows two status cards side by side, the unit as it is and as it would become, over a darkened
 * screen with a no and a yes button. Only the no button removes the overlay here; the yes button
 * hands it on.
 */
#include "scenes/team/growth_preview.hpp"

#include "core/layers.hpp"
#include "core/settings.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"

namespace torva::team {
namespace {

void addCard(Group overlay, double x, const Record& unit, const StatusOptions& options) {
    const Group card = newGroup(overlay).at(x, -38);
    setImage(card, "image/ui/Team_skill_base.png").sized(220, 210);
    for (const double y : {-107, 107})
        setImage(card, "image/ui/Team_skill_LINE.png").at(0, y);
    const Group status =
        showStatus(card, unit["fid"].present() ? IconKind::Fairy : IconKind::Chara, unit, options).scaledBy(1.25);
    // Moves the card's content so that the middle of its bounds falls on the card's origin: with a
    // middle of (5, -3), the position shifts by (-5, 3). It comes after the scaling, which changes
    // the bounds.
    status.setPosition(status.position() - status.boundsInParent().center());
}

} // namespace

Group openGrowthPreview(const Record& unit, StatusOptions after, std::string_view text,
                        std::function<void(Group overlay)> onYes) {
    const Group overlay = newGroup(layers().now_front).at(screen::center);
    touchOff(newRect(overlay, screen::width, screen::height).filled(black.withAlpha(0.8)));
    after.color = fontColorOMFM;
    // Only the colour and the rank limit are passed on, so that this card shows none of the growth
    // that `after` describes.
    addCard(overlay, -132, unit, {.color = after.color, .rank_max = after.rank_max});
    addCard(overlay, 132, unit, after);
    flashing(setImage(overlay, "image/ui/Team_skill_Arrow.png").at(0, -38), 1000);
    newText(overlay, text, {.size = 20, .color = white}).at(0, 93).fitWidth(520);
    Push(setImage(overlay, "image/ui/Team_skill_NO.png").at(-70, 134), [overlay] { overlay.remove(); });
    Push(setImage(overlay, "image/ui/Team_skill_YES.png").at(70, 134),
         [overlay, onYes = std::move(onYes)] { onYes(overlay); });
    return overlay;
}

} // namespace torva::team
