#pragma once

#include "scenes/common/windows/full_screen_window.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/scroll_view.hpp"

/// What the menu windows have in common.
namespace torva::menu {

/// Where a piece's grade mark stands on an icon that also shows a count.
inline constexpr double gradeBesideCount = -4;

inline constexpr Color accentColor = rgb(96, 226, 214);
inline constexpr Color quietColor = rgb(190, 204, 218);
inline constexpr Color warningColor = rgb(255, 84, 84);

/// A window on `front_ui`, under every dialog. That layer outlives the scene; the window does not.
FullScreenWindow openSceneWindow(FullScreenWindowOptions options = {});
void endWithScene(Node window);

/// The heading in a window's top left corner.
void addWindowTitle(Group window, std::string_view title);

struct RowListOptions {
    Bounds area;
    double pitch = 0;
    double firstY = 0;       ///< Of the first row's centre, from the top of the area; half the pitch when 0.
    std::optional<double> x; ///< Of the rows' centres; the middle of the area when not given.
    ScrollBar bar = scrollbar::normal;
};

/// A scrolling list in a group of its own. Each row is drawn around its own origin.
Group newRowList(Group parent, const RowListOptions& options, int count,
                 const std::function<void(Group row, int index)>& draw);

template <class Entry, class Draw>
Group newRowList(Group parent, const RowListOptions& options, const std::vector<Entry>& entries, Draw draw) {
    return newRowList(parent, options, static_cast<int>(entries.size()),
                      [&](Group row, int index) { draw(row, entries[index]); });
}

/// From [item number, count], or [number, count, icon kind].
Icon newRewardIcon(Group parent, const Record& reward, bool showInfo = true);

} // namespace torva::menu
