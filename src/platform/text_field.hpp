#pragma once

#include "platform/display.hpp"

namespace torva {

enum class EditPhase {
    Began,
    Editing,   ///< The player changed the text. What an input method still composes is not part of it.
    Submitted, ///< Enter in a single line; the field keeps the focus.
    Ended,     ///< The field lost the focus. A field that is removed reports nothing.
};

struct EditEvent {
    EditPhase phase = EditPhase::Began;
    std::string text;
};

struct TextFieldOptions {
    Size size;
    std::string text;
    std::string placeholder;
    double fontSize = 14;
    Align align = Align::Left; ///< Of a single line.
    bool multiline = false;
    bool secret = false;
    bool digitsOnly = false;
    std::function<void(const EditEvent&)> onEdit;
};

/// The system's text field or text box. The handle is a place in the display tree, centred on its position: the field
/// moves, fades and goes with it, but like every native view it is drawn above all else.
class TextField : public Chainable<TextField, Group> {
public:
    using Chainable::Chainable;

    [[nodiscard]] std::string text() const;
    /// Sends no event.
    void setText(std::string_view text) const;
    /// Takes the keyboard, as a tap on the field does; `keyboard::release` gives it up.
    void focus() const;
    [[nodiscard]] bool focused() const;
};

TextField newTextField(Group parent, TextFieldOptions options);

} // namespace torva
