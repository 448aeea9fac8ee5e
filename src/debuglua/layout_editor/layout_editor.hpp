#pragma once

#include "debuglua/layout_editor/layout_canvas.hpp"
#include "toolkit/text.hpp"

namespace torva::debuglua {

/// One open layout: its canvas under a tool bar. It is attached to its root, and removes that when it is closed.
class LayoutEditor {
public:
    LayoutEditor(Group root, LayoutDocument document);

private:
    void addToolBar();
    void showStatus() const;
    bool handleKey(const KeyEvent& event);
    void undo();
    void save();
    void flipToolBar() const;
    void close() const;

    Group root_;
    LayoutDocument document_;
    LayoutCanvas canvas_;
    Group bar_;
    Text status_;
};

} // namespace torva::debuglua
