#pragma once

#include "toolkit/button.hpp"

/// The plain look that all the developer scenes share.
namespace torva::debuglua {

inline constexpr Color toolGround = rgb(16, 22, 33);
inline constexpr Color toolPlate = rgb(42, 58, 82);
inline constexpr Color toolAccent = rgb(20, 122, 160);
inline constexpr Color toolHint = rgb(160, 176, 196);

/// Removes the global menu, and fills the screen with a dark page that has a heading and a way back to the title.
Group newToolPage(Group parent, std::string_view heading, std::string_view hint);

Button newToolButton(Group parent, std::string_view caption, Size size, Action action);

/// Cells of one size, filled row by row.
struct Grid {
    Point first; ///< The centre of the top left cell.
    Size step;
    int columns = 1;

    [[nodiscard]] Point cell(int index) const {
        const int row = index / columns;
        return first + Point{step.width * (index % columns), step.height * row};
    }
};

} // namespace torva::debuglua
