#pragma once

#include "platform/files.hpp"

namespace torva {

struct MusicOptions {
    bool noFadeIn = false; ///< The piece stays silent until a `volchange`.
    bool once = false;
};

/// Plays one looping piece at a time, and cross-fades by rotating over the reserved channels.
class MusicPlayer {
public:
    static constexpr int reservedChannels = 10;

    MusicPlayer();

    /// The usual way to start music. The piece already asked for plays on; a file that cannot be loaded gives false and
    /// leaves the current piece playing.
    bool loadPlay(std::string_view path, const MusicOptions& options = {});
    /// Starts the piece anew with that fade-in, without remembering its path.
    bool play(std::string_view path, double fadeInMs);
    /// Fades to silence and forgets the path.
    void stop(double timeMs);
    /// Forgets the path, so that the next `loadPlay` of any piece plays it anew.
    void free() { playingFilename_.clear(); }
    /// Sets the volume of the current piece alone; `volume` is the caller's to set.
    void volchange(double level, bool rewind = false);

    /// From a change until a piece ends, which is normally the previous one.
    [[nodiscard]] bool isFade() const { return fadeStarted_; }
    [[nodiscard]] int channel() const { return channel_; }
    [[nodiscard]] const std::string& playingFilename() const { return playingFilename_; }

    /// What each new piece fades in to; starts as the file "bgmVol" says.
    double volume = 1;

private:
    bool change(std::string_view path, std::optional<double> fadeInMs, bool once);

    int channel_ = 1;
    std::string playingFilename_;
    bool fadeStarted_ = false;
};

[[nodiscard]] MusicPlayer& bgm();

} // namespace torva
