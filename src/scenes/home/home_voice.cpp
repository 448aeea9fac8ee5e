/*
 * Speaks the lines of the chosen character in turn, each with a bubble that fades after its sound
 * has ended. speak draws the text, replaces the sound that still plays and then moves line_ on for
 * the next call.
 */
#include "scenes/home/home_voice.hpp"

#include "core/game_state.hpp"
#include "core/sound_player.hpp"
#include "platform/tween.hpp"
#include "toolkit/image.hpp"
#include "toolkit/text.hpp"

#include <fmt/format.h>

namespace torva::home {
namespace {

constexpr const char* fadeTag = "homeVoice";

/// An avatar speaks with the voice of the character that it belongs to.
int speakerNo() {
    const int chara = USER_DATA()["favorite_chara"].integer();
    return chara > 0 ? chara : _getMaster("avatar_master", USER_DATA()["favorite_fairy"])["chara_no"].integer();
}

std::string lineOf(int speaker, int line) {
    return _getMaster("chara_info_master", speaker)[fmt::format("home{}", line)].text();
}

void showBubble(Group bubble, std::string_view text) {
    // A fade left over from the line before would go on to hide the new text, so it is cancelled
    // before the alpha is set back to 1.
    tween::cancel(fadeTag);
    bubble.withAlpha(1).removeChildren();
    const Group balloon = newGroup(bubble);
    setImage(balloon, "image/ui/home_serif.png").at(7, -13);
    newText(balloon, text, {.size = 8, .color = black, .width = 115}).anchored(anchor::topLeft).at(-50, -30);
    tween::from(balloon, {.time = 100, .y = 20, .alpha = 0});
}

} // namespace

void HomeVoice::speak(Group bubble) {
    const int speaker = speakerNo();
    showBubble(bubble, lineOf(speaker, line_));

    speech_.renew(); // A line that is cut short does not fade the next one's bubble.
    sound().stop(channel_);
    const Action onEnd = Owner(speech_).bind([this, bubble] {
        channel_ = 0;
        tween::to(bubble, {.time = 800, .delay = 200, .alpha = 0, .tag = fadeTag});
    });
    channel_ = sound().play(fmt::format("sound/document/voice/{0}/{0}_Home{1}.mp3", speaker, line_), {.onEnd = onEnd});

    if (lineOf(speaker, ++line_).empty()) line_ = 1;
}

} // namespace torva::home
