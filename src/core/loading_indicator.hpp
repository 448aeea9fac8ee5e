#pragma once

/// The indicator that every request shows. It has no count: the first stop ends it, however many have started it.
namespace torva::loading {

/// Blocks all touches at once; the animation follows a moment later.
void playFunc();
void stopFunc();
[[nodiscard]] bool running();

} // namespace torva::loading
