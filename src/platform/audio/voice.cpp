/*
 * Plays a sound through an OpenAL source, or merely counts the time when there is no device. A
 * device voice keeps a queue of buffers filled from its reader; `keepPlaying` takes back the spent
 * ones, refills them and starts the source when it is not running. `Output` chooses the kind of
 * voice and owns the device and context that device voices work on.
 */
#include "platform/audio/voice.hpp"

#include "platform/audio/sound_data.hpp"
#include "platform/clock.hpp"
#include "platform/log.hpp"

#include <AL/al.h>
#include <AL/alc.h>

#include <array>

namespace torva::audio {
namespace {

/// Together the buffers hold over a second, which carries the music across a slow frame.
constexpr std::size_t bufferCount = 8;
// Eight buffers make 65536 frames, about 1.5 seconds at 44100 Hz.
constexpr std::size_t framesPerBuffer = 8192;

class SilentVoice final : public Voice {
public:
    // A sound of 2000 ms with 2 loops ends after 6000 ms. A pause needs no handling, as
    // `elapsedMs` stands still while the application is suspended.
    SilentVoice(const Sound& sound, int loops)
        : endless_(loops < 0), endsAt_(elapsedMs() + durationMs(sound) * (loops + 1.0)) {}

    bool keepPlaying() override { return endless_ || elapsedMs() < endsAt_; }

private:
    bool endless_;
    double endsAt_;
};

class DeviceVoice final : public Voice {
public:
    DeviceVoice(const Sound& sound, int loops)
        : sound_(sound), reader_(sound), loopsLeft_(loops), chunk_(framesPerBuffer * sound->channels) {
        alGenSources(1, &source_);
        alGenBuffers(bufferCount, buffers_.data());
        // A short sound may run out before the last buffer; those left empty are not queued.
        for (const ALuint buffer : buffers_)
            refill(buffer);
    }

    ~DeviceVoice() override {
        // The source goes first, because OpenAL refuses to delete a buffer that is still queued on
        // one.
        alDeleteSources(1, &source_);
        alDeleteBuffers(bufferCount, buffers_.data());
    }

    bool keepPlaying() override {
        // Read first: a source that runs dry after this is restarted next frame, when its spent buffers are gone.
        const bool running = property(AL_SOURCE_STATE) == AL_PLAYING;
        for (int spent = property(AL_BUFFERS_PROCESSED); spent > 0; --spent) {
            ALuint buffer = 0;
            alSourceUnqueueBuffers(source_, 1, &buffer);
            refill(buffer);
        }
        // Buffers that find no more samples stay out of the queue, so an empty queue means the
        // end, loops included.
        if (property(AL_BUFFERS_QUEUED) == 0) return false;
        // This starts a new voice, resumes a paused one and revives one that ran dry. A paused
        // voice is left alone but still counts as playing.
        if (!running && !paused_) alSourcePlay(source_);
        return true;
    }

    void setVolume(double volume) override { alSourcef(source_, AL_GAIN, static_cast<float>(volume)); }

    void setPaused(bool paused) override {
        paused_ = paused;
        if (paused) alSourcePause(source_);
    }

private:
    [[nodiscard]] int property(ALenum name) const {
        ALint value = 0;
        alGetSourcei(source_, name, &value);
        return value;
    }

    std::size_t readLooping(std::span<short> into) {
        const std::size_t count = reader_.read(into);
        if (count > 0 || loopsLeft_ == 0) return count;
        // A count of -1 is not lowered, so it loops without end; 2 gives three passes.
        if (loopsLeft_ > 0) --loopsLeft_;
        reader_.rewind();
        // Tried just once after the rewind, so a sound that yields nothing ends instead of looping
        // forever.
        return reader_.read(into);
    }

    void refill(ALuint buffer) {
        std::size_t filled = 0;
        // Goes on across the end of a pass, so loops join without a gap: an endless sound of 1000
        // frames fills one buffer with more than eight passes.
        while (filled < chunk_.size()) {
            const std::size_t count = readLooping(std::span(chunk_).subspan(filled));
            if (count == 0) break;
            filled += count;
        }
        if (filled == 0) return;
        alBufferData(buffer, sound_->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, chunk_.data(),
                     static_cast<ALsizei>(filled * sizeof(short)), sound_->rate);
        alSourceQueueBuffers(source_, 1, &buffer);
    }

    Sound sound_;
    SampleReader reader_;
    int loopsLeft_;
    std::vector<short> chunk_;
    ALuint source_ = 0;
    std::array<ALuint, bufferCount> buffers_{};
    bool paused_ = false;
};

} // namespace

struct Output::Device {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;

    ~Device() {
        // OpenAL wants a context to be released before it is destroyed, and destroyed before its
        // device is closed.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

Output::Output(bool useDevice) {
    if (!useDevice) return;
    device_ = std::make_unique<Device>();
    if (device_->context && alcMakeContextCurrent(device_->context)) return;
    print("audio: no sound device, playing silently");
    // From here on a null device is what makes `newVoice` give silent voices.
    device_.reset();
}

// Defined here because `Device` is complete in this place, which its `unique_ptr` needs for
// deletion.
Output::~Output() = default;

std::unique_ptr<Voice> Output::newVoice(const Sound& sound, int loops) const {
    if (device_) return std::make_unique<DeviceVoice>(sound, loops);
    return std::make_unique<SilentVoice>(sound, loops);
}

} // namespace torva::audio
