/*
 * Plays sound files on free channels and remembers, by path, the loaded effect and the time of its
 * last start. A start that comes too soon after the last one is turned away; otherwise the kept
 * effect is used, or the file is loaded from one folder and, failing that, from the other. The end
 * callback comes back to the path's entry to clear the start time of a short effect.
 */
#include "core/sound_player.hpp"

#include "base/strings.hpp"
#include "core/music_player.hpp"
#include "core/saved_files.hpp"
#include "platform/audio.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"

#include <map>

namespace torva {
namespace {

constexpr double refireGuardSeconds = 0.2;

bool isMp3(std::string_view path) {
    // The search begins at the second character and accepts a match anywhere after it, not just at
    // the end of the path.
    return path.find("mp3", 1) != std::string_view::npos;
}

audio::Sound loadEffect(std::string_view path, const SoundOptions& options) {
    const bool downloaded = !isMp3(path) && contains(path, "sound/document/");
    const Folder first = options.folder.value_or(downloaded ? Folder::Documents : Folder::Resources);
    const auto load = options.stream || isMp3(path) ? audio::loadStream : audio::loadSound;
    audio::Sound effect = load(path, first);
    // A caller's `folder` only sets the order; the other folder is still tried.
    if (!effect) effect = load(path, first == Folder::Documents ? Folder::Resources : Folder::Documents);
    if (!effect) files::reportMissing(path);
    return effect;
}

} // namespace

struct SoundPlayer::Files {
    struct File {
        audio::Sound cached;
        std::optional<double> lastStart;
    };
    // A map does not move its entries when others are added, so the reference captured by an end
    // callback stays valid.
    std::map<std::string, File> byPath;
};

SoundPlayer::SoundPlayer() : volume(loadSavedVolume("seVol")), files_(std::make_unique<Files>()) {
    audio::reserveChannels(MusicPlayer::reservedChannels);
}

SoundPlayer::~SoundPlayer() = default;

int SoundPlayer::play(std::string_view path, const SoundOptions& options) {
    auto& file = files_->byPath[std::string(path)];
    const bool mp3 = isMp3(path);
    // An effect started at 10.0 is turned away until 10.2, unless it has ended before then.
    // `onEnd` does not run for a start that is turned away.
    if (file.lastStart && processorSeconds() - *file.lastStart <= refireGuardSeconds)
        return mp3 ? audio::findFreeChannel() : 0;

    const audio::Sound effect = file.cached ? file.cached : loadEffect(path, options);
    if (!effect) return 0;
    // Voices and jingles are many and long, so only the short effects are kept.
    if (!mp3) file.cached = effect;
    // Set only once the file has loaded, so a missing file does not hold back the next attempt.
    file.lastStart = processorSeconds();
    const auto ended = [&file, mp3, onEnd = options.onEnd](bool) {
        if (!mp3) file.lastStart.reset();
        if (onEnd) onEnd();
    };
    return audio::play(effect,
                       {.loops = options.loop, .durationMs = options.durationMs, .volume = volume, .onEnd = ended});
}

void SoundPlayer::stop(int channel) {
    audio::stop(channel);
}

void SoundPlayer::fadeOut(int channel, double timeMs) {
    audio::fadeOut(channel, timeMs);
}

void SoundPlayer::volchange(int channel, double level) {
    audio::setVolume(channel, level);
}

SoundPlayer& sound() {
    return perRun<SoundPlayer>();
}

} // namespace torva
