#pragma once

#include "debuglua/layout_editor/layout_document.hpp"
#include "platform/display.hpp"

namespace torva::debuglua {

/// Shows a document as the game would, and lets its entries be selected and dragged.
class LayoutCanvas {
public:
    /// `onChange` hears every change of the selection or of the document.
    LayoutCanvas(Group parent, LayoutDocument& document, Action onChange);

    /// Builds the screen anew from the document.
    void rebuild();
    /// Absent while nothing is selected.
    [[nodiscard]] Record selectedEntry() const;
    /// Steps through the entries, which reaches those that are covered, off the screen or hold only others.
    void selectNext(int step);
    void nudge(Point offset);

private:
    [[nodiscard]] Node selectedObject() const { return selected_ ? objects_[*selected_] : Node(); }
    void collectObjects(Group group);
    void select(std::size_t index);
    bool touchObject(Node object, const TouchEvent& event);
    bool drag(Node grip, const TouchEvent& event);
    void moveSelected(Point position);
    void markSelection() const;

    LayoutDocument& document_;
    Action onChange_;
    Group background_;
    Group main_;
    Shape frame_;
    Shape handle_;
    std::vector<Node> objects_; ///< One for each of the document's entries.
    std::optional<std::size_t> selected_;
    Node grip_; ///< What the running drag began on.
};

} // namespace torva::debuglua
