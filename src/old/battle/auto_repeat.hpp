#pragma once

/// The switch that repeats a won boss fight by itself, kept in a file of its own ("battleAutoRepeat") as the text
/// "true" or "false", so that the news record beside it is never overwritten.
namespace torva::old::battle {

inline constexpr const char* autoRepeatFile = "battleAutoRepeat";

/// A missing file or any other content reads as off.
[[nodiscard]] bool autoRepeatOn();
void setAutoRepeat(bool on);

} // namespace torva::old::battle
