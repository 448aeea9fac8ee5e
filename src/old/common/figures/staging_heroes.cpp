/*
 * Stages the arrival of a new hero: the portrait fades in from full brightness with a particle
 * burst, a voice line plays, a band opens and the name slides in. These opening stages are chained
 * through tween completions, and two flags decide when a tap counts. The first tap opens the
 * profile popup; a later one on the cover plays the exit, after which onDone is called. The
 * Staging object is attached to its root group and ends with it, and the music is turned down in
 * the meantime.
 */
#include "old/common/figures/staging_heroes.hpp"

#include "core/earlier_masters.hpp"
#include "core/layers.hpp"
#include "core/music_player.hpp"
#include "core/sound_player.hpp"
#include "old/common/data/chara_data.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/frame/popup.hpp"
#include "platform/display.hpp"
#include "platform/effect.hpp"
#include "platform/files.hpp"
#include "platform/particles.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/pex.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"

namespace torva::old {
namespace {

constexpr Color veilColour = rgb(10, 10, 10);
constexpr double bandY = 240;

/// The hero's "decide" lines, from its voice module; none when it has no module.
std::vector<std::string> decideVoices(int no) {
    const std::optional<std::string> text =
        files::read(fmt::format("data/chara/{}/voicefile.json", no), Folder::Resources);
    if (!text) return {};
    std::vector<std::string> voices;
    for (const Record& file : Record::parse(*text)["file"]["decide"].values())
        voices.push_back(file.text());
    return voices;
}

/// The hero's master record: the cache, else the local table.
Record heroMaster(int no) {
    const Record cached = getHEROMASTER(no);
    if (cached.isMap()) return cached;
    const Record row =
        getDBdataSQLite({.table = "heroMasters", .conditions = {{.column = "no", .value = no}}, .limit = 1});
    // getCharaData is the last resort, when neither the cache nor the table gives a map for this
    // number.
    return row.isMap() ? row : getCharaData(no);
}

/// The program-wide voice channel of the earlier generation, which a new voice stops first.
struct VoiceChannel {
    int channel = 0;
};

int& voiceChannel() {
    return perRun<VoiceChannel>().channel;
}

class Staging {
public:
    Staging(Group root, int no, Action onDone) : root_(root), no_(no), onDone_(std::move(onDone)) {}

    void enter() {
        // Saved before the music is turned down, since leave restores this value.
        volume_ = bgm().volume;
        bgm().volchange(0);
        const Size size = screen::size();
        const Shape backdrop =
            newRect(root_, size.width + 100, size.height + 100).at(size.width / 2, size.height / 2).filled(veilColour);
        touchOff(backdrop);
        onTappedOrBack(backdrop, [this] { firstTap(); });
        portrait_ = setImage(root_, fmt::format("image/document/chara_b/{}.png", no_)).at(160, 240).scaledBy(0.5);
        // The portrait starts at full brightness and the tween takes the effect to 0 in a second;
        // lit then starts the rest.
        portrait_.setEffect(effect::brightness(1));
        tween::to(portrait_, {.time = 1000, .effect = 0, .easing = Easing::InQuad, .onComplete = [this] { lit(); }});
        const Record burstParameters =
            pex::load("data/particle/particleNewHero/particle.pex", "data/particle/particleNewHero/texture.png");
        const Emitter burst = newEmitter(root_, burstParameters);
        burst.at(160, 240);
        after(burst, 300, [burst] { burst.stop(); });
        sound().play("sound/newhero.wav");
    }

private:
    void lit() {
        speak();
        // Starting at x 320 as a sliver and ending centred at 160 with its full width of 320, the
        // band seems to grow from the right edge; its height then opens from 5 to 50.
        band_ = newRect(root_, 320, 50).at(320, bandY).filled(black).withAlpha(0.75).withScale(0.01, 0.1);
        tween::to(band_, {.time = 200, .x = 160, .xScale = 1, .onComplete = [this] {
                              tween::to(band_, {.time = 200, .yScale = 1, .onComplete = [this] { showName(); }});
                          }});
    }

