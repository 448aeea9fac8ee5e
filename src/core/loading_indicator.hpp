#pragma once

/// The indicator that every request shows. It has no count: the first stop ends it, however many have started it.
namespace torva::loading {

/// Blocks all touches at once; the animation follows a moment later.
void playFunc();
/// The veil alone, with no animation to follow; `stopFunc` ends it as it ends the other.
void noimgPlayFunc();
void stopFunc();
[[nodiscard]] bool running();

} // namespace torva::loading
