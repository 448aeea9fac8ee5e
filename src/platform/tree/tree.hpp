#pragma once

#include "platform/tree/object.hpp"

namespace torva::detail {

/// Owns every display object, and tells living handles from dead ones.
class Tree {
public:
    Tree();

    [[nodiscard]] Object& stage() const { return *slots_.front().object; }
    [[nodiscard]] Object* find(NodeId id) const;
    /// Without the stage.
    [[nodiscard]] int count() const;
    [[nodiscard]] std::uint64_t lastSerial() const { return lastSerial_; }

    /// Makes an empty group in front in the parent; null when the parent is no living group.
    Object* add(NodeId parent);
    /// Does nothing when the group is the child itself or lies inside it.
    static void insert(Object& group, std::size_t index, Object& child);
    /// Kills the handles of the object and all it holds, and gives their removal actions.
    [[nodiscard]] std::vector<Action> remove(Object& object, std::vector<std::shared_ptr<void>>& released);
    /// Removes everything but the stage, and what was bound to that, without running any action.
    void clear(std::vector<std::shared_ptr<void>>& released);

private:
    struct Slot {
        std::unique_ptr<Object> object;
        std::uint32_t generation = 0;
    };

    Object& allocate();
    void retire(Object& object, std::vector<Action>& actions, std::vector<std::shared_ptr<void>>& released);

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::uint64_t lastSerial_ = 0;
};

} // namespace torva::detail
