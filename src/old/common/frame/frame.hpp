#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// How a person reaches the earlier generation, and what changes when a scene of the other generation starts: the
/// screen's shape, which the scene manager turns, and the account, which the earlier generation swaps.
namespace torva::old {

/// Where the earlier generation starts: its logo.
inline constexpr std::string_view logoScene = "old.mode_logo";
/// The earlier bench, in sandbox builds.
inline constexpr std::string_view benchScene = "old.mode_bench";

/// The earlier logo, or in a build that holds no earlier logo scene the bench; empty when neither is there.
[[nodiscard]] std::string startScene();

/// A name that earlier screens open and no earlier scene bears, and the scene that plays that part.
struct SceneAlias {
    std::string_view name;
    std::string_view target;
};

/// Every such name, as `installFrame` binds them.
[[nodiscard]] std::span<const SceneAlias> sceneAliases();

/// Takes the earlier account's number into `AID`, and into `UID()` while an earlier scene shows.
void adoptAccount(std::int64_t aid);

/// Binds the names that the earlier scenes open and no earlier scene bears, and lets the switches between the
/// generations swap the account.
void installFrame();

} // namespace torva::old
