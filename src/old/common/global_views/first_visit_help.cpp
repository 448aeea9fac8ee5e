#include "old/common/global_views/first_visit_help.hpp"

#include "core/first_visit.hpp"
#include "core/settings.hpp"
#include "old/common/frame/navigator.hpp"
#include "platform/display.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"

namespace torva::old {
namespace {

constexpr double veilSpan = 5;

Point screenCentre() {
    const Size size = screen::size();
    return {size.width / 2, size.height / 2};
}

/// In the band of the room, by default between the head bar and the bottom menu, which stand above the veil, where the
/// picture fits there; otherwise at the screen's centre.
Point picturePlace(const Image& picture, const HelpRoom& room) {
    const double top = room.top.value_or(setting().HEADER_HEIGHT);
    const double bottom = room.bottom.value_or(screen::size().height - setting().FOOTER_HEIGHT);
    if (picture.getHeight() > bottom - top) return screenCentre();
    return {screen::size().width / 2, (top + bottom) / 2};
}

/// The veil and the picture; the caller adds the catcher.
Group newHelpLayer(Group parent, std::string_view image, const HelpRoom& room) {
    const Group layer = newGroup(parent).named("firstVisitHelp");
    const Size size = screen::size();
    const Shape veil =
        newRect(layer, size.width * veilSpan, size.height * veilSpan).at(screenCentre()).filled(black).withAlpha(0.5);
    touchOff(veil);
    const Image picture = setImage(layer, image).named("picture");
    picture.at(picturePlace(picture, room));
    return layer;
}

struct Pages {
    std::vector<std::string> images;
    std::size_t shown = 0;
    Action done;
};

/// The catcher over everything, which goes with the layer when a scene switch takes the layer first.
void catchTap(Group layer, Action onTap) {
    const Node catcher = guideCatcher(std::move(onTap));
    layer.onRemove([catcher] { catcher.remove(); });
}

void awaitTap(Group layer) {
    catchTap(layer, [layer] {
        auto* pages = layer.attached<Pages>();
        if (!pages) return;
        if (++pages->shown < pages->images.size()) {
            Image{layer.find("picture").id()}.setPath(pages->images[pages->shown]);
            return awaitTap(layer);
        }
        const Action done = pages->done;
        layer.remove();
        if (done) done();
    });
}

} // namespace

Group showFirstVisitHelp(Group parent, std::string_view key, std::string_view image, Action done,
                         const HelpRoom& room) {
    if (!firstVisitHelpDue(key)) {
        if (done) done();
        return {};
    }
    const Group layer = newHelpLayer(parent, image, room);
    catchTap(layer, [layer, key = std::string(key), done = std::move(done)] {
        markFirstVisitHelpSeen(key);
        layer.remove();
        if (done) done();
    });
    return layer;
}

Group showHelpPictures(Group parent, std::vector<std::string> images, Action done, const HelpRoom& room) {
    if (images.empty()) {
        if (done) done();
        return {};
    }
    const Group layer = newHelpLayer(parent, images.front(), room);
    layer.attach<Pages>(Pages{std::move(images), 0, std::move(done)});
    awaitTap(layer);
    return layer;
}

} // namespace torva::old
