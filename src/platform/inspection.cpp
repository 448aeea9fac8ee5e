/*
 * Reads the tree as it stands and reports what shows, what can be pressed and how much is alive.
 * `survey` is the walk shared by texts, images and named objects, which differ only in the
 * function that names an object's content. `inSight` walks on its own, because it weighs opacity
 * and starts its list anew at a body that hides the screen. `pressable` builds a hit map and
 * probes it until each listener has a point or its bodies run out.
 */
#include "platform/inspection.hpp"

#include "platform/input/hit_map.hpp"
#include "platform/render/driver_time.hpp"
#include "platform/text/layout.hpp"
#include "platform/world.hpp"

#include <set>

namespace torva::inspection {
namespace {

using detail::HitMap;
using detail::Object;
using detail::Placement;
using detail::world;

/// The visible objects of which `describe` has something to say.
std::vector<Visible> survey(std::string (*describe)(const Object&)) {
    std::vector<Visible> found;
    const Object& root = world().tree.stage();
    detail::walk(root, detail::Outset::around(root), std::mem_fn(&Object::shows),
                 [&](const Object& object, const Placement& placement) {
                     std::string content = describe(object);
                     // An empty answer means the object is not of the kind asked for, or has
                     // nothing to show.
                     if (content.empty()) return;
                     const Bounds bounds =
                         detail::intersection(object.boundsUnder(placement.toContent), placement.region().box);
                     // An object clipped away or off the screen is left with no area here.
                     if (detail::hasArea(bounds)) found.push_back({Node(object.id), std::move(content), bounds});
                 });
    return found;
}

/// The centre, then a grid, for an object that is covered in part.
std::vector<Point> probesIn(const Bounds& bounds) {
    // The centre share comes first, so the centre is the first of the 49 probes. In a box from 0
    // to 100 both ways they begin (50, 50), (30, 50), (70, 50).
    constexpr std::array shares{0.5, 0.3, 0.7, 0.1, 0.9, 0.02, 0.98};
    std::vector<Point> probes;
    for (const double y : shares)
        for (const double x : shares)
            probes.push_back(detail::unitSquareTo(bounds).apply(Point{x, y}));
    return probes;
}

const Object* nearestListener(const Object* object) {
    // Needs an object that listens or lies below one that does, as each target of a hit map is;
    // otherwise the climb would run past the root.
    while (!object->listens())
        object = object->parent;
    return object;
}

// The route runs front to back, so a listener in front that keeps touches hides the one sought.
bool reaches(const HitMap& map, Point point, const Object* listener) {
    for (const Object* object : map.route(point)) {
        if (object == listener) return true;
        if (!object->passesTouches) return false;
    }
    return false;
}

} // namespace

std::vector<Visible> texts() {
    return survey([](const Object& object) {
        const auto* layout = detail::bodyAs<detail::TextLayout>(object.body);
        return layout && object.fill.a > 0 ? layout->text : std::string();
    });
}

std::vector<Visible> images() {
    return survey([](const Object& object) { return object.fill.a > 0 ? Sprite(object.id).path() : std::string(); });
}

std::vector<Visible> namedObjects() {
    return survey([](const Object& object) { return object.name; });
}

std::vector<Bounds> inSight(Node except) {
    // Less than that, and a body is a catcher of touches rather than something to see.
    constexpr double faint = 0.05;
    // A body over so much of the screen, and so opaque, hides what lies behind it or dims it out of play, as a
    // window's backdrop does.
    constexpr double hidingShare = 0.95;
    // A full-screen body at 0.5 clears the list, while one at 0.2 is listed as a box like others.
    constexpr double hidingAlpha = 0.3;
    const Object* left = detail::objectOf(except.id());
    const auto inside = [&](const Object& object) {
        // Without a live `except`, `left` is null, the loop does not run and nothing counts as
        // inside.
        for (const Object* at = &object; at && left; at = at->parent)
            if (at == left) return true;
        return false;
    };
    const Bounds screen = detail::screenBox();
    const double screenArea = screen.width() * screen.height();
    std::vector<Bounds> boxes;
    const Object& root = world().tree.stage();
    detail::walk(root, detail::Outset::around(root), std::mem_fn(&Object::shows),
                 [&](const Object& object, const Placement& placement) {
                     if (object.isGroup() || inside(object)) return;
                     // The two multiply: a fill of 0.08 under an alpha of 0.5 gives 0.04, which is
                     // too faint to list.
                     const double alpha = placement.alpha * object.fill.a;
                     if (alpha < faint) return;
                     const Bounds box =
                         detail::intersection(object.boundsUnder(placement.toContent), placement.region().box);
                     if (!detail::hasArea(box)) return;
                     // The walk goes from back to front, so the boxes gathered so far lie behind
                     // this body. It is not listed itself.
                     if (alpha >= hidingAlpha && box.width() * box.height() >= hidingShare * screenArea)
                         boxes.clear();
                     else
                         boxes.push_back(box);
                 });
    return boxes;
}

std::vector<Point> pressable() {
    const HitMap map(world().tree.stage());
    std::set<const Object*> reached;
    std::vector<Point> points;
    for (const HitMap::Target& target : map.targets()) {
        const Object* listener = nearestListener(target.object);
        // Several bodies can lead to one listener, which gets a single point. If no probe of one
        // body reaches it, its later bodies are still tried.
        if (reached.contains(listener)) continue;
        for (const Point probe : probesIn(target.bounds)) {
            if (!reaches(map, probe, listener)) continue;
            reached.insert(listener);
            points.push_back(probe);
            break;
        }
    }
    return points;
}

void markPassThrough(Node node) {
    if (Object* object = detail::objectOf(node.id())) object->passesTouches = true;
}

Counts counts() {
    // The order must match the fields of `Counts`.
    return {world().tree.count(), world().tweens.count(), world().timers.count()};
}

double graphicsDriverMs() {
    return detail::driverMilliseconds();
}

} // namespace torva::inspection
