/*
 * Keeps one tab of a set marked and runs a callback when a tab is pressed. In a TabGroup a press
 * goes through select, which moves the hue mark by way of highlight and then runs the tab's
 * action; the press handler holds a copy of the group, and with it the shared state. The inventory
 * row stores no choice: a press greys its buttons anew by their order.
 */
#include "toolkit/tabs.hpp"

#include "toolkit/button.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

constexpr double headerHeight = 40;

// Numbers the row's children from 1, so the row may hold nothing but its tab buttons; another
// child would shift the numbers.
void greyAllBut(Group row, int chosen) {
    int number = 0;
    for (const Node child : row.children()) {
        const Button tab(child.id());
        if (++number == chosen)
            tab.resetEffect();
        else
            tab.changeEffect();
    }
}

} // namespace

void setHighlight(Node tab, bool on) {
    const Node buttonFace = Button(tab.id()).img();
    const Node face = buttonFace.alive() ? buttonFace : tab;
    if (on)
        face.setEffect(effect::hue(highlightHue));
    else if (face.effect().kind == Effect::Kind::Hue)
        face.clearEffect();
}

struct TabGroup::State {
    struct Tab {
        Node node;
        Action onSelect;
    };

    std::vector<Tab> tabs;
    int selected = -1;
};

TabGroup::TabGroup() : state_(std::make_shared<State>()) {}

TabGroup::TabGroup(const std::vector<Node>& tabs, const std::function<void(int)>& onSelect) : TabGroup() {
    for (int index = 0; index < std::ssize(tabs); ++index)
        add(tabs[index], [onSelect, index] {
            if (onSelect) onSelect(index);
        });
}

TabGroup& TabGroup::add(Node tab, Action onSelect) {
    // The index is read before push_back, so it is this tab's own: the first gets 0.
    Push(tab, [group = *this, index = static_cast<int>(state_->tabs.size())] { group.select(index); });
    state_->tabs.push_back({tab, std::move(onSelect)});
    return *this;
}

void TabGroup::select(int index) const {
    highlight(index);
    if (selected() < 0) return;
    // Runs a copy, since the action may add tabs and so reallocate the vector that holds it.
    if (const Action onSelect = state_->tabs[index].onSelect) onSelect();
}

void TabGroup::highlight(int index) const {
    if (selected() >= 0) setHighlight(state_->tabs[selected()].node, false);
    state_->selected = index >= 0 && index < std::ssize(state_->tabs) ? index : -1;
    if (selected() >= 0) setHighlight(state_->tabs[selected()].node);
}

int TabGroup::selected() const {
    return state_->selected;
}

Group setInventoryTabs(Group parent, const std::array<std::string, 3>& labels, std::function<void(int)> onSelect,
                       int first) {
    const Group row = newGroup(parent).at(screen::centerX + 42, headerHeight + 18);
    for (int number = 1; number <= 3; ++number)
        makeGeneralButton(row, "image/ui/button/button_y.png", labels[number - 1], {.size = 13})
            .at(72 * (number - 2), 0)
            .onPress([row, number, onSelect] {
                greyAllBut(row, number);
                if (onSelect) onSelect(number);
            });
    // Greys without calling onSelect; with 0 all three tabs keep their colour until a press.
    if (first > 0) greyAllBut(row, first);
    return row;
}

} // namespace torva
