/*
 * Shows a full-screen profile over the card screen and puts that screen back when it is left.
 * Opening stops the card's animation in animated mode and removes the head and bottom bars;
 * leaving undoes both. In between, the tab buttons empty and refill one content group, except the
 * view tab, which slides the panel away instead. The view object has no outside owner: the
 * callbacks on its buttons, key handler, tweens and requests hold it. Badges, the voice channel
 * and the card's portrait are shared with the card screen through CardState.
 */
#include "old/growth/card/unit_profile.hpp"

#include "core/animation_mode.hpp"
#include "core/game_state.hpp"
#include "core/music_player.hpp"
#include "core/request.hpp"
#include "core/sound_player.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/growth/requests.hpp"
#include "old/growth/rules/units.hpp"
#include "platform/input.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/story.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/figure.hpp"
#include "toolkit/movieclip.hpp"
#include "toolkit/preload.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>
#include <memory>

namespace torva::old::growth {
namespace {

constexpr Color cyan = rgb(75, 229, 252);
// The panel's resting height. lower() and back() move the panel relative to it, so all three
// places have to use the same value.
constexpr double panelY = 380;

enum class ProfileTab { Profile, Voice, View, Episodes };

// Keeps CardState by reference, so the state must outlive the view and every callback that holds
// it.
class ProfileView : public std::enable_shared_from_this<ProfileView> {
public:
    explicit ProfileView(CardState& state) : state_(state) {}

    void open() {
        const Record unit = state_.selected;
        no_ = unit["no"].integer();
        base_ = baseNoOfUnit(unit);
        art_ = artNo(no_);
        // Read once and kept, so that back() restarts the animation and drops the textures exactly
        // when open() stopped and preloaded them, even if the mode has changed since.
        animated_ = animationMode() == AnimationMode::Animated;
        if (animated_ && state_.chara.alive()) asAnim(state_.chara).stop();
        removeHeadBar();
        removeBottomMenu();
        view_ = newGroup(state_.popUpGroup);
        const Image bg = setImage(view_, "image/ui/bg/BG_common.png").at(screen::middle());
        const Size shape = screen::size();
        // The larger of the two ratios makes the picture cover the whole screen without
        // distortion. A 720 by 960 picture on a 360 by 640 screen gives 0.5 and about 0.667; the
        // second is used, and the picture becomes 480 by 640, overflowing at the sides. The floor
        // of 1.0 keeps a picture without a size from causing a division by zero.
        bg.setScale(std::max(shape.width / std::max(1.0, bg.width()), shape.height / std::max(1.0, bg.height())));
        touchOff(bg);
        if (animated_) preloadTexture(Preload::Set, fmt::format("image/document/live2d/{}/", art_));
        const Record offset = _getMaster("role_resources", no_)["live2d_pos"];
        portrait_ = live2dDisplay(view_, art_, true);
        portrait_.setScale(0.8);
        // Record lists count from 1, so [1] is the shift in x and [2] the shift in y. Both are
        // added to a resting place 60 above the middle.
        portrait_.at(screen::middle().x + offset[1].number(), screen::middle().y - 60 + offset[2].number());
        Push(portrait_, [self = shared_from_this()] { self->playSkill(); });
        setBackButton(view_, [self = shared_from_this()] { self->back(); }).named("profileBack");
        // The device's back key steps back out of the profile as its button does, rather than leave the game.
        onKey(view_, [self = shared_from_this()](const KeyEvent& event) {
            // Other keys are passed on. For the back key both phases are claimed but only the
            // release acts, so one press makes one step back.
            if (event.name != "back") return false;
            if (event.phase == KeyPhase::Up) self->back();
            return true;
        });
        panel_ = newGroup(view_).at(screen::middle().x, panelY);
        const Image plate = setImage(panel_, "image/ui/card/card_under.png");
        plate.setScale(plate.xScale() * 0.56, plate.yScale() * 1.35);
        touchOff(plate);
        buildTabs();
        // Made after the tabs and before the first showTab(), which empties this group and
        // restyles the buttons that buildTabs() has stored.
        content_ = newGroup(panel_);
        showTab(ProfileTab::Profile);
    }

private:
    static Anim asAnim(Node node) { return Anim(node.id()); }

