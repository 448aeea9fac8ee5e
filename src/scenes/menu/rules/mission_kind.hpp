#pragma once

#include <optional>
#include <string_view>

namespace torva::menu {

/// The views of the mission window: three tabs and two boards.
enum class MissionKind { Cumulations, Daily, Weekly, Delivery, DeliveryEvent };

/// As a reply's `view_type` names them, in the order of the kinds.
inline constexpr std::string_view missionKindNames[] = {"cumulations", "daily", "weekly", "delivery", "deliveryEvent"};

[[nodiscard]] constexpr std::string_view nameOf(MissionKind kind) {
    return missionKindNames[static_cast<int>(kind)];
}

[[nodiscard]] constexpr std::optional<MissionKind> missionKindNamed(std::string_view name) {
    for (int index = 0; index < std::ssize(missionKindNames); ++index)
        if (missionKindNames[index] == name) return static_cast<MissionKind>(index);
    return std::nullopt;
}

} // namespace torva::menu
