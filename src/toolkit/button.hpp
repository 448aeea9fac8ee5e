#pragma once

#include "toolkit/image.hpp"
#include "toolkit/text.hpp"

namespace torva {

/// A face with a fitted label. It acts once it is given `Push`, for which `onPress` is short:
/// `makeGeneralButton(bar, "image/ui/btn_buy2.png", "閉じる").at(0, 50).onPress([this] { close(); })`.
class Button : public Chainable<Button, Group> {
public:
    using Chainable::Chainable;

    /// The face: an image or a rectangle.
    [[nodiscard]] Node img() const;
    /// The label; dead when it is vertical.
    [[nodiscard]] Text text() const;

    Button onPress(Action action) const;
    void setText(std::string_view label) const;
    /// Moves the label within the button.
    void setPos(Point position, Point anchor = anchor::center) const;

    /// Filters the face and, on an image button, dims the label.
    void changeEffect(Filter filter = Filter::Grey) const;
    void changeTextEffect(Filter filter = Filter::Grey) const;
    void resetEffect() const;
    void resetTextEffect() const;
};

struct ButtonStyle {
    double size = 12;
    Color color = white;
    double xScale = artScale;
    double yScale = artScale;
    std::optional<Color> outline;
    bool vertical = false;
};

Button makeGeneralButton(Group parent, std::string_view image, std::string_view label = {},
                         const ButtonStyle& style = {});

struct RectButtonStyle {
    double width = 50;
    double height = 20;
    Color fill = rgb(51, 51, 51);
    double size = 12;
    Color color = white;
};

Button makeRectButton(Group parent, std::string_view label, const RectButtonStyle& style = {});

/// The face of a button drawn without art, in its colour: a rounded body, lit above and shaded below, with a rim.
/// Gives the body, which is the face's size and takes a new colour.
Shape newButtonFace(Group parent, double width, double height, Color fill);

} // namespace torva
