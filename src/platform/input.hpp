#pragma once

#include "base/geometry.hpp"
#include "platform/owner.hpp"

#include <string>

/// Events from the player and the system. Positions are content units.
///
/// A touch and a tap are separate events, and each travels from the frontmost object under the finger to the back (an
/// object, then those of its ancestors that have not had it yet) until a listener takes it by returning true; what no
/// object takes goes to the stage's listeners. A hidden object, or one at alpha 0, takes nothing; a mask cuts holes.
namespace torva {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    Point position;
    Point start;
    double time = 0; ///< As `elapsedMs`.

    [[nodiscard]] bool released() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// Follows the end of a touch that stayed near its start, and reaches only objects that were there when it began.
struct TapEvent {
    Point position;
    int count = 1; ///< 2 for the second tap of a double tap.
};

enum class KeyPhase { Down, Up };

struct KeyEvent {
    KeyPhase phase = KeyPhase::Down;
    std::string name; ///< "back" (Escape), "enter", "space", "deleteBack", "left", "f2", "e" and so on.
    bool control = false;
    bool shift = false;
};

enum class SystemEvent { Suspend, Resume, Exit };

using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;

/// Hears the touches that no object took.
void onStageTouch(Owner owner, std::function<void(const TouchEvent&)> listener);
void onKey(Owner owner, std::function<bool(const KeyEvent&)> listener);
void onSystem(Owner owner, std::function<void(SystemEvent)> listener);

/// Ends the focus that `Node::takeFocus` gave.
void releaseFocus();

/// Whether a tap at the centre of the object would come to it now: it shows there, and nothing in front of it that
/// does not let touches through lies over that point.
[[nodiscard]] bool tapWouldReach(NodeId node);
/// The same at a point of the screen, for an object whose centre others cover.
[[nodiscard]] bool tapWouldReach(NodeId node, Point at);

} // namespace torva
