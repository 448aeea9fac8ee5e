#pragma once

#include "platform/display.hpp"
#include "toolkit/image.hpp"

#include <functional>
#include <string>
#include <vector>

/// Two overlays of the earlier battle screen: the chat stamps, a picker that slides in from the right and a sent stamp
/// that pops up and fades, and the wave banner.
namespace torva::old {

/// In picker order: five phrases, then 24 characters.
[[nodiscard]] const std::vector<std::string>& stampNames();
[[nodiscard]] std::string stampPicture(std::string_view name);

/// While true, stamp presses are ignored: the battle sets it while its view moves.
[[nodiscard]] bool& moveTransFlag();

using OnStamp = std::function<void(const std::string& stampName)>;

/// The button that opens and closes the picker, at its home (300, 370). The picker goes on the program-wide window
/// layer; the last button made is the one that `closeStampWindow` closes.
Image newStampButton(Group parent, OnStamp onStamp);
/// The picker of a stamp button, on the program-wide window layer, at the button's height; hidden until it has slid in.
Group createStampWindow(Image button, OnStamp onStamp);
/// Closes the picker of the last stamp button made; nothing when there is none.
void closeStampWindow();
/// Whether the last stamp button's picker is open.
[[nodiscard]] bool stampWindowOpen();

/// Draws a sent stamp 60 wide above the position, for about 2.1 s; dead for an empty name.
Image drawStamp(Group parent, std::optional<Point> position, std::string_view name);

/// "WAVE <n>", or "FINAL WAVE" for the last, on a dark band that sweeps in and out in 1.35 s.
[[nodiscard]] std::string waveLabel(int wave, int lastWave = 3);
void waveStartEffect(int wave, int lastWave = 3);

} // namespace torva::old
