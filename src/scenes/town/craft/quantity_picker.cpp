/*
 * Opens a small scrolling list of the counts 1 to 10 and reports the one pressed. A tap on the
 * blocker closes it without calling back.
 */
#include "scenes/town/craft/quantity_picker.hpp"

#include "core/layers.hpp"
#include "toolkit/button.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/window.hpp"

#include <fmt/format.h>

namespace torva::town {

void openQuantityPicker(Owner owner, std::function<void(int count)> onChosen) {
    constexpr int most = 10;
    constexpr double rowPitch = 26;
    const Group root = newGroup(layers().now_front).at(screen::center);
    onTapped(newBlocker(root), [root] { root.remove(); });
    touchOff(makeGeneralWindow(root, {.width = 100, .height = 170}));

    const Group host = newGroup(root);
    // The rows start at the upper edge of the 170-high window, 85 from its centre. Ten rows of 26
    // take 260, so the list has to scroll.
    const Group rows = newGroup(host).at(0, -85);
    for (int count = 1; count <= most; ++count)
        makeRectButton(rows, fmt::format("{}個生産", count), {.width = 80, .height = 22})
            .at(0, rowPitch * (count - 0.5))
            .onPress([root, count, chosen = owner.bind(onChosen)]() mutable {
                // The picker goes first, so whatever the callback opens does not share the screen
                // with it.
                root.remove();
                chosen(count);
            });
    sc::set({.group = rows, .maskGroup = host, .controlRect = {0, -85, 100, 170}});
}

} // namespace torva::town
