#pragma once

#include "platform/display.hpp"

#include <array>

namespace torva {

/// The hue shift that marks a chosen tab or mode.
inline constexpr double highlightHue = 220;

/// Marks or unmarks an image, or the face of a button.
void setHighlight(Node tab, bool on = true);

/// Tabs of which one is highlighted. A press moves the highlight and calls back, on the chosen tab too. Copies share
/// their state, which the tabs keep alive, so the object need not be stored:
///
///     TabGroup tabs;
///     tabs.add(layout["rankingTab"], [this] { showRanking(); }).add(layout["logTab"], [this] { showLog();
///     }).select(0);
class TabGroup {
public:
    TabGroup();
    /// The callback gets the tab's index, counted from 0.
    TabGroup(const std::vector<Node>& tabs, const std::function<void(int index)>& onSelect);

    TabGroup& add(Node tab, Action onSelect);
    /// As a press on that tab.
    void select(int index) const;
    /// Moves the highlight without calling back; an index that no tab has clears it.
    void highlight(int index) const;
    /// -1 while no tab is highlighted.
    [[nodiscard]] int selected() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

/// A row of three text tabs of which the chosen one keeps its colour. Tabs are numbered from 1; 0 chooses none at
/// first.
Group setInventoryTabs(Group parent, const std::array<std::string, 3>& labels, std::function<void(int index)> onSelect,
                       int first = 0);

} // namespace torva
