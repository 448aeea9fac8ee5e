#pragma once

#include "base/geometry.hpp"
#include "base/record.hpp"
#include "platform/display.hpp"
#include "platform/owner.hpp"

#include <functional>
#include <string>

/// The question that a remodel and a limit break ask before they are paid: what they consume, and what a remodel
/// gives.
namespace torva::old::growth {

struct ConsumeQuestion {
    /// `[[item no, count], …]`.
    Record costs;
    /// A remodel lists the gains of its cell; a limit break lists only its costs.
    bool remodel = false;
    Record cell;
    /// A line under the question, when not empty.
    std::string note;
    Action onYes;
    /// The window was closed without "はい", by its corner or by "いいえ".
    Action onLeft;
};

/// The window's "はい", from the window's centre, which stands at the middle of the screen.
inline constexpr Point consumeYesButton{65, 95};

/// Opens the window on `parent` for `unit`. After "はい" a remodel keeps the screen from taps for a moment, while its
/// cell turns.
void askToConsume(Owner visit, Group parent, const Record& unit, const ConsumeQuestion& question);

/// What answers it: the enhancement screen opens it with its guide's pointers around it.
using AskToConsume = std::function<void(ConsumeQuestion)>;

} // namespace torva::old::growth
