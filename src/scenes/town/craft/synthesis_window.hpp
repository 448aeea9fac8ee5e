#pragma once

#include "platform/owner.hpp"
#include "scenes/town/rules/synthesis.hpp"

namespace torva::town {

/// Over the cached master tables.
[[nodiscard]] SynthesisRules synthesisRules();

/// Lets the player choose a material for the base and fuse the two. `onFused` gets the base as it has become.
void openSynthesisWindow(Owner owner, const Record& base, std::function<void(const Record&)> onFused);

} // namespace torva::town
