/*
 * Decodes sound files with libsndfile, either whole into memory or as a stream that a reader opens
 * again for itself. Loading checks the file and notes its format, and `SampleReader` then serves
 * both kinds through the same calls.
 */
#include "platform/audio/sound_data.hpp"

#include <algorithm>
#include <array>

namespace torva::audio {
namespace {

// Counted over both channels: 67,108,864 samples of two bytes, or 128 MiB. The test comes before a
// chunk is added, so a sound may pass the limit by less than one chunk.
constexpr std::size_t maxWholeSamples = 64U << 20U;

SoundFile openFile(const std::filesystem::path& file, SF_INFO& info) {
    SoundFile opened(sf_open(file.c_str(), SFM_READ, &info), sf_close);
    // Lossy files overshoot full scale, which would wrap around as a click.
    if (opened) sf_command(opened.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return opened;
}

std::size_t readSamples(SNDFILE* file, std::span<short> into) {
    // A negative count would turn into a huge unsigned one.
    return std::max<sf_count_t>(0, sf_read_short(file, into.data(), std::ssize(into)));
}

Sound load(std::string_view path, Folder folder, bool whole) {
    if (!files::sizeOf(path, folder)) return nullptr;
    SoundData sound{.name = std::string(path), .file = *files::pathOf(path, folder)};
    SF_INFO info{};
    const SoundFile file = openFile(sound.file, info);
    if (!file || info.channels < 1 || info.channels > 2 || info.samplerate <= 0 || info.frames <= 0) return nullptr;
    sound.channels = info.channels;
    sound.rate = info.samplerate;
    sound.frames = info.frames;

    // The size divides by one and by two channels, as libsndfile reads whole frames.
    std::array<short, 4096> chunk{};
    // Streams are read once as well, which turns away a file with a good header but no samples.
    std::size_t count = readSamples(file.get(), chunk);
    if (count == 0) return nullptr;
    if (whole) {
        for (; count > 0; count = readSamples(file.get(), chunk)) {
            if (sound.samples.size() > maxWholeSamples) return nullptr;
            sound.samples.insert(sound.samples.end(), chunk.begin(), chunk.begin() + count);
        }
        // Counts what was really decoded in place of the header's figure: 88200 stereo samples are
        // 44100 frames.
        sound.frames = std::ssize(sound.samples) / sound.channels;
    }
    return std::make_shared<const SoundData>(std::move(sound));
}

} // namespace

Sound loadSound(std::string_view path, Folder folder) {
    return load(path, folder, true);
}

Sound loadStream(std::string_view path, Folder folder) {
    return load(path, folder, false);
}

double durationMs(const Sound& sound) {
    // 66150 frames at a rate of 44100 last 1500 ms.
    return sound ? 1000.0 * static_cast<double>(sound->frames) / sound->rate : 0;
}

SampleReader::SampleReader(Sound sound) : sound_(std::move(sound)) {
    if (!sound_->samples.empty()) return;
    SF_INFO info{};
    file_ = openFile(sound_->file, info);
    // A download may have replaced the file since it was loaded.
    if (info.channels != sound_->channels) file_.reset();
}

std::size_t SampleReader::read(std::span<short> into) {
    if (file_) return readSamples(file_.get(), into);
    // A stream whose file could not be reopened ends up here with no samples, and so reads as
    // ended.
    const std::size_t count = std::min(into.size(), sound_->samples.size() - position_);
    std::copy_n(sound_->samples.begin() + position_, count, into.begin());
    position_ += count;
    return count;
}

void SampleReader::rewind() {
    position_ = 0;
    if (file_) sf_seek(file_.get(), 0, SEEK_SET);
}

} // namespace torva::audio