    void speak() {
        const std::vector<std::string> voices = decideVoices(no_);
        // With no lines the running voice is left alone, as the stop comes later.
        if (voices.empty()) return;
        const std::string& file =
            voices[static_cast<std::size_t>(chance().between(0, static_cast<int>(voices.size()) - 1))];
        sound().stop(voiceChannel());
        voiceChannel() = sound().play(fmt::format("sound/{}/{}.wav", no_, file));
    }

    void showName() {
        name_ = heroMaster(no_)["name"].text();
        text_ = drawText(root_, name_ + "が仲間になりました", {.size = 15, .outline = Outline::Full});
        if (text_.width() > 280) text_.setXScale(stagedNameWidth(text_.width()) / text_.width());
        // Placed with its right edge at 0, the text starts just outside the left side, darts to
        // 110 and then eases to 160. Taps count once it stands there.
        text_.at(-text_.width() / 2, bandY);
        tween::to(text_, {.time = 100, .x = 110, .onComplete = [this] {
                              tween::to(text_, {.time = 800, .x = 160, .easing = Easing::OutQuad, .onComplete = [this] {
                                                    ready_ = true;
                                                }});
                          }});
    }

    void firstTap() {
        // A tap before the name has settled does nothing, and clearing the flag makes repeated
        // ones do nothing too.
        if (!ready_) return;
        ready_ = false;
        closing_ = true;
        const Size size = screen::size();
        // An alpha of 1 in 255 keeps the cover all but invisible while it takes the tap that
        // closes the scene.
        const Shape cover = newRect(root_, size.width + 100, size.height + 100)
                                .at(size.width / 2, size.height / 2)
                                .filled(veilColour)
                                .withAlpha(1.0 / 255);
        touchOff(cover);
        onTappedOrBack(cover, [this] { closingTap(); });
        showProfile();
    }

    void showProfile() {
        const Popup popup = makePopupWindow({.height = 320, .closeMode = CloseMode::CornerButton});
        // The popup is not made under root_, so this hook removes it when the scene ends.
        root_.onRemove([popup] { popup.remove(); });
        newText(popup, name_, {.size = 16, .color = white}).at(0, -130).fitWidth(250);
        const std::string intro = heroMaster(no_)["intro"].text();
        // A hero without an intro gets a popup with the name alone.
        if (intro.empty()) return;
        const Group content = newGroup(popup);
        newText(content, intro, {.size = 14, .color = white, .width = 260}).anchored(anchor::top).at(0, -110);
        sc::set({.group = content,
                 .maskGroup = popup,
                 .controlRect = {0, -110, 280, 250},
                 .scroll = {.inset = 6, .width = 2}});
    }

    void closingTap() {
        if (!closing_) return;
        closing_ = false;
        tween::to(text_, {.time = 800, .x = 210, .easing = Easing::InQuad, .onComplete = [this] {
                              tween::to(text_, {.time = 100, .x = 320 + text_.width() / 2});
                          }});
        tween::to(band_, {.time = 900, .yScale = 0.001});
        // This is the longest of the exit tweens, 1000 ms against 900 for the text and the band,
        // so leave comes after both have run their time.
        tween::to(portrait_, {.time = 1000, .effect = 1, .easing = Easing::InQuad, .onComplete = [this] { leave(); }});
    }

    void leave() {
        // Both are moved to locals first, because removing the root destroys this object and its
        // members.
        const double volume = volume_;
        Action done = std::move(onDone_);
        root_.remove(); // ends this object too
        bgm().volchange(volume);
        if (done) done();
    }

    Group root_;
    int no_;
    Action onDone_;
    double volume_ = 1;
    Image portrait_;
    Shape band_;
    Text text_;
    std::string name_;
    bool ready_ = false;
    bool closing_ = false;
};

} // namespace

double stagedNameWidth(double width) {
    return width > 280 ? 300 : width;
}

void stagingHeroes(const Record& heroes, Action onDone) {
    const Group front = layers().front_ui;
    if (!front.alive()) return;
    // A scene still on the layer is removed before the new one is made under the same name.
    if (const Node old = front.find("staging"); old.alive()) old.remove();
    const std::vector<Record> listed = heroes.values();
    // The first record of the list is the one staged; an empty list gives hero number 0.
    const int no = listed.empty() ? 0 : listed.front()["no"].integer();
    const Group root = newGroup(front).named("staging");
    root.attach<Staging>(root, no, std::move(onDone)).enter();
}

} // namespace torva::old
