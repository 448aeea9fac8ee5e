#pragma once

#include "platform/audio.hpp"

#include <sndfile.h>

#include <span>

namespace torva::audio {

class SoundData {
public:
    std::string name;
    std::filesystem::path file;
    int channels = 0;
    int rate = 0;
    std::int64_t frames = 0;
    std::vector<short> samples; ///< Empty for a stream.
};

using SoundFile = std::unique_ptr<SNDFILE, decltype(&sf_close)>;

/// Walks through the samples of a sound, from memory or from its file.
class SampleReader {
public:
    explicit SampleReader(Sound sound);

    /// Gives the number of samples read; 0 at the end.
    std::size_t read(std::span<short> into);
    void rewind();

private:
    Sound sound_;
    SoundFile file_{nullptr, sf_close};
    std::size_t position_ = 0;
};

} // namespace torva::audio
