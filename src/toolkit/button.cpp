/*
 * Makes buttons as groups that hold a face, a label and sometimes a dimmed copy of the label.
 * These parts are kept in a record attached to the group, so a `Button` is only a handle and its
 * const methods can change what is shown. Dimming lays an overlay over the label instead of
 * altering it, and resetting removes that overlay. A group without the record gives dead nodes or
 * ignores the call.
 */
#include "toolkit/button.hpp"

#include "toolkit/press.hpp"

namespace torva {
namespace {

constexpr double labelMargin = 15;

struct ButtonParts {
    Node face;
    Node label; ///< A text, or the group of a vertical one.
    Node overlay;
    std::string words;
    double size = 12;
    Color color;
    bool vertical = false;
    bool dimsLabel = false;

    // The width that labels are fitted to: a face 100 wide leaves 85. The face must be set before
    // this is called.
    [[nodiscard]] double room() const { return face.getWidth() - labelMargin; }
};

// Dark has no effect for the face, so `changeEffect` then touches the label alone.
std::optional<Effect> faceEffect(Filter filter) {
    switch (filter) {
    case Filter::Grey: return effect::grayscale();
    case Filter::Blue: return effect::monotone({0.05, 0.05, 0.35, 0.5});
    case Filter::Brown: return effect::monotone({0.4, 0.05, 0, 0.5});
    case Filter::Dark: break;
    }
    return std::nullopt;
}

Color overlayColor(Filter filter) {
    if (filter == Filter::Blue) return rgb(15, 15, 50);
    return filter == Filter::Brown ? rgb(50, 20, 0) : rgb(80, 80, 80);
}

} // namespace

Node Button::img() const {
    const auto* parts = attached<ButtonParts>();
    return parts ? parts->face : Node();
}

// A vertical label is a group and cannot be handled as a `Text`.
Text Button::text() const {
    const auto* parts = attached<ButtonParts>();
    return parts && !parts->vertical ? Text(parts->label.id()) : Text();
}

Button Button::onPress(Action action) const {
    Push(*this, std::move(action));
    return *this;
}

void Button::setText(std::string_view label) const {
    auto* parts = attached<ButtonParts>();
    if (!parts) return;
    // Kept because `changeTextEffect` builds the overlay from these words.
    parts->words = label;
    if (parts->vertical) {
        // A vertical label is rebuilt, not edited, and the new one takes over the old one's
        // position.
        const Node old = parts->label;
        parts->label = verticalText(*this, label, parts->size, parts->color).at(old.position());
        old.remove();
    } else {
        text().setText(label);
        text().fitWidth(parts->room());
    }
}

void Button::setPos(Point position, Point anchor) const {
    const auto* parts = attached<ButtonParts>();
    if (!parts) return;
    // The overlay moves with the label so that it keeps covering it.
    for (const Node label : {parts->label, parts->overlay}) {
        label.setPosition(position);
        label.setAnchor(anchor);
    }
}

void Button::changeEffect(Filter filter) const {
    if (const auto effect = faceEffect(filter)) img().setEffect(*effect);
    changeTextEffect(filter);
}

void Button::changeTextEffect(Filter filter) const {
    auto* parts = attached<ButtonParts>();
    if (!parts || !parts->dimsLabel) return;
    // Removed first, so that changing from one filter to another does not stack overlays.
    parts->overlay.remove();
    if (parts->vertical) {
        parts->overlay = verticalText(*this, parts->words, parts->size, overlayColor(filter));
    } else {
        const TextStyle dimmed{.size = parts->size, .color = rgb(210, 210, 210), .outline = overlayColor(filter)};
        parts->overlay = newText(*this, parts->words, dimmed).fitWidth(parts->room());
    }
    // The new overlay has yet to be placed: this gives it the label's position and anchor,
    // wherever `setPos` last put them.
    setPos(parts->label.position(), parts->label.anchor());
}

void Button::resetEffect() const {
    img().clearEffect();
    resetTextEffect();
}

void Button::resetTextEffect() const {
    if (const auto* parts = attached<ButtonParts>()) parts->overlay.remove();
}

Button makeGeneralButton(Group parent, std::string_view image, std::string_view label, const ButtonStyle& style) {
    const Button button(newGroup(parent).id());
    // The face is created here, before the label, which needs its width for fitting.
    auto& parts = button.attach<ButtonParts>(ButtonParts{
        .face = setImage(button, image).withScale(style.xScale, style.yScale),
        .words = std::string(label),
        .size = style.size,
        .color = style.color,
        .vertical = style.vertical,
        .dimsLabel = true,
    });
    if (style.vertical)
        parts.label = verticalText(button, label, style.size, style.color);
    else
        parts.label = newText(button, label, {.size = style.size, .color = style.color, .outline = style.outline})
                          .fitWidth(parts.room());
    return button;
}

Button makeRectButton(Group parent, std::string_view label, const RectButtonStyle& style) {
    const Button button(newGroup(parent).id());
    // `dimsLabel` stays false, so filters change only the face, and the size and colour need not
    // be kept for an overlay.
    auto& parts = button.attach<ButtonParts>();
    parts.face = newButtonFace(button, style.width, style.height, style.fill);
    parts.label = newText(button, label, {.size = style.size, .color = style.color}).fitWidth(parts.room());
    return button;
}

Shape newButtonFace(Group parent, double width, double height, Color fill) {
    // Keeps low buttons from becoming too round: a height of 20 gives 4, a height of 12 gives 3.
    const double radius = std::min(4.0, height / 4);
    const Shape body = newRoundedRect(parent, width, height, radius).filled(fill);
    body.stroked(1, black.withAlpha(0.6));
    // On a 50 by 20 face the light is 48 by 9, centred 5 above the middle; the shade below is 42
    // wide, clear of the round corners.
    newRoundedRect(parent, width - 2, height / 2 - 1, radius - 1).at(0, -height / 4).filled(white.withAlpha(0.14));
    newRect(parent, width - 2 * radius, 2).at(0, height / 2 - 2).filled(black.withAlpha(0.22));
    newRoundedRect(parent, width - 1, height - 1, radius).filled(transparent).stroked(1, white.withAlpha(0.3));
    // The layers above are translucent, so refilling the body alone recolours the button.
    return body;
}

} // namespace torva