    // The four buttons stand 70 apart at x -105, -35, 35 and 105. A badge sits 17 to the right of
    // its button's centre and 14 above it, so the episodes badge, in column 3, lands at x 122.
    void buildTabs() {
        const std::pair<ProfileTab, const char*> tabs[] = {
            {ProfileTab::Profile, "image/ui/card/card_profile.png"},
            {ProfileTab::Voice, "image/ui/card/profile/card_voice.png"},
            {ProfileTab::View, "image/ui/card/profile/card_view.png"},
            {ProfileTab::Episodes, "image/ui/card/profile/card_scenario.png"}};
        int column = 0;
        for (const auto& [tab, image] : tabs) {
            const Button button = makeGeneralButton(panel_, image).at(-105 + column * 70.0, -72);
            button.setScale(button.xScale() * 0.5, button.yScale() * 0.5);
            button.named(fmt::format("profileTab{}", column));
            button.onPress([self = shared_from_this(), tab] { self->showTab(tab); });
            tabButtons_.emplace_back(tab, button);
            if (tab == ProfileTab::Voice || tab == ProfileTab::Episodes) {
                const Image badge = setImage(panel_, "image/ui/globalmenu/batch.png").at(-88 + column * 70.0, -86);
                badge.setScale(badge.xScale() * 0.5);
                // Badges are looked up by the base number, not by the unit's own, and clear() uses
                // the same key. The two must agree, or a badge would come back after being
                // cleared.
                badge.setVisible(
                    isTrue(badgeOf(state_.badges, base_)[tab == ProfileTab::Voice ? "voice" : "scenario"]));
                (tab == ProfileTab::Voice ? voiceBadge_ : scenarioBadge_) = badge;
            }
            ++column;
        }
    }

    // The view tab returns before anything is touched. The former tab keeps its look and its
    // content, and both are there again when back() raises the panel.
    void showTab(ProfileTab tab) {
        if (tab == ProfileTab::View) return lower();
        for (const auto& [each, button] : tabButtons_)
            if (each == tab)
                button.resetEffect();
            else
                button.changeEffect();
        // No tab is cached: each opening builds its rows anew, and the episodes tab sends its
        // request again.
        content_.removeChildren();
        nameLine();
        switch (tab) {
        case ProfileTab::Profile: profileRows(); break;
        case ProfileTab::Voice:
            clear("voice", voiceBadge_);
            voiceRowsView();
            break;
        case ProfileTab::Episodes:
            clear("scenario", scenarioBadge_);
            episodes();
            break;
        case ProfileTab::View: break;
        }
    }

    void nameLine() {
        newText(content_, "name : " + _getMaster("role_infos", no_)["name"].text(), {.size = 11, .color = white})
            .anchored(anchor::left)
            .at(-130, -46);
    }

    // When clearBadge() reports nothing to clear, the hiding and the save are both skipped, so
    // reopening a tab that has been seen does not write the badges again.
    void clear(std::string_view which, Image badge) {
        if (!clearBadge(state_.badges, base_, which)) return;
        badge.setVisible(false);
        // The card screen's own badge follows the profile flag as it reads after this clear. While
        // that flag still stands, opening one tab leaves the badge up.
        if (!isTrue(badgeOf(state_.badges, base_)["profile"]) && state_.profileBadge.alive())
            state_.profileBadge.setVisible(false);
        saveBadges(state_.badges);
    }

    /// A scrolling list of rows under the name line.
    Group listArea(std::function<double(Group rows)> fill) {
        // The host stays in place and carries the mask, while the rows group inside it is the part
        // that scrolls. Both are children of the content group, so a change of tab removes them
        // together.
        const Group host = newGroup(content_);
        const Group rows = newGroup(host).at(-130, -32);
        fill(rows);
        sc::set({.group = rows, .maskGroup = host, .controlRect = {0, -34, 280, 100}, .scroll = scrollbar::normal});
        return rows;
    }

