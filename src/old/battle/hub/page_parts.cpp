/*
 * Builds display pieces under a parent that the caller hands in, and keeps no state between calls.
 * Backgrounds, plates and centred pages are returned for further placing, while the two tutorial
 * helpers return nothing and name their groups instead.
 */
#include "old/battle/hub/page_parts.hpp"

#include "old/common/frame/navigator.hpp"
#include "platform/effect.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/press.hpp"

#include <algorithm>

namespace torva::old::battle {

Image pageBackground(Group parent, std::string_view path) {
    const Image image = setImage(parent, path);
    const Size shown = screen::size();
    if (image.width() > 0 && image.height() > 0) {
        // The larger ratio covers the screen without distortion: 200 x 400 on a screen of 300 x
        // 500 gives 1.5 and 1.25, so 1.5 is taken and the height overflows to 600.
        const double factor = std::max(shown.width / image.width(), shown.height / image.height());
        image.withScale(factor);
    }
    touchOff(image);
    return image;
}

Group titlePlate(Group parent, std::string_view text, Point at) {
    const Group plate = newGroup(parent).at(at);
    setImage(plate, "image/ui/common/titlematerial.png");
    newText(plate, text, {.size = 14, .color = white, .outline = outlineFull}).fitWidth(200);
    return plate;
}

void greyOut(Node node) {
    // A group passes the call down to its children; the effect itself is set on the leaves.
    if (const Group group = asGroup(node); group.alive()) {
        for (const Node child : group.children())
            greyOut(child);
        return;
    }
    node.setEffect(effect::grayscale());
}

Group centredPage(Group parent, std::string_view name) {
    return newGroup(parent).at(screen::middle()).named(name);
}

void leadOn(Group parent, Point at) {
    // Unturned, the finger stands below and left of what it points at.
    newGuideFinger(newGroup(parent).named("stageLead"), {.position = at + Point{-24, 28}});
}

void leadLine(Group behind, std::string_view line, const NaviOptions& place) {
    const Group holder = newGroup(behind).named("stageLeadLine");
    holder.insert(makeLocalNavi(line, screen::middle(), place));
    holder.toBack();
}

} // namespace torva::old::battle
