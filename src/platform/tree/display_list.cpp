#include "platform/tree/display_list.hpp"

namespace torva::detail {
namespace {

/// Touch blockers stand at alpha 0.01. Nobody can see them, and each would cost a pass over the whole screen.
constexpr double faintestVisible = 0.012;

} // namespace

void DisplayList::record(const Object& subject) {
    items.clear();
    const auto enters = [](const Object& object) { return object.visible && object.alpha > faintestVisible; };
    walk(subject, Placement::around(subject, view), enters, [this](const Object& object, const Placement& placement) {
        if (object.isGroup()) return;
        const double fillAlpha = object.overhang > 0 ? 1 : object.fill.a; // A stroke has a colour of its own.
        if (!(placement.alpha * fillAlpha > faintestVisible)) return;

        const Bounds anchored = object.anchoredBox();
        const Transform anchoring{.tx = anchored.left - object.box.left, .ty = anchored.top - object.box.top};
        items.push_back({object.body, object.box, placement.toContent * anchoring, placement.reach, object.fill,
                         placement.alpha, object.blend, object.effect, placement.region});
    });
}

} // namespace torva::detail
