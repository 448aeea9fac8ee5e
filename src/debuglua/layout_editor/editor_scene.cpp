/*
 * Shows a scrolling grid with a button for each layout file, and puts an editor over it when one
 * is pressed. The document is opened first, so a file that cannot be read leaves the list as it
 * was.
 */
#include "debuglua/layout_editor/editor_scene.hpp"

#include "debuglua/layout_editor/layout_editor.hpp"
#include "debuglua/tool_page.hpp"
#include "platform/scroll_widget.hpp"
#include "toolkit/toast.hpp"

namespace torva::debuglua {

void EditorScene::init(const Record&) {
    constexpr Grid grid{.first = {screen::centerX - 207, 14}, .step = {138, 26}, .columns = 4};
    const Group page =
        newToolPage(root(), "レイアウト編集", "ドラッグか矢印キーで動かし、documents フォルダに保存します");
    const ScrollWidget list = newScrollWidget(page, {.size = {screen::width, 256}}).at(screen::centerX, 178);
    // The handler keeps its own copy of `file`, because the list ends with this loop.
    for (int index = 0; const LayoutFile& file : listLayoutFiles())
        newToolButton(list.content(), file.workingCopy(), {134, 22}, [this, file] {
            edit(file);
        }).at(grid.cell(index++));
}

void EditorScene::edit(const LayoutFile& file) const {
    std::optional<LayoutDocument> document = LayoutDocument::open(file);
    if (!document) {
        makeNotice(file.workingCopy() + " を読み込めません");
        return;
    }
    // The editor gets a group of its own above the list, and takes over the document.
    const Group editor = newGroup(root());
    editor.attach<LayoutEditor>(editor, std::move(*document));
}

} // namespace torva::debuglua
