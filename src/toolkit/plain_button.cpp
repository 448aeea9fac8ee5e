/*
 * Makes a group with a rectangle and a centred label and attaches the handles of both to it. rect
 * and text read them from there, for setAlign too, and give empty handles for a group that has
 * none attached.
 */
#include "toolkit/plain_button.hpp"

#include "toolkit/press.hpp"

namespace torva {
namespace {

struct PlainParts {
    Shape rect;
    Text label;
};

} // namespace

Shape PlainButton::rect() const {
    const auto* parts = attached<PlainParts>();
    return parts ? parts->rect : Shape();
}

Text PlainButton::text() const {
    const auto* parts = attached<PlainParts>();
    return parts ? parts->label : Text();
}

PlainButton PlainButton::onPress(Action action) const {
    Push(*this, std::move(action));
    return *this;
}

void PlainButton::setAlign(Align align, double margin) const {
    // A label 30 wide in a button of 50 goes to -10, so its left edge meets the button's at -25;
    // the margin then moves it inwards.
    if (align == Align::Left) text().setX((text().getWidth() - rect().getWidth()) / 2 + margin);
}

void PlainButton::setPos(Point position) const {
    setPosition(position);
}

PlainButton newButton(Group parent, std::string_view label, const PlainButtonStyle& style) {
    const PlainButton button(newGroup(parent).id());
    const Shape rect = style.radius > 0 ? newRoundedRect(button, style.width, style.height, style.radius)
                                        : newRect(button, style.width, style.height);
    const Text text = newText(button, label, {.size = style.size, .color = style.color, .font = style.font}).at(0, 0.5);
    // At the default width of 50, a label that is too wide shrinks to 47.5.
    if (text.width() > style.width) text.fitWidth(0.95 * style.width);
    button.attach<PlainParts>(PlainParts{rect.filled(style.fill), text});
    return button;
}

} // namespace torva
