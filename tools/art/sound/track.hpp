#pragma once

#include "base/random.hpp"

#include <optional>
#include <string>
#include <vector>

namespace torva::art {

enum class Timbre { Sine, Bell, Pluck, Brass, Pad, Bass, Voice, Noise };

struct Note {
    Timbre timbre = Timbre::Sine;
    /// In seconds.
    double start = 0;
    double length = 0.2;
    /// In semitones, where 69 is the A of 440 Hz. For noise it is the cut-off.
    double pitch = 69;
    double volume = 0.5;
    /// Semitones that the pitch moves by over the note.
    double slide = 0;
};

/// A mono sound that notes are mixed into.
class Track {
public:
    /// What rings past the end of a loop comes in at its start, so that it has no seam. Other tracks grow to fit.
    static Track loop(double seconds);

    void play(const Note& note);
    void addEcho(double seconds, double share);
    /// The bytes of an MP3 or WAV file whose loudest sample is `peak`.
    [[nodiscard]] std::optional<std::string> encode(bool mp3, double peak) const;

private:
    std::vector<float> samples_;
    bool loops_ = false;
    Random noise_{1};
};

} // namespace torva::art
