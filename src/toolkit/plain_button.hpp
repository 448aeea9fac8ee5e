#pragma once

#include "toolkit/text.hpp"

namespace torva {

/// The earlier generation's button: a plain or rounded rectangle with a label.
class PlainButton : public Chainable<PlainButton, Group> {
public:
    using Chainable::Chainable;

    [[nodiscard]] Shape rect() const;
    [[nodiscard]] Text text() const;

    PlainButton onPress(Action action) const;
    /// Only `Align::Left` moves the label.
    void setAlign(Align align, double margin = 0) const;
    void setPos(Point position) const;
};

struct PlainButtonStyle {
    double width = 50;
    double height = 20;
    std::string font;
    double size = 16;
    Color color = black;
    Color fill = white;
    double radius = 0;
};

PlainButton newButton(Group parent, std::string_view label, const PlainButtonStyle& style = {});

} // namespace torva
