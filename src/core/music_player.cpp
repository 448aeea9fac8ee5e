/*
 * Loads a piece, starts it at volume 0 on the next channel and lets the fades do the rest.
 * `loadPlay` and `play` both end in `change`, but only `loadPlay` compares and remembers the path.
 */
#include "core/music_player.hpp"

#include "base/strings.hpp"
#include "core/saved_files.hpp"
#include "platform/audio.hpp"
#include "platform/runtime.hpp"

namespace torva {
namespace {

constexpr double usualFadeInMs = 1000;
constexpr double fadeOutMs = 500;

audio::Sound loadPiece(std::string_view path) {
    // The path only decides which folder comes first: "bgm/document/a" is sought in Documents,
    // then in Resources, and is reported missing after both have failed.
    const bool downloaded = contains(path, "bgm/document/") || contains(path, "document/bgm/");
    audio::Sound piece = audio::loadStream(path, downloaded ? Folder::Documents : Folder::Resources);
    if (!piece) piece = audio::loadStream(path, downloaded ? Folder::Resources : Folder::Documents);
    if (!piece) files::reportMissing(path);
    return piece;
}

} // namespace

MusicPlayer::MusicPlayer() : volume(loadSavedVolume("bgmVol")) {
    audio::reserveChannels(reservedChannels);
}

bool MusicPlayer::loadPlay(std::string_view path, const MusicOptions& options) {
    if (path == playingFilename_) return true;
    playingFilename_ = path;
    return change(path, options.noFadeIn ? std::nullopt : std::optional(usualFadeInMs), options.once);
}

bool MusicPlayer::play(std::string_view path, double fadeInMs) {
    return change(path, fadeInMs, false);
}

bool MusicPlayer::change(std::string_view path, std::optional<double> fadeInMs, bool once) {
    const audio::Sound piece = loadPiece(path);
    // Leaves before the channel moves on, so the current piece is untouched.
    if (!piece) return false;
    // Channels run from 1 to 10 and round again: 3 gives 4, and 10 % 10 + 1 gives 1. The old piece
    // keeps its own channel, where it can fade out under the new one.
    const int oldChannel = std::exchange(channel_, channel_ % reservedChannels + 1);
    audio::play(piece, {.channel = channel_, .loops = once ? 0 : -1, .volume = 0, .onEnd = [this](bool) {
                            fadeStarted_ = false;
                        }});
    if (fadeInMs) audio::fade(channel_, volume, *fadeInMs);
    audio::fadeOut(oldChannel, fadeOutMs);
    fadeStarted_ = true;
    return true;
}

void MusicPlayer::stop(double timeMs) {
    playingFilename_.clear();
    audio::fade(channel_, 0, timeMs);
}

void MusicPlayer::volchange(double level, bool rewind) {
    audio::setVolume(channel_, level);
    if (rewind) audio::rewind(channel_);
}

MusicPlayer& bgm() {
    return perRun<MusicPlayer>();
}

} // namespace torva
