/*
 * Plays sounds on numbered channels. The free functions look a channel up in one shared mixer,
 * which holds a volume ramp and at most one playback for it. A poll registered with the runtime
 * hands the voices their levels, then ends the playbacks that ran out or were cut short. The
 * callbacks of ended sounds wait in a queue until the end of a poll, so they may start or stop
 * sounds themselves.
 */
#include "platform/audio.hpp"
#include "platform/audio/sound_data.hpp"
#include "platform/audio/voice.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"

#include <algorithm>
#include <array>

namespace torva::audio {
namespace {

// The test is written so that a NaN also gives 0; 1.5 gives 1.
double withinRange(double volume) {
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

/// A level that moves evenly from one value to another.
struct Ramp {
    double from = 1;
    double to = 1;
    double startsAt = 0;
    double timeMs = 0;

    // A ramp of no length is done at once, so `level` does not divide by zero.
    [[nodiscard]] bool done() const { return !(elapsedMs() < startsAt + timeMs); }
    // From 1 to 0 over 1000 ms, the level is 0.75 after 250 ms.
    [[nodiscard]] double level() const { return done() ? to : std::lerp(from, to, (elapsedMs() - startsAt) / timeMs); }
};

struct Playback {
    Sound sound;
    PlayOptions options;
    double startedAt = 0;
    std::unique_ptr<Voice> voice;
    // Kept apart from the channel's own volume, which the next sound on the channel therefore
    // finds unchanged.
    std::optional<Ramp> fadeOut;

    [[nodiscard]] bool cutShort() const {
        return (fadeOut && fadeOut->done()) || (options.durationMs && elapsedMs() >= startedAt + *options.durationMs);
    }
};

struct Channel {
    Ramp volume;
    std::optional<Playback> playback;

    [[nodiscard]] double level() const {
        // The two ramps multiply: a channel at 0.5 whose sound is halfway through its fade-out
        // plays at 0.25.
        return volume.level() * (playback && playback->fadeOut ? playback->fadeOut->level() : 1);
    }
};

class Mixer {
public:
    Mixer() {
        Runtime::current().addService([this] { poll(); });
        // Whatever system event is not a resume pauses the voices.
        onSystem(Owner::application(), [this](SystemEvent event) { setPaused(event != SystemEvent::Resume); });
    }

    [[nodiscard]] Channel* channel(int number) {
        return number >= 1 && number <= totalChannels ? &channels_[number - 1] : nullptr;
    }

    void start(Channel& channel, const Sound& sound, PlayOptions options) {
        end(channel, false);
        channel.playback = Playback{sound, std::move(options), elapsedMs()};
        restart(*channel.playback);
        if (virtual_) played.push_back(sound->name);
    }

    /// The voice first sounds at the next poll, so a volume set right after `play` holds from its first sample.
    void restart(Playback& playback) const {
        // A rewind comes here too. The new voice gets its full loops again, while the start time
        // and a running fade-out stay, so a duration limit still counts from the first start.
        playback.voice = output_.newVoice(playback.sound, playback.options.loops);
        playback.voice->setPaused(paused_);
    }

    // The callback is queued and not called here, because `poll` may be walking through the
    // channels.
    void end(Channel& channel, bool completed) {
        if (!channel.playback) return;
        if (auto& onEnd = channel.playback->options.onEnd)
            endings_.emplace_back([onEnd = std::move(onEnd), completed] { onEnd(completed); });
        channel.playback.reset();
    }

    int reserved = 0;
    std::vector<std::string> played;

private:
    void poll() {
        for (Channel& channel : channels_) {
            if (!channel.playback) continue;
            // The level goes first, since `keepPlaying` may start the source. A sound that runs
            // out in the same poll as it reaches its limit counts as completed.
            channel.playback->voice->setVolume(channel.level());
            if (!channel.playback->voice->keepPlaying())
                end(channel, true);
            else if (channel.playback->cutShort())
                end(channel, false);
        }
        // The queue is emptied before the callbacks run; what they end is added to the new queue
        // and reported at the next poll.
        for (const Action& ending : std::exchange(endings_, {}))
            ending();
    }

    void setPaused(bool paused) {
        paused_ = paused;
        for (const Channel& channel : channels_)
            if (channel.playback) channel.playback->voice->setPaused(paused);
    }

    bool virtual_ = Runtime::current().options().virtualTime.has_value();
    bool paused_ = false;
    // The order of the members matters: `virtual_` must be set before this, and the channels,
    // declared after it, are destroyed first, as voices need their device.
    Output output_{!virtual_};
    std::array<Channel, totalChannels> channels_;
    std::vector<Action> endings_;
};

Mixer& mixer() {
    return perRun<Mixer>();
}

Playback* playbackOn(int number) {
    Channel* channel = mixer().channel(number);
    return channel && channel->playback ? &*channel->playback : nullptr;
}

} // namespace

int play(const Sound& sound, PlayOptions options) {
    const int number = options.channel != 0 ? options.channel : findFreeChannel();
    Channel* channel = mixer().channel(number);
    // With a null sound or a number outside 1 to 32 nothing has been touched yet, so a sound
    // already on the channel plays on.
    if (!sound || !channel) return 0;
    if (options.volume) setVolume(number, *options.volume);
    mixer().start(*channel, sound, std::move(options));
    return number;
}

void stop(int channel) {
    if (Channel* found = mixer().channel(channel)) mixer().end(*found, false);
}

void rewind(int channel) {
    if (Playback* playback = playbackOn(channel)) mixer().restart(*playback);
}

void setVolume(int channel, double volume) {
    fade(channel, volume, 0);
}

double volume(int channel) {
    const Channel* found = mixer().channel(channel);
    return found ? found->level() : 0;
}

void fade(int channel, double toVolume, double timeMs) {
    // Starts from the level reached so far, so a new fade in the middle of another makes no jump.
    if (Channel* found = mixer().channel(channel))
        found->volume = {found->volume.level(), withinRange(toVolume), elapsedMs(), timeMs};
}

void fadeOut(int channel, double timeMs) {
    if (Playback* playback = playbackOn(channel))
        playback->fadeOut = Ramp{playback->fadeOut ? playback->fadeOut->level() : 1, 0, elapsedMs(), timeMs};
}

void reserveChannels(int count) {
    mixer().reserved = std::clamp(count, 0, totalChannels);
}

int findFreeChannel() {
    // With all 32 channels reserved the search starts at 33 and gives 0 at once.
    for (int channel = mixer().reserved + 1; channel <= totalChannels; ++channel)
        if (!isPlaying(channel)) return channel;
    return 0;
}

bool isPlaying(int channel) {
    return playbackOn(channel) != nullptr;
}

int usedChannels() {
    int used = 0;
    for (int channel = 1; channel <= totalChannels; ++channel)
        if (isPlaying(channel)) ++used;
    return used;
}

std::string playingPath(int channel) {
    const Playback* playback = playbackOn(channel);
    return playback ? playback->sound->name : std::string();
}

std::vector<std::string> takePlayed() {
    return std::exchange(mixer().played, {});
}

} // namespace torva::audio
