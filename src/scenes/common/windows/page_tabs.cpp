/*
 * Builds a `TabGroup` and keeps touch off on the chosen tab alone.
 */
#include "scenes/common/windows/page_tabs.hpp"

#include "toolkit/press.hpp"

namespace torva {
namespace {

// Sets the flag on every tab, so the one chosen before can be pressed again.
void lockOnly(const std::vector<Node>& tabs, int chosen) {
    for (int index = 0; index < std::ssize(tabs); ++index)
        setTouchFlag(tabs[index], index != chosen);
}

} // namespace

TabGroup makePageTabs(const std::vector<Node>& tabs, std::function<void(int index)> onSelect) {
    TabGroup group(tabs, [tabs, onSelect = std::move(onSelect)](int index) {
        lockOnly(tabs, index);
        onSelect(index);
    });
    group.highlight(0);
    // No selection has run yet, so the first tab is locked here.
    lockOnly(tabs, 0);
    return group;
}

} // namespace torva
