/*
 * Stacks trace lines in one overlay group, kept per run and created by the first line drawn.
 */
#include "toolkit/debug_text.hpp"

#include "core/settings.hpp"
#include "platform/runtime.hpp"
#include "toolkit/text.hpp"

namespace torva {
namespace {

struct DebugLines {
    Group overlay;
};

} // namespace

bool tarsel_drawText(const Record& text) {
    if (!setting().sandbox) return true;
    Group& overlay = perRun<DebugLines>().overlay;
    if (!overlay.alive()) overlay = newGroup(stage());
    // The child count serves as the line number: the first line stands at 10, the third at 30.
    const double y = 10 + 10 * overlay.childCount();
    newText(overlay, text.text(), {.size = 8, .outline = outlineFull}).anchored(anchor::left).at(10, y);
    overlay.toFront();
    return false;
}

void tarsel_deleteText() {
    // The next line makes a new overlay and starts again from the top.
    perRun<DebugLines>().overlay.remove();
}

} // namespace torva
