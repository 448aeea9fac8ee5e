#pragma once

#include "platform/files.hpp"
#include "platform/owner.hpp"

namespace torva {

struct SoundOptions {
    int loop = 0;                 ///< Further plays; -1 for no end.
    bool stream = false;          ///< An mp3 file always is one.
    std::optional<Folder> folder; ///< Where to look first.
    std::optional<double> durationMs;
    /// Runs when the sound ends or is stopped; bind it to an owner.
    Action onEnd;
};

/// Plays effects and voices on free channels, and no file twice within 0.2 seconds.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();

    /// Gives the channel, or 0 when there is none.
    int play(std::string_view path, const SoundOptions& options = {});
    /// These do nothing for channel 0.
    void stop(int channel);
    void fadeOut(int channel, double timeMs = 1000);
    void volchange(int channel, double level);

    /// Of the sounds to come; starts as the file "seVol" says.
    double volume = 1;

private:
    struct Files;
    std::unique_ptr<Files> files_;
};

[[nodiscard]] SoundPlayer& sound();

} // namespace torva
