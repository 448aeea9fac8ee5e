#pragma once

#include "base/record.hpp"
#include "toolkit/text.hpp"

/// The earlier generation's text maker.
namespace torva::old {

/// The earlier outline modes: none (false), the standard dark one (true, "full"), and the white one ("fullw").
enum class Outline { None, Standard, Full, FullWhite };

struct DrawTextStyle {
    double wrap = 0; ///< Wraps at this width; 0 for one line.
    double size = 16;
    Color color = white;
    Outline outline = Outline::None;
};

/// A text or a number (written as the earlier views print numbers, 50 and not 50.0), anchored at its centre; move its
/// reference point with `anchored(anchor::left)` or `anchored(anchor::topLeft)`.
Text drawText(Group parent, const Record& text, const DrawTextStyle& style = {});

} // namespace torva::old
