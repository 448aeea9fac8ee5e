#pragma once

#include "toolkit/button.hpp"
#include "toolkit/slider.hpp"

/// The earlier quantity slider, which takes a description of the rows that it keeps up to date in the place of the
/// live slider's change callback.
namespace torva::old {

/// One row under the slider: a title, then perhaps an icon, the value and a counter word ("個").
struct GaugeRow {
    std::string title;
    std::string icon;    ///< A picture before the value.
    std::string counter; ///< After the value.
    /// The value is the count times this...
    double price = 1;
    /// ...or, with an item's number, the number of it that the player holds, which does not move.
    std::optional<int> no;
};

struct GaugeDescription {
    std::vector<GaugeRow> textGroup;
    /// Greyed and disabled while there is nothing to choose (a maximum of 0); the caller's action reads `count()`.
    Button button;
};

class GaugeObject : public Chainable<GaugeObject, Group> {
public:
    using Chainable::Chainable;

    /// From 1 to the maximum; 0 when the maximum is 0 or less.
    [[nodiscard]] int count() const;
    [[nodiscard]] int max() const;
    /// Back to 1 (or 0) of a new maximum; the rows and the button follow.
    void reset(int max) const;
    /// The text of row n, counted from 0, as it shows now.
    [[nodiscard]] std::string rowText(int row) const;
};

/// `old::makeGaugeObject(window, {0, 20}, held, {.textGroup = {{"使用数", icon, "個"}, {"上昇値"}, ...}, .button =
/// use})`.
GaugeObject makeGaugeObject(Group parent, Point at, int max, GaugeDescription description);

} // namespace torva::old
