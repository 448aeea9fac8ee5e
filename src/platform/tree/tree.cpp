/*
 * Keeps display objects in numbered slots and links them into a tree by plain pointers. A handle
 * is a slot and a generation, so a reused slot does not answer to an old handle. Removal unlinks
 * an object, frees the slots of all it holds, and hands the objects and their actions to the
 * caller, who decides when they are destroyed or run.
 */
#include "platform/tree/tree.hpp"

#include "platform/world.hpp"

#include <algorithm>

namespace torva::detail {
namespace {

void detach(Object& object) {
    if (!object.parent) return;
    // Must come before the parent is cleared, while the object still leads to the group that it
    // leaves.
    object.moved();
    // From the front, where objects mostly come and go.
    std::vector<Object*>& siblings = object.parent->children;
    // The base of a reverse iterator lies one past the element found: for index 1 it is 2, hence
    // the step back.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &object).base() - 1);
    object.parent = nullptr;
}

} // namespace

Object* objectOf(NodeId id) {
    const World* world = worldIfAny();
    return world ? world->tree.find(id) : nullptr;
}

Tree::Tree() {
    // The first object takes slot 0 and is the stage, which `remove` refuses to touch.
    allocate();
}

Object* Tree::find(NodeId id) const {
    if (id.slot >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.slot];
    return slot.generation == id.generation ? slot.object.get() : nullptr;
}

int Tree::count() const {
    return static_cast<int>(slots_.size() - freeSlots_.size()) - 1;
}

Object* Tree::add(NodeId parent) {
    Object* group = find(parent);
    if (!group || !group->isGroup()) return nullptr;
    // The slots may move in memory here, but each object is allocated on its own, so `group` stays
    // valid.
    Object& object = allocate();
    insert(*group, group->children.size(), object);
    return &object;
}

void Tree::insert(Object& group, std::size_t index, Object& child) {
    // Putting an object inside itself would make a ring, and walks up or down the tree would not
    // end.
    for (const Object* ancestor = &group; ancestor; ancestor = ancestor->parent)
        if (ancestor == &child) return;
    detach(child);
    // Clamped after detaching, since the list may just have lost this child. Moving A to index 3
    // in A, B, C leaves B, C, clamps to 2 and gives B, C, A.
    index = std::min(index, group.children.size());
    group.children.insert(group.children.begin() + static_cast<std::ptrdiff_t>(index), &child);
    child.parent = &group;
    child.moved();
}

std::vector<Action> Tree::remove(Object& object, std::vector<std::shared_ptr<void>>& released) {
    std::vector<Action> actions;
    if (&object == &stage()) return actions;
    detach(object);
    retire(object, actions, released);
    return actions;
}

void Tree::clear(std::vector<std::shared_ptr<void>>& released) {
    Object& root = stage();
    const auto release = [&](auto held) {
        if (!held.empty()) released.push_back(std::make_shared<decltype(held)>(std::move(held)));
    };
    // The actions returned are put away uncalled, and each removal shortens the list, so the loop
    // ends.
    while (!root.children.empty())
        release(remove(*root.children.back(), released));
    release(std::exchange(root.attachments, {}));
    release(std::exchange(root.touchListeners, {}));
    release(std::exchange(root.tapListeners, {}));
    release(std::exchange(root.removalActions, {}));
}

Object& Tree::allocate() {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.emplace_back();
    }
    const std::uint32_t index = freeSlots_.back();
    freeSlots_.pop_back();

    Slot& slot = slots_[index];
    slot.object = std::make_unique<Object>();
    // The generation rises at each reuse: if slot 4 held generation 1, the next object there gets
    // 2, and the old handle finds nothing.
    slot.object->id = {index, ++slot.generation};
    slot.object->serial = ++lastSerial_;
    return *slot.object;
}

void Tree::retire(Object& object, std::vector<Action>& actions, std::vector<std::shared_ptr<void>>& released) {
    // Children go first, so their removal actions come before those of the group.
    for (Object* child : object.children)
        retire(*child, actions, released);
    for (Action& action : object.removalActions)
        actions.push_back(std::move(action));
    freeSlots_.push_back(object.id.slot);
    // The slot is left empty, so `find` gives null for the old handle even before the slot is
    // reused.
    released.push_back(std::move(slots_[object.id.slot].object));
}

} // namespace torva::detail
