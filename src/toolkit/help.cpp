/*
 * Opens a modal panel with a row of tabs above one shared text area. Each tab's handler clears
 * that area and writes its own text, and the cancel button closes the panel with the same fade
 * time that opened it.
 */
#include "toolkit/help.hpp"

#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/modal.hpp"
#include "toolkit/press.hpp"
#include "toolkit/tabs.hpp"

namespace torva {
namespace {

constexpr double fadeTime = 200;

Button newHelpTab(Group parent, std::string_view name) {
    const Button tab = makeGeneralButton(parent, "image/ui/menu_btnex.png", name,
                                         {.size = 8, .xScale = 1.8 * artScale, .yScale = 0.8 * artScale});
    tab.text().withScale(1).fitWidth(70);
    return tab;
}

} // namespace

void showHelp(const Record& tabs) {
    const Group panel = openModal({.fadeTime = fadeTime, .startAlpha = 0}).root;
    newNoticePanel(panel, 500, 270).at(0, 10);
    const Image cancel = setImage(panel, "image/ui/btn_cancel.png").at(250, -125);
    Push(cancel, [panel] { closeModal(panel, fadeTime); });
    markBackWay(cancel);

    const Group body = newGroup(panel).at(-230, -108);
    TabGroup row;
    double x = -205;
    for (const Record& tab : tabs.valuesByKey()) {
        // The text is fetched now, because the handler can run long after the loop's `tab` is
        // gone.
        row.add(newHelpTab(panel, tab["name"].text()).at(x, -140), [body, text = tab["text"].text()] {
            body.removeChildren();
            newText(body, text, {.size = 8, .color = white}).anchored(anchor::topLeft);
        });
        x += 90;
    }
    // The body has no text until a handler runs, so the first tab is selected once all are added.
    row.select(0);
}

} // namespace torva
