/*
 * Shows a navigator with a speech balloon whose text changes on a timer. makeTips clears the
 * balloon held from the last call, builds the group, attaches its parts to it and starts the
 * timer; turnMessage and setTipsMessage later find those parts through the group. The balloon, its
 * timer and the entry time are kept per run, apart from the group, so the next call can reach
 * them.
 */
#include "old/common/global_views/tips_balloon.hpp"

#include "core/settings.hpp"
#include "core/sound_player.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"

namespace torva::old {
namespace {

constexpr double turnMs = 3500;
constexpr Color textColor = rgb(64, 25, 18);

const std::vector<std::string>& defaultVoices() {
    static const std::vector<std::string> voices{"other/wexla_001", "other/wexla_011", "other/wexla_014",
                                                 "other/wexla_017"};
    return voices;
}

struct BalloonState {
    Group balloon;
    Timer turning;
    double transTime = 300;
};

BalloonState& held() {
    return perRun<BalloonState>();
}

// Attached to the balloon's group. A group without these parts makes setTipsMessage and
// turnMessage return without doing anything.
struct BalloonParts {
    Group area;
    Node text;
    Size areaSize;
    std::vector<std::string> messages;
    std::size_t shown = 0;
};

// A list gives one text for each value, a single present value gives one text, and an absent
// record gives none, which makeTips takes as nothing to show.
std::vector<std::string> messageTexts(const Record& messages) {
    std::vector<std::string> texts;
    if (messages.isList()) {
        for (const Record& message : messages.values())
            texts.push_back(message.text());
    } else if (messages.present()) {
        texts.push_back(messages.text());
    }
    return texts;
}

/// The idle navigator; a tap plays the tap motion in its place and a voice, and then shows it again.
Anim addNavigator(Group group, Point at, std::vector<std::string> voices) {
    const Anim idle = makeNaviChara(group, "tips", 39).at(at);
    Push(idle, [group, idle, at, voices] {
        idle.setVisible(false);
        const Anim tap = makeNaviChara(group, "wexlaTap", 10).at(at);
        // Eleven frames, 00 to 10, played once. The balloon may be replaced while they run, hence
        // the check that the idle figure still exists.
        transSimpleAnimationFunc(tap, {.fps = 2, .loop = 1}, [idle] {
            if (idle.alive()) idle.setVisible(true);
        });
        // The index needs at least one voice; makeTips sees to that by putting the default list in
        // place of an empty one.
        sound().play("sound/" + voices[chance().index(static_cast<int>(voices.size()))] + ".wav");
    });
    return idle;
}

void turnMessage(TipsBalloon balloon) {
    auto* parts = balloon.attached<BalloonParts>();
    if (!parts || parts->messages.empty()) return;
    // Wraps round to the first: with three messages, index 2 is followed by 0.
    parts->shown = (parts->shown + 1) % parts->messages.size();
    balloon.setTipsMessage(parts->messages[parts->shown], true);
}

} // namespace

// Gives a reference, so a caller can change the time. The new value holds for later balloons too,
// since makeTips does not reset it.
double& transTime() {
    return held().transTime;
}

Anim makeNaviChara(Group parent, std::string_view set, int lastFrame) {
    std::vector<std::string> frames;
    // The last frame is included, so 39 loads forty pictures, "00" to "39".
    for (int n = 0; n <= lastFrame; ++n)
        frames.push_back(fmt::format("image/navi/{}/{:02}.png", set, n));
    const Anim animation = newAnim(parent, frames).withScale(-0.5, 0.5);
    transSimpleAnimationFunc(animation, {.fps = 2});
    return animation;
}

void TipsBalloon::setTipsMessage(std::string_view text, bool animate) const {
    auto* parts = attached<BalloonParts>();
    if (!parts) return;
    parts->text.remove();
    parts->text = newText(parts->area, text, {.size = 10, .color = textColor, .width = parts->areaSize.width})
                      .anchored(anchor::topLeft)
                      .at(0, 0);
    parts->area.setClip({0, 0, parts->areaSize.width, parts->areaSize.height});
    if (!animate) return;
    // The resting height is read before the shift of 5, so the tween ends where the area stood. At
    // 300 ms the rise is over well before the next turn, 3500 ms later.
    const double y = parts->area.y();
    parts->area.setY(y + 5);
    parts->area.setAlpha(0.2);
    tween::to(parts->area, {.time = 300, .y = y, .alpha = 1, .easing = Easing::OutBack});
}

TipsBalloon makeTips(Group parent, const Record& messages, const std::vector<std::string>& voices) {
    BalloonState& state = held();
    state.balloon.remove();
    state.turning.cancel();
    const TipsBalloon group{newGroup(parent).id()};
    state.balloon = group;
    const Anim navi = addNavigator(group, {25, 0}, voices.empty() ? defaultVoices() : voices);
    const Image balloon = setImage(group, "image/ui/home/tipsbg.png");
    // Its lower 20 reach over the navigator's top edge, as the navigator stands at its half scale.
    balloon.at(0, navi.y() - navi.getHeight() / 2 - balloon.getHeight() / 2 + 20);
    // The balloon picture was added after the navigator and would cover it where the two overlap.
    navi.toFront();
    const Size shape = screen::size();
    group.at(shape.width - 2 - balloon.getWidth() / 2,
             shape.height - setting().FOOTER_HEIGHT - balloon.getHeight() / 2);
    // Must come before the first setTipsMessage, which needs the attached parts and the area's
    // size to lay out the text.
    auto& parts = group.attach<BalloonParts>();
    parts.areaSize = {balloon.getWidth() - 20, balloon.getHeight() - 30};
    parts.area =
        newGroup(group).at(balloon.x() - balloon.getWidth() / 2 + 10, balloon.y() - balloon.getHeight() / 2 + 12);
    parts.messages = messageTexts(messages);
    if (parts.messages.empty()) {
        // The hidden group stays in the held state, so the next call still removes it.
        group.setVisible(false);
        return group;
    }
    group.setTipsMessage(parts.messages.front());
    group.setAlpha(0.2);
    group.setScale(0.85);
    tween::to(group, {.time = transTime(), .scale = 1, .alpha = 1, .easing = Easing::OutBack});
    // A single message needs no turning. The timer is kept so that the next makeTips can cancel
    // it.
    if (parts.messages.size() > 1) state.turning = every(group, turnMs, [group] { turnMessage(group); });
    return group;
}

} // namespace torva::old
