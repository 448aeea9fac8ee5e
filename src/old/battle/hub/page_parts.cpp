#include "old/battle/hub/page_parts.hpp"

#include "platform/effect.hpp"
#include "toolkit/press.hpp"

#include <algorithm>

namespace torva::old::battle {

Image pageBackground(Group parent, std::string_view path) {
    const Image image = setImage(parent, path);
    const Size shown = screen::size();
    if (image.width() > 0 && image.height() > 0) {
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

} // namespace torva::old::battle
