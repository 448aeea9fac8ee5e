/*
 * Synthesises notes into a buffer of float samples and encodes it as a sound file. `play` adds
 * each note to what is there, reading a precomputed wave or filtered noise, and `addEcho` repeats
 * the mix made so far, so it belongs after the notes. `encode` changes neither: it scales a copy
 * and has libsndfile write it to a file in memory. In a loop, positions past the end wrap to the
 * start; elsewhere the buffer grows first.
 */
#include "tools/art/sound/track.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sndfile.h>
#include <sys/mman.h>
#include <unistd.h>

namespace torva::art {
namespace {

constexpr int sampleRate = 22050;
constexpr std::size_t waveLength = 1024;

struct Instrument {
    // Strengths of the base frequency and its multiples, from one to six times.
    std::array<double, 6> harmonics;
    double attack;
    /// How many times the sound falls to 1/e of itself over the note.
    double decay;
    // The largest share by which the pitch sways: 0.012 is 1.2% up and down.
    double vibrato;
};

/// In the order of `Timbre`.
constexpr Instrument instruments[] = {{{1}, 0.003, 4, 0},
                                      {{1, 0.25, 0, 0.2, 0, 0.05}, 0.002, 5, 0},
                                      {{1, 0.5, 0.25, 0.12, 0.05}, 0.004, 4, 0},
                                      {{1, 0.6, 0.45, 0.25, 0.14, 0.07}, 0.03, 0.8, 0.004},
                                      {{1, 0.3, 0.12, 0.04}, 0.25, 0.5, 0.002},
                                      {{1, 0.5, 0.15}, 0.008, 1.8, 0},
                                      {{1, 0.35, 0.5, 0.1, 0.12}, 0.015, 1, 0.012},
                                      {{}, 0.002, 5, 0}};

using Wave = std::array<float, waveLength>;

const Wave& waveOf(Timbre timbre) {
    // Built once, on the first call. Noise has no harmonics, so its table stays silent and `play`
    // makes its sound another way.
    static const auto waves = [] {
        std::array<Wave, std::size(instruments)> all{};
        for (std::size_t index = 0; index < all.size(); ++index)
            for (std::size_t at = 0; at < waveLength; ++at)
                for (double multiple = 1; const double strength : instruments[index].harmonics)
                    all[index][at] += strength * std::sin(2 * std::numbers::pi * multiple++ * at / waveLength);
        return all;
    }();
    return waves[static_cast<std::size_t>(timbre)];
}

float sampleOf(const Wave& wave, double cycles) {
    // The whole cycles drop out: 2.25 cycles give 2304, and modulo 1024 that is 256, a quarter of
    // the wave. `cycles` must not be negative.
    return wave[static_cast<std::size_t>(cycles * waveLength) % waveLength];
}

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * sampleRate);
}

bool writeSamples(int file, const std::vector<float>& samples, bool mp3) {
    SF_INFO format{.samplerate = sampleRate,
                   .channels = 1,
                   .format = mp3 ? SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    // SF_FALSE leaves the descriptor open after `sf_close`, since `encode` still reads from it.
    SNDFILE* sound = sf_open_fd(file, SFM_WRITE, &format, SF_FALSE);
    if (!sound) return false;
    const auto count = static_cast<sf_count_t>(samples.size());
    const bool whole = sf_write_float(sound, samples.data(), count) == count;
    // Closing comes first in the condition so that it also happens after a short write.
    return sf_close(sound) == 0 && whole;
}

} // namespace

Track Track::loop(double seconds) {
    Track track;
    // The length is fixed from here on and must come to at least one sample, because positions are
    // taken modulo it.
    track.samples_.resize(samplesIn(seconds));
    track.loops_ = true;
    return track;
}

void Track::play(const Note& note) {
    const Instrument& instrument = instruments[static_cast<std::size_t>(note.timbre)];
    const Wave& wave = waveOf(note.timbre);
    const Wave& sine = waveOf(Timbre::Sine);
    const std::size_t first = samplesIn(note.start);
    const std::size_t count = samplesIn(note.length);
    if (!loops_) samples_.resize(std::max(samples_.size(), first + count));

    // Factors for one sample, which multiply up to the whole change over `count` samples: a slide
    // of 12 ends an octave higher, a decay of 4 near 0.018 of the volume.
    const double glide = std::exp2(note.slide / 12 / count);
    const double fade = std::exp(-instrument.decay / count);
    // Cycles per sample: pitch 69 gives 440 / 22050, about 0.02, and 81 gives twice that.
    double step = 440 * std::exp2((note.pitch - 69) / 12) / sampleRate;
    double level = note.volume;
    double phase = 0;
    double hiss = 0;
    for (std::size_t at = 0; at < count; ++at, step *= glide, level *= fade) {
        const double time = static_cast<double>(at) / sampleRate;
        // Rises over the attack and falls over the last 15%, so that a note neither starts nor
        // stops with a click. Of 1000 samples, number 925 has 75 / 150, or half.
        const double envelope = std::min({1.0, time / instrument.attack, (count - at) / (0.15 * count)});
        // The phase is summed up, not computed from the time, so a changing step bends the pitch
        // without a jump in the wave.
        phase += step * (1 + instrument.vibrato * sampleOf(sine, time * 5.5));
        const bool noisy = note.timbre == Timbre::Noise;
        // A low-pass filter: `hiss` moves part of the way to a new random value. A low pitch makes
        // that part small and the noise dull; from 4410 Hz up it is the full way.
        if (noisy) hiss += (noise_.fraction() * 4 - 2 - hiss) * std::min(1.0, step * 5);
        samples_[(first + at) % samples_.size()] += (noisy ? hiss : sampleOf(wave, phase)) * level * envelope;
    }
}

void Track::addEcho(double seconds, double share) {
    // Echoes are taken from this copy; read from `samples_`, they would be echoed again.
    const std::vector<float> dry = samples_;
    const std::size_t delay = samplesIn(seconds);
    if (!loops_) samples_.resize(dry.size() + 2 * delay);
    for (std::size_t at = 0; at < dry.size(); ++at) {
        samples_[(at + delay) % samples_.size()] += dry[at] * share;
        samples_[(at + 2 * delay) % samples_.size()] += dry[at] * share * share;
    }
}

std::optional<std::string> Track::encode(bool mp3, double peak) const {
    // The floor keeps a silent track from dividing by zero.
    float loudest = 1e-6F;
    for (const float sample : samples_)
        loudest = std::max(loudest, std::abs(sample));
    std::vector<float> scaled = samples_;
    for (float& sample : scaled)
        sample *= peak / loudest;

    const int file = memfd_create("sound", 0);
    if (file < 0) return std::nullopt;
    const bool written = writeSamples(file, scaled, mp3);
    // A failed `lseek` returns -1, which must not become a huge size.
    std::string bytes(std::max<off_t>(0, lseek(file, 0, SEEK_END)), '\0');
    const bool read = pread(file, bytes.data(), bytes.size(), 0) == static_cast<ssize_t>(bytes.size());
    close(file);
    return written && read ? std::optional(bytes) : std::nullopt;
}

} // namespace torva::art
