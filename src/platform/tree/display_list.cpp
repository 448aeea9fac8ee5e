#include "platform/tree/display_list.hpp"

#include "platform/tree/texture.hpp"

namespace torva::detail {
namespace {

/// Touch blockers stand at alpha 0.01. Nobody can see them, and each would cost a pass over the whole screen.
constexpr double faintestVisible = 0.012;

} // namespace

Bounds coveringView(const Bounds& view) {
    return grown(view, -0.01);
}

void DisplayList::record(const Object& subject, Keeping keeping) {
    clear();
    const Bounds inside = coveringView(view);
    bodies = keeping == Keeping::Always ? std::make_unique<std::deque<Body>>() : nullptr;
    const auto enters = [](const Object& object) { return object.visible && object.alpha > faintestVisible; };
    walk(subject, Outset::around(subject, view), enters, [&](const Object& object, const Placement& placement) {
        if (object.isGroup()) return;
        const double fillAlpha = object.overhang > 0 ? 1 : object.fill.a; // A stroke has a colour of its own.
        if (!(placement.alpha * fillAlpha > faintestVisible)) return;

        const SharedRegion& region = *placement.sharedRegion;
        if (regions.empty() || regions.back() != region) regions.push_back(region);
        const Body* body = &object.body;
        if (bodies) {
            body = &bodies->emplace_back(object.body);
            if (object.effect) effects.push_back(object.effect);
        }
        const Texture* texture = std::get_if<Texture>(&object.body);
        if (texture)
            prepares = prepares || (*texture)->isCapture() ||
                       (object.effect && object.effect->kind == Effect::Kind::GaussianBlur);
        else
            writes = writes || bodyAs<TextLayout>(object.body);
        // From the body's box to where the anchor puts it.
        const Bounds anchored = object.anchoredBox();
        Transform toContent = placement.toContent;
        const Point shift = toContent.apply(Point{anchored.left - object.box.left, anchored.top - object.box.top});
        toContent.tx = shift.x;
        toContent.ty = shift.y;
        const TextureData* picture = texture ? texture->get() : nullptr;
        if (picture && (items.empty() || items.back().picture != picture))
            pictureChanges.push_back({items.size(), picture});
        if (encloses(placement.reach, inside)) covering.push_back(items.size());
        // Made in place: a busy frame records thousands, and a copy through the stack would write each twice.
        items.emplace_back(body, picture, object.box, toContent, placement.reach, object.fill, placement.alpha,
                           object.blend, object.effect.get(), region.get());
    });
}

void DisplayList::clear() {
    items.clear();
    prepares = false;
    writes = false;
    pictureChanges.clear();
    covering.clear();
    regions.clear();
    bodies.reset();
    effects.clear();
}

} // namespace torva::detail
