#pragma once

#include <optional>
#include <string_view>

/// Where the earlier title sends a player who has logged in.
namespace torva::old::home {

/// The downloads that come before the scene.
enum class Downloads { None, Tutorial, All };

struct Route {
    std::string_view scene;
    Downloads downloads = Downloads::None;
};

/// By the earlier tutorial state; none (absent) counts as past the tutorial.
[[nodiscard]] Route routeFor(std::optional<int> tutorialState);

} // namespace torva::old::home
