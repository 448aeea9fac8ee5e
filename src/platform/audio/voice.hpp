#pragma once

#include "platform/audio.hpp"

namespace torva::audio {

/// One playing of a sound, with all its loops.
class Voice {
public:
    virtual ~Voice() = default;

    /// Called every frame; false once the sound has run out.
    virtual bool keepPlaying() = 0;
    virtual void setVolume(double) {}
    virtual void setPaused(bool) {}
};

/// The sound device, or silence in its place. It must outlive its voices.
class Output {
public:
    explicit Output(bool useDevice);
    ~Output();

    [[nodiscard]] std::unique_ptr<Voice> newVoice(const Sound& sound, int loops) const;

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

} // namespace torva::audio
