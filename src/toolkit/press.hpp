#pragma once

#include "platform/node.hpp"

namespace torva {

/// Gives the object the game's one press behaviour: on release it sounds, shrinks, springs back and only then runs the
/// action. One press runs at a time, a drag cancels it, and a hold of 800 ms runs `onLongPress` instead when that is
/// given. The object swallows every touch and tap. Calling it again replaces the actions.
void Push(Node target, Action action, Action onLongPress = {});

/// The action that a press would run now; empty when there is none.
[[nodiscard]] Action pushFunc(Node target);

/// A disabled object swallows touches without acting. May be set before `Push`.
void setTouchFlag(Node target, bool enabled);
[[nodiscard]] bool touchFlag(Node target);

/// The scale that a press shrinks from, for an object whose own scale keeps moving. The repeated motions set it.
void setBaseScale(Node target, double xScale, double yScale);

/// Whether a press animation is running anywhere.
[[nodiscard]] bool tapPushFlag();
/// The object whose press animation is running, its action still to come; dead when there is none.
[[nodiscard]] Node pressUnderWay();
/// Drops the pending long press of the object touched last; a list does so when a press turns into a scroll.
void cancelPendingLongPress();

/// Makes the object swallow touches and taps.
void touchOff(Node target);
/// As `touchOff`, and a tap runs the action at once, without the press animation.
void onTapped(Node target, Action action);

/// An invisible cover over everything that removes itself at the next tap, or at the back key, and then calls back.
Node frontRect(Action onTap = {});
/// An invisible cover over everything for 150 ms, so that the touch that caused a change cannot reach what it reveals.
void setTouchOffRect();
/// An invisible cover in front in `parent` that swallows all input on the screen until it is removed.
Node newBlocker(Group parent);

} // namespace torva
