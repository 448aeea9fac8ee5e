#pragma once

#include "core/scene.hpp"
#include "debuglua/layout_editor/layout_document.hpp"

namespace torva::debuglua {

/// Lists the layout files, and opens the chosen one in an editor.
class EditorScene : public Scene {
public:
    void init(const Record& post) override;

private:
    void edit(const LayoutFile& file) const;
};

} // namespace torva::debuglua
