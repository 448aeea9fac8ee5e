/*
 * Takes waiting events from SDL and passes them to the runtime as touches, keys, text and system
 * events. Mouse moves are held back and merged, then delivered before the next left button event
 * or at the end of the run. After each event the on-screen keyboard state is matched to the field
 * being typed in, as the event may have changed it.
 */
#include "platform/window/event_pump.hpp"

#include "base/numbers.hpp"
#include "platform/log.hpp"
#include "platform/world.hpp"

#include <SDL.h>

namespace torva::detail {
namespace {

std::string nameOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return "back";
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "enter";
    case SDLK_BACKSPACE: return "deleteBack";
    case SDLK_DELETE: return "deleteForward";
    case SDLK_PAGEUP: return "pageUp";
    case SDLK_PAGEDOWN: return "pageDown";
    default: break;
    }
    // Other keys go by SDL's own name in lower case, so "Left Shift" becomes "left shift". A key
    // that SDL has no name for gives an empty string.
    std::string name = SDL_GetKeyName(key);
    for (char& letter : name)
        letter = static_cast<char>(SDL_tolower(static_cast<unsigned char>(letter)));
    return name;
}

} // namespace

EventPump::EventPump(Runtime& runtime, const GlWindow& window) : runtime_(runtime), window_(window) {
    // SDL starts with text input on, and an input method would then keep the game's keys.
    SDL_StopTextInput();
}

void EventPump::run() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        deliver(event);
        followKeyboard();
    }
    deliverMove();
    followKeyboard();
}

void EventPump::deliver(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return runtime_.requestExit();
    case SDL_WINDOWEVENT: return deliverWindowChange(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return deliverButton(event);
    case SDL_MOUSEMOTION:
        // Moves count only during a touch, and a newer one replaces the one still waiting.
        if (pressed_) move_ = toContent(event.motion.x, event.motion.y);
        return;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return deliverKey(event);
    case SDL_TEXTINPUT: return runtime_.typeText(event.text.text);
    case SDL_TEXTEDITING: return runtime_.composeText(event.edit.text);
    // SDL allocates the text of this event and leaves it to the receiver to free, so it must be
    // used first.
    case SDL_TEXTEDITING_EXT: runtime_.composeText(event.editExt.text); return SDL_free(event.editExt.text);
    default: return;
    }
}

void EventPump::deliverButton(const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    // A move still waiting happened before this button event, so it goes out first; otherwise a
    // drag's last position would arrive after its end.
    deliverMove();
    const Point position = toContent(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A press outside the content starts no touch, and its release is then ignored. A touch
        // that began inside does end, wherever the button is released.
        pressed_ = screenBox().contains(position);
        if (pressed_) runtime_.touch(TouchPhase::Began, position);
    } else if (std::exchange(pressed_, false)) {
        runtime_.touch(TouchPhase::Ended, position);
    }
}

void EventPump::deliverKey(const SDL_Event& event) const {
    const SDL_Keysym& key = event.key.keysym;
    // A held key repeats in a text field, but must not close one window after another.
    if (event.key.repeat != 0 && !keyboard::captured()) return;
    runtime_.key({.phase = event.type == SDL_KEYDOWN ? KeyPhase::Down : KeyPhase::Up,
                  .name = nameOf(key.sym),
                  .control = (key.mod & KMOD_CTRL) != 0,
                  .shift = (key.mod & KMOD_SHIFT) != 0});
}

void EventPump::deliverWindowChange(const SDL_Event& event) {
    const int change = event.window.event;
    const bool shown =
        change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_SHOWN;
    // While minimised, only a change that shows the window counts; otherwise only minimising does.
    // Suspend and resume therefore alternate: if a restored and a shown event both follow, the
    // second is ignored.
    if (minimised_ ? !shown : change != SDL_WINDOWEVENT_MINIMIZED) return;
    minimised_ = !minimised_;
    runtime_.system(minimised_ ? SystemEvent::Suspend : SystemEvent::Resume);
}

void EventPump::deliverMove() {
    // Emptied before the call, so that a move is delivered once.
    if (const std::optional<Point> position = std::exchange(move_, std::nullopt))
        runtime_.touch(TouchPhase::Moved, *position);
}

void EventPump::followKeyboard() {
    const auto typist = world().input.typist();
    // Measured in window coordinates, so a change in how the content is mapped to the window also
    // updates the rectangle, not just a change of field.
    const std::optional<Bounds> area = typist ? std::optional(window_.fromContent().apply(typist->area)) : std::nullopt;
    // This runs after every event, so an unchanged area must cost nothing and must not restart
    // text input.
    if (area == typingArea_) return;
    const bool wasTyping = typingArea_.has_value();
    typingArea_ = area;
    if (!area) {
        print("keyboard: hidden");
        return SDL_StopTextInput();
    }

    const SDL_Rect rect{floorToInt(area->left), floorToInt(area->top), floorToInt(area->width()),
                        floorToInt(area->height())};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
    // Logged only when typing begins, not when the area merely moves.
    if (!wasTyping) print("keyboard: shown");
}

Point EventPump::toContent(int x, int y) const {
    // Half a pixel is added to aim at the pixel's centre: if the content is drawn at twice its
    // size with no shift, pixel 3 becomes 3.5 / 2 = 1.75.
    return window_.fromContent().inverse().value_or(Transform{}).apply(Point{x + 0.5, y + 0.5});
}

} // namespace torva::detail
