#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

/// The earlier presentation of a hero who has just joined the party: the portrait lights up, particles burst, the
/// hero speaks, a band reads "<name>が仲間になりました", a tap opens the profile and a further tap plays the exit.
namespace torva::old {

/// Only the first hero's `no` is used. The music is silent from the entry to the end of the exit, and comes back at
/// the volume it had; `onDone` runs once the presentation has gone.
void stagingHeroes(const Record& heroes, Action onDone = {});

/// The width the band's text is shown at: one wider than 280 is stretched to 300, any other keeps its own.
[[nodiscard]] double stagedNameWidth(double width);

} // namespace torva::old