    // Stacks the texts downwards, with y as the top of the next free space. The Serif entry comes
    // first, larger and without caption or line. If it is 34 high, the next caption stands at 44,
    // its line at 56 and its text at 58. An empty field still gets its caption and line.
    void profileRows() {
        const Record info = _getMaster("role_infos", no_);
        listArea([&](Group rows) {
            double y = 0;
            const std::pair<const char*, const char*> fields[] = {
                {"Serif", ""},      {"Career", "考察"},     {"power", "勢力"},
                {"hobby", "趣味"},  {"Like", "好きなもの"}, {"Hate", "嫌いなもの"},
                {"height", "身長"}, {"weight", "体重"},     {"CV", "CV"}};
            for (const auto& [field, caption] : fields) {
                const bool serif = std::string_view(field) == "Serif";
                if (!serif) {
                    newText(rows, caption, {.size = 9, .color = cyan}).anchored(anchor::topLeft).at(0, y);
                    const Image line =
                        setImage(rows, "image/ui/card/profile/profile_line.png").anchored(anchor::topLeft);
                    line.at(0, y + 12).setScale(line.xScale() * 0.5, line.yScale() * 0.5);
                    y += 14;
                }
                const Text text =
                    newText(rows, info[field].text(), {.size = serif ? 14.0 : 10.0, .color = white, .width = 220});
                text.anchored(anchor::topLeft).at(serif ? 0 : 10, y);
                // The height depends on how the text wrapped at width 220, so it is read from the
                // finished text and cannot be a fixed step.
                y += text.height() + 10;
            }
            return y;
        });
    }

    void voiceRowsView() {
        // A unit without a stored affection level counts as level 1.
        const int level = state_.selected["affection_level"].integer(1);
        listArea([&](Group rows) {
            double y = 0;
            int index = 0;
            for (const VoiceRow& row : voiceRows(state_.voiceOpenLevel, level)) {
                newText(rows, row.caption, {.size = 10, .color = white}).anchored(anchor::left).at(0, y + 10);
                const Image line = setImage(rows, "image/ui/card/profile/profile_line.png").anchored(anchor::left);
                line.at(0, y + 22).setScale(line.xScale() * 0.5, line.yScale() * 0.5);
                const Button play =
                    makeGeneralButton(rows, "image/ui/card/profile/profile_voiceplay.png").at(235, y + 10);
                play.setScale(play.xScale() * 0.5, play.yScale() * 0.5);
                play.named(fmt::format("voice{}", index++));
                // The running voice is stopped before the next starts, so two never overlap. The
                // channel is kept in the shared state, where the next press and back() find it.
                play.onPress([this, file = voiceFile(base_, row.key)] {
                    sound().stop(state_.voiceChannel);
                    state_.voiceChannel = sound().play(file);
                });
                y += 30;
            }
            return y;
        });
    }

    void episodes() {
        const bool owns = ownsAvatarOf(base_, USER_DATA()["avatars"]);
        // The request belongs to the card screen's owner, not to this view, so its answer can
        // arrive after the profile has been closed. The check on the content group then drops it,
        // including any error notice.
        send(state_.owner, episodesRequest(base_), [self = shared_from_this(), owns](const Reply& reply) {
            if (!self->content_.alive()) return;
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            const std::vector<EpisodeRow> rows =
                episodeRows(reply.data(), owns, self->state_.affectionScenario, self->state_.avatarScenario);
            // An empty list shows the configured text if there is one, otherwise a line saying
            // that the avatar opens the scenarios.
            if (rows.empty()) {
                newText(self->content_,
                        self->state_.scenarioText.empty() ? "アバターを入手することでシナリオが開放されます"
                                                          : self->state_.scenarioText,
                        {.size = 10, .color = white, .width = 240})
                    .at(0, 0);
                return;
            }
            self->listArea([&](Group list) {
                double y = 0;
                int index = 0;
                for (const EpisodeRow& row : rows) {
                    newText(list, row.label, {.size = 10, .color = white}).anchored(anchor::left).at(0, y + 10);
                    const Button play =
                        makeGeneralButton(list, "image/ui/card/profile/profile_voiceplay.png").at(235, y + 10);
                    play.setScale(play.xScale() * 0.5, play.yScale() * 0.5);
                    play.named(fmt::format("episode{}", index++));
                    // The task number is copied into the press, because the rows are local to the
                    // reply handler and gone by the time a button is pressed.
                    play.onPress([self, task = row.task.integer()] {
                        // The home track is loaded again after the story, whatever was playing by
                        // then.
                        makeADV(self->state_.owner, task,
                                {.onEnd = [] { bgm().loadPlay("sound/document/bgm/home.wav"); }});
                    });
                    y += 30;
                }
                return y;
            });
        });
    }

