#pragma once

#include "core/scene.hpp"

/// Pages of buttons that each play one presentation, without the play that would lead to it.
namespace torva::debuglua {

[[nodiscard]] std::unique_ptr<Scene> newGachaBench();
[[nodiscard]] std::unique_ptr<Scene> newEffectBench();
[[nodiscard]] std::unique_ptr<Scene> newWindowBench();

} // namespace torva::debuglua
