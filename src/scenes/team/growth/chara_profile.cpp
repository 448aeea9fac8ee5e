/*
 * Opens a window with a character's portrait and a scrolling page of profile texts and voice
 * lines. Profile writes the page from top to bottom, with y_ as the running lower edge that each
 * part moves on by the height it takes. The order of the calls in write() is therefore the order
 * on the page. Voice lines come from the files in the character's folder, and pressing an unlocked
 * one plays it.
 */
#include "scenes/team/growth/chara_profile.hpp"

#include "core/game_state.hpp"
#include "core/sound_player.hpp"
#include "scenes/team/growth/chara_header.hpp"
#include "scenes/team/growth/growth_parts.hpp"
#include "scenes/team/growth/rules/voices.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"

namespace torva::team {
namespace {

// The page's middle is x = 0, so -left is its right edge.
constexpr double left = -110;

/// Writes the profile from the top down.
class Profile {
public:
    // info_ is looked up through the member chara_, since the parameter has been moved from by
    // then. This needs chara_ to be declared before info_.
    Profile(Group page, Record chara)
        : page_(page), chara_(std::move(chara)), info_(_getMaster("chara_info_master", chara_["no"])) {}

    void write() {
        newFigure(page_, "Voice：" + info_["cv"].text(), 10, {-left, advance(16)}).fitWidth(220);
        addHeader("▼Profile");
        // The paragraph's height is known only once it is drawn, so it is placed at y_ first and
        // its strip is taken afterwards. With y_ at 40 and a text 60 high, it starts at 42 and y_
        // becomes 110.
        advance(newParagraph(page_, info_["serif"].text(), 11, {left + 5, y_ + 2}, 210).getHeight() + 10);
        addMemo();
        addTaste("【趣味】", "hobby");
        addTaste("【好きな物】", "like");
        addTaste("【嫌いな物】", "hate");
        addBuild();
        addHeader("▼Voice");
        newLabel(page_, "キャラボイス", 10, {left + 5, advance(18)}, headingColor);
        addVoices();
    }

private:
    /// Takes a strip of that height and gives its middle.
    double advance(double height) {
        // With y_ at 16, a strip of 24 moves y_ to 40 and gives 28.
        y_ += height;
        return y_ - height / 2;
    }

    void addHeader(std::string_view caption) {
        const double y = advance(24);
        setImage(page_, "image/ui/profile_text1.png").at(0, y);
        newLabel(page_, caption, 11, {left + 8, y});
    }

    void addMemo() {
        // The frame is added before the texts to lie behind them, and gets its size when the
        // paragraph's height is known: a text 70 high makes it 100.
        const Image frame = setImage(page_, "image/ui/win_2.png");
        newLabel(page_, "製作者メモ", 10, {-100, y_ + 12}, headingColor);
        const double height = newParagraph(page_, info_["info"].text(), 9, {-100, y_ + 22}, 200).getHeight() + 30;
        frame.sized(220, height).at(0, advance(height));
        advance(4);
    }

    void addTaste(std::string_view caption, std::string_view field) {
        const double y = advance(15);
        newLabel(page_, caption, 9, {left, y}, headingColor);
        newLabel(page_, info_[field].text(), 9, {left + 62, y}).fitWidth(156);
    }

    void addBuild() {
        const double y = advance(28);
        setImage(page_, "image/ui/profile_text2.png").at(0, y);
        newLabel(page_, "身長体重：" + info_["height"].text() + "cm / " + info_["weight"].text() + "kg", 10,
                 {left + 8, y});
    }

    void addVoices() {
        const std::string folder = "sound/document/voice/" + std::to_string(chara_["no"].integer()) + "/";
        for (const VoiceLine& line :
             voiceLines(files::list(folder, Folder::Documents), chara_["affection_level"].integer())) {
            const Group row = newGroup(page_).at(0, advance(25));
            setImage(row, line.locked ? "image/ui/profile_voice2.png" : "image/ui/profile_voice1.png");
            setImage(row, line.locked ? "image/ui/growth/voice_locked.png" : "image/ui/growth/voice_play.png")
                .at(-94, 0);
            newLabel(row, line.label, 10, {-80, 0}, line.locked ? grey(0.7) : white);
            // A locked line gets no press handler, so its row is only shown.
            if (!line.locked) Push(row, [this, path = folder + line.file] { play(path); });
        }
    }

    void play(const std::string& path) {
        // Stops the line started last, so that two voices don't overlap. channel_ is 0 until the
        // first one is played.
        sound().stop(channel_);
        channel_ = sound().play(path);
    }

    Group page_;
    Record chara_;
    Record info_;
    double y_ = 0;
    int channel_ = 0;
};

} // namespace

void charaProfile(const Record& chara) {
    const CharaFrame frame = CharaFrame::open(100);
    charaInfo(frame, chara);
    // charaInfo() has just raised this group to the front. It is hidden because the profile panel
    // is shown instead.
    frame.layout["infoGroup"].setVisible(false);

    constexpr ControlRect area{0, -140, 240, 280};
    setImage(frame.window, "image/ui/growth/profile_panel.png").at(98, 0);
    const Group host = newGroup(frame.window).at(93, 0);
    const Group page = newGroup(host).at(0, area.top - 5);
    // Written before the scroll is set up, so that the page has its full length by then.
    page.attach<Profile>(page, chara).write();
    sc::set({.group = page, .maskGroup = host, .controlRect = area, .scroll = scrollbar::normal});
    frame.window.backButton().toFront();
}

} // namespace torva::team
