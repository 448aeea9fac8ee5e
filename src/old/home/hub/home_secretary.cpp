#include "old/home/hub/home_secretary.hpp"

#include "base/text_tools.hpp"
#include "core/animation_mode.hpp"
#include "core/game_state.hpp"
#include "core/sound_player.hpp"
#include "old/home/rules/home_rules.hpp"
#include "platform/tween.hpp"
#include "toolkit/figure.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/movieclip.hpp"
#include "toolkit/preload.hpp"
#include "toolkit/text.hpp"

#include <algorithm>

namespace torva::old::home {
namespace {

constexpr std::string_view bubbleTag = "serifview";
constexpr int lineCount = 5;
constexpr double typingStartMs = 300;
constexpr double typingStepMs = 30;
/// From the tap: the bubble opens 100 ms after it and begins to close 7000 ms after it.
constexpr double bubbleClosesAfterMs = 7000;
constexpr double skillFramesDelayMs = 500;
/// The bubble ends left of the feature buttons, which begin 151 across.
constexpr double bubbleRight = 146;
constexpr double bubbleScale = 0.68;
/// The hub's secretary stands this far left of her place, so that her face shows between the option gear and the
/// feature buttons, which stand over her right side.
constexpr double hubLean = -60;
/// What a unit without its lines says.
constexpr std::string_view silentLine = "……";

std::string artFolder(int unit) {
    return "image/document/live2d/" + secretaryNumber(unit) + "/";
}

} // namespace

int resolveSecretary() {
    const int unit = secretaryOf(USER_DATA()["favorite_pid"]);
    USER_DATA().set("favorite_pid", unit);
    return unit;
}

Secretary::Secretary(Group parent, bool inTutorial)
    : parent_(parent), unit_(resolveSecretary()), animated_(animationMode() == AnimationMode::Animated) {
    readLines();
    const Record place = _getMaster("role_resources", unit_)["live2d_pos"];
    const StandbyArt art = live2dDisplay(parent, secretaryNumber(unit_), true);
    display_ = art;
    standby_ = art.img();
    display_.setPosition({display_.x() + hubLean + place[1].number(), display_.y() + place[2].number()});
    display_.setName("secretary");
    if (!animated_) repeatMotionB(display_, 2000, {.y = display_.y() - 8});
    preload_ = after(parent, skillFramesDelayMs, [this] {
        preloadTexture(Preload::Set, artFolder(unit_), {.subfolders = {"skill"}});
        ready_ = true;
    });
    if (inTutorial) standby_.setVisible(false);
    display_.onTap([this](const TapEvent&) {
        tap();
        return true;
    });
}

Secretary::~Secretary() {
    if (voice_ > 0) sound().stop(voice_);
}

void Secretary::readLines() {
    const Record info = _getMaster("role_infos", unit_);
    for (int line = 1; line <= lineCount; ++line) {
        const std::string text = info["Home" + std::to_string(line)].text();
        lines_.push_back(text.empty() ? std::string(silentLine) : text);
    }
}

void Secretary::tap() {
    if (!ready_ || !standby_.alive() || !standby_.visible()) return;
    if (animated_) playSkill();
    closeBubble();
    speak(lines_[line_ - 1]);
    voice_ = sound().play(secretaryVoice(unit_, line_));
    line_ = line_ % lineCount + 1;
}

void Secretary::playSkill() {
    const Anim skill = newAnim(display_, artFolder(unit_) + "skill/");
    skill.setScale(0.5);
    standby_.setVisible(false);
    transSimpleAnimationFunc(skill, {.loop = 1}, [standby = standby_] {
        if (standby.alive()) standby.setVisible(true);
    });
}

void Secretary::closeBubble() {
    if (!bubble_.alive()) return;
    tween::cancel(bubbleTag);
    bubble_.remove();
    sound().stop(voice_);
}

void Secretary::speak(const std::string& line) {
    // Under her chin, below the head panel and the option gear and left of the event banner, the feature buttons and
    // their marks, which showed through the bubble.
    bubble_ = newGroup(parent_);
    bubble_.setName("serifuGroup");
    const Image plate = setImage(bubble_, "image/ui/home/serif.png").scaledBy(bubbleScale);
    const double halfWidth = plate.contentBounds().width() / 2;
    bubble_.at(std::min(display_.x() - 13, bubbleRight - halfWidth), display_.y() - 4);
    const Text text = newText(bubble_, "", {.size = 12, .color = white, .width = 2 * halfWidth - 22, .height = 50})
                          .anchored(anchor::left)
                          .at(-halfWidth + 11, 0);
    const auto shown = std::make_shared<int>(0);
    after(text, typingStartMs, [text, line, shown] {
        every(
            text, typingStepMs,
            [text, line, shown] {
                if (*shown >= utf8len(line)) return;
                ++*shown;
                text.setText(utf8sub(line, 1, *shown));
            },
            utf8len(line));
    });
    bubble_.setAlpha(0);
    bubble_.setYScale(0.1);
    tween::to(
        bubble_,
        {.time = 300, .delay = 100, .yScale = 1, .alpha = 1, .easing = Easing::OutQuad, .tag = std::string(bubbleTag)});
    tween::to(bubble_, {.time = 300,
                        .delay = bubbleClosesAfterMs,
                        .yScale = 0.1,
                        .alpha = 0,
                        .easing = Easing::OutQuad,
                        .tag = std::string(bubbleTag)});
}

} // namespace torva::old::home
