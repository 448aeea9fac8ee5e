/*
 * Draws a layout document and turns touches and steps into a selection and into moves. The
 * selection is an index that serves both `objects_` and the document's entries, so the two must
 * keep the same order. A drag shifts only the drawn node until it is released; then `moveSelected`
 * writes the position to the document and `rebuild` draws everything again.
 */
#include "debuglua/layout_editor/layout_canvas.hpp"

#include "toolkit/layout.hpp"

namespace torva::debuglua {
namespace {

constexpr Color markColor = rgb(255, 214, 64);

} // namespace

// The groups are made from back to front, so the frame and the handle lie above the layout.
LayoutCanvas::LayoutCanvas(Group parent, LayoutDocument& document, Action onChange)
    : document_(document), onChange_(std::move(onChange)), background_(newGroup(parent)), main_(newGroup(parent)),
      frame_(newRect(parent, 1, 1).filled(transparent).stroked(1, markColor)),
      handle_(newCircle(parent, 5).filled(markColor).stroked(1, black).named("handle")) {
    // A piece's positions are relative to wherever a scene puts it.
    if (document.file().kind == LayoutFile::Kind::Piece) main_.at(screen::center);
    handle_.onTouch([this](const TouchEvent& event) { return drag(handle_, event); });
}

void LayoutCanvas::rebuild() {
    const LayoutEditing editing{.touchFunc = std::bind_front(&LayoutCanvas::touchObject, this)};
    reloadUIData(main_, background_, document_.layout(), {.editing = editing});
    // The nodes were built anew, so the old list is dropped. The selection survives because it is
    // an index and not a node.
    objects_.clear();
    collectObjects(main_);
    markSelection();
    onChange_();
}

// Lists a group before its children, as `LayoutDocument::entries` does.
void LayoutCanvas::collectObjects(Group group) {
    for (const Node object : group.children()) {
        if (!object.attached<LayoutEntry>()) continue;
        objects_.push_back(object);
        // What a piece holds belongs to another file, and lies a group deeper.
        collectObjects(asGroup(object));
    }
}

Record LayoutCanvas::selectedEntry() const {
    const auto* entry = selectedObject().attached<LayoutEntry>();
    return entry ? entry->selectImage : Record();
}

void LayoutCanvas::select(std::size_t index) {
    selected_ = index;
    markSelection();
    onChange_();
}

void LayoutCanvas::selectNext(int step) {
    const auto count = std::ssize(objects_);
    // Adding `count` keeps a step back from going negative: of five entries, from 0 by -1 gives (0
    // + 5 - 1) % 5 = 4. With nothing selected, either direction starts at 0.
    if (count > 0) select(selected_ ? (static_cast<std::ptrdiff_t>(*selected_) + count + step) % count : 0);
}

void LayoutCanvas::nudge(Point offset) {
    if (selected_) moveSelected(selectedObject().position() + offset);
}

bool LayoutCanvas::touchObject(Node object, const TouchEvent& event) {
    // Selects first, because `drag` moves whatever is selected.
    if (event.phase == TouchPhase::Began) select(std::ranges::find(objects_, object) - objects_.begin());
    return drag(object, event);
}

bool LayoutCanvas::drag(Node grip, const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) {
        grip_ = grip;
        grip.takeFocus();
    }
    // Ignores events from anything but the node on which the drag began.
    if (grip != grip_) return false;
    const Node object = selectedObject();
    // Both points are converted to the parent's coordinates, so the object keeps up with the
    // pointer in a scaled group.
    const Point way = object.parent().contentToLocal(event.position) - object.parent().contentToLocal(event.start);
    // Starts from the stored position each time and not from the last drawn one, so rounding does
    // not add up.
    object.setPosition(positionOf(selectedEntry()) + Point{std::round(way.x), std::round(way.y)});
    markSelection();
    if (event.released()) {
        grip_ = {};
        releaseFocus();
        // A cancelled drag passes the stored position, which the document ignores as no change,
        // and the rebuild puts the object back.
        moveSelected(event.phase == TouchPhase::Ended ? object.position() : positionOf(selectedEntry()));
    }
    return true;
}

// Needs a selection, as the index is read unchecked.
void LayoutCanvas::moveSelected(Point position) {
    document_.move(*selected_, position);
    rebuild();
}

void LayoutCanvas::markSelection() const {
    // With nothing selected this is an empty node, which hides both marks.
    const Node object = selectedObject();
    const Bounds bounds = object.contentBounds();
    frame_.shown(object.alive()).at(bounds.center()).resize(bounds.width(), bounds.height());
    handle_.shown(object.alive()).at(object.localToContent());
}

} // namespace torva::debuglua