    // Moves the panel off in two steps: up by 30 to 350, then down to 930, below its resting place
    // by 550. The flag is set before the first step, so further presses of the view tab do nothing
    // until back() has cleared it.
    void lower() {
        if (lowered_) return;
        lowered_ = true;
        tween::to(panel_, {.time = 150, .y = panelY - 30, .onComplete = [self = shared_from_this()] {
                               tween::to(self->panel_, {.time = 100, .y = panelY + 550});
                           }});
    }

    // Works in two stages. With the panel lowered it only brings the panel back to 380; otherwise
    // it closes the profile. Leaving the portrait-only view therefore takes two presses.
    void back() {
        if (lowered_) {
            lowered_ = false;
            tween::to(panel_, {.time = 100, .y = panelY});
            return;
        }
        sound().stop(state_.voiceChannel);
        state_.voiceChannel = 0;
        view_.remove();
        makeHeadBar();
        setTopValue(false);
        makeBottomMenu("card");
        if (animated_ && state_.chara.alive()) asAnim(state_.chara).playAtFrame(1);
        // The textures go last, after the view whose portrait draws from them has been removed.
        if (animated_) preloadTexture(Preload::Del, fmt::format("image/document/live2d/{}/", art_));
    }

    // Swaps the standby image for the skill animation, plays that once and swaps back. Taps during
    // the skill are ignored: a second run would stack another animation on the first.
    void playSkill() {
        if (!animated_ || skillPlaying_) return;
        const Node standby = portrait_.img();
        // Returns before the flag is set. Were it set first, no end callback would ever clear it
        // and later taps would stay dead.
        if (!standby.alive()) return;
        skillPlaying_ = true;
        asAnim(standby).stop();
        standby.setVisible(false);
        const Anim skill = newAnim(portrait_, fmt::format("image/document/live2d/{}/skill/", art_)).scaledBy(0.5);
        skill.play({.loop = 1, .endFunc = [self = shared_from_this(), skill, standby] {
                        skill.remove();
                        standby.setVisible(true);
                        // The standby image was stopped as well as hidden, so showing it is not
                        // enough; it has to be started again from its first frame.
                        asAnim(standby).playAtFrame(1);
                        self->skillPlaying_ = false;
                    }});
    }

    CardState& state_;
    int no_ = 0;
    // The base number selects voices, badges, episodes and avatar ownership, while no_ selects the
    // name, the profile texts and the art.
    int base_ = 0;
    std::string art_;
    bool animated_ = false;
    bool lowered_ = false;
    bool skillPlaying_ = false;
    Group view_, panel_, content_;
    StandbyArt portrait_;
    Image voiceBadge_, scenarioBadge_;
    std::vector<std::pair<ProfileTab, Button>> tabButtons_;
};

} // namespace

// The shared pointer must own the view before open() runs, since open() calls shared_from_this().
// The local pointer is gone when this function returns, and the callbacks made by open() take
// over.
void openUnitProfile(CardState& state) {
    std::make_shared<ProfileView>(state)->open();
}

} // namespace torva::old::growth
