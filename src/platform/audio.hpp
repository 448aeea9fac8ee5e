#pragma once

#include "platform/files.hpp"
#include "platform/owner.hpp"

/// Sound on numbered channels. Without a sound device, and on the virtual clock, all behaves the same in silence:
/// sounds last as long as their files do.
namespace torva::audio {

/// Channels are counted from 1; 0 stands for none, and every operation on it does nothing.
inline constexpr int totalChannels = 32;

/// A loaded file. The channel that plays it holds it, so the handle may be dropped at once.
class SoundData;
using Sound = std::shared_ptr<const SoundData>;

/// Decodes the whole file now. Null when it is missing or is no sound.
[[nodiscard]] Sound loadSound(std::string_view path, Folder folder);
/// As `loadSound`, but the file is decoded piece by piece while it plays.
[[nodiscard]] Sound loadStream(std::string_view path, Folder folder);
[[nodiscard]] double durationMs(const Sound& sound);

struct PlayOptions {
    int channel = 0; ///< 0 for the first free one. What plays on a given channel is stopped.
    int loops = 0;   ///< Further plays; -1 for no end.
    std::optional<double> durationMs;
    std::optional<double> volume; ///< The channel keeps its volume when none is given.
    /// Runs at the start of the frame after the end; `completed` is false for a sound that was stopped, faded out or
    /// cut by its duration. Bind it to an owner.
    std::function<void(bool completed)> onEnd;
};

/// Gives the channel, or 0 when the sound is null or no channel is free.
int play(const Sound& sound, PlayOptions options = {});
void stop(int channel);
void rewind(int channel);

/// From 0 to 1. Setting it ends a running `fade`.
void setVolume(int channel, double volume);
[[nodiscard]] double volume(int channel);
/// Moves the volume evenly; the sound plays on.
void fade(int channel, double toVolume, double timeMs);
/// Fades to silence and then stops the sound.
void fadeOut(int channel, double timeMs);

/// Keeps the channels from 1 to `count` out of the search for a free one.
void reserveChannels(int count);
[[nodiscard]] int findFreeChannel();
[[nodiscard]] bool isPlaying(int channel);
[[nodiscard]] int usedChannels();

/// The path of the sound on the channel; empty when there is none.
[[nodiscard]] std::string playingPath(int channel);
/// The paths of the sounds started since the last call. They are kept on the virtual clock only.
[[nodiscard]] std::vector<std::string> takePlayed();

} // namespace torva::audio
