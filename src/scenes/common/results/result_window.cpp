/*
 * Shows a battle's result as a full-screen window with the commander, up to four members and their
 * affection, then leads through the affection rewards one at a time. Each level and its gauge form
 * a LevelRow, which is first shown at the old values and then run to the new ones. Tapping the
 * backdrop or going back closes the window and starts the chain of rewards, and the caller's onEnd
 * comes at the end of that chain.
 */
#include "scenes/common/results/result_window.hpp"

#include "core/game_state.hpp"
#include "core/sound_player.hpp"
#include "core/units.hpp"
#include "platform/clock.hpp"
#include "scenes/common/effects/art_placement.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/results/experience_bar.hpp"
#include "scenes/common/rewards/reward_window.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/label.hpp"
#include "toolkit/modal.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

constexpr Color gaugeYellow = rgb(240, 200, 40);
constexpr int teamSize = 4;

/// A level and its gauge, side by side around the gauge's centre.
class LevelRow {
public:
    LevelRow(Group parent, Point center, std::string caption, double gaugeWidth, double captionWidth)
        : row_(newGroup(parent).at(center)), caption_(std::move(caption)), captionWidth_(captionWidth),
          right_(gaugeWidth / 2) {
        // The caption is anchored at its right end, 3 left of the gauge, so longer level numbers
        // grow away from the gauge.
        label_ = newText(row_, caption_, {.size = 11, .color = white}).anchored(anchor::right).at(-right_ - 3, 0);
        label_.fitWidth(captionWidth_);
        newRect(row_, gaugeWidth, 14).filled(black).stroked(1, grey(0.35));
        gauge_ = makeWipeGauge(newRect(row_, gaugeWidth - 2, 11).filled(gaugeYellow), 0);
    }

    // Has to be called before run(), whose copy of the row goes on counting from the level set
    // here.
    void show(int level, double share) {
        level_ = level;
        writeLevel();
        gauge_.setProgress(share);
    }

    /// Beside the gauge where the row has room, otherwise over the gauge's right end.
    void showGained(const Record& amount, bool beside) const {
        if (amount.absent()) return;
        const Text gained = newText(row_, "+" + amount.text(), {.size = 11, .outline = outlineFull});
        if (beside)
            gained.anchored(anchor::left).at(right_ + 6, 0);
        else
            gained.anchored(anchor::right).at(right_ - 2, 0);
    }

    void run(const ExperienceGain& gain) const {
        // The rows are locals of the functions that build them and are gone when the gauge wraps,
        // so the callback owns a copy. It is held by pointer because levelUp changes the level,
        // which must carry over from one wrap to the next.
        runExperience(gauge_, gain, 10, [row = std::make_shared<LevelRow>(*this)] { row->levelUp(); });
    }

private:
    void levelUp() {
        sound().play("sound/document/se/exp_up1.mp3");
        ++level_;
        writeLevel();
    }

    void writeLevel() const {
        label_.setText(caption_ + std::to_string(level_));
        // The scale is reset before fitting, so the width is judged at full size; otherwise the
        // shrinking done for the previous text would still be in effect for the new one.
        label_.withScale(1).fitWidth(captionWidth_);
    }

    Group row_;
    std::string caption_;
    double captionWidth_;
    double right_;
    Text label_;
    WipeGauge gauge_;
    int level_ = 0;
};

void addCommander(Group panel, const Record& result) {
    LevelRow row(panel, {-120, 70}, "司令官Lv", 120, 80);
    // Shown from USER_DATA before fileCommanderGain replaces the experience there, so the gauge
    // starts at the old share.
    row.show(USER_DATA()["level"].integer(), commanderShare());
    row.showGained(result["user_exp"]["getExp"], true);
    // Without both experience numbers in the result there is neither a sound nor a run, and the
    // row stays as shown.
    if (const auto gain = fileCommanderGain(result)) {
        sound().play("sound/document/se/exp_get1.mp3");
        row.run(*gain);
    }
}

void addPortrait(Group portraits, const Record& member, double x) {
    const Group frame = newGroup(portraits).at(x - 10, 0);
    ArtPlacement::from(portraitMaster(member)["result_pos"]).draw(frame, portraitPath(member));
    frame.setMask({.path = "image/mask/mask_100.png", .xScale = 1.32, .yScale = 20});
}

// Serves unit levels and affection alike, which differ only in the table and the fields passed in.
// The old level also stands in when the gain names no new one.
void showGrowth(LevelRow& row, std::string_view table, const Record& level, const Record& exp, const Record& gain) {
    row.show(level.integer(), levelShare(table, level, exp));
    if (gain.absent()) return;
    row.showGained(gain["getExp"], false);
    row.run(unitGain(table, gain, level));
}

void addMember(Group portraits, Group panel, const Record& result, int place) {
    // Places count from 1 and are 130 apart: the first stands at -185, the fourth at 205.
    const double x = -185 + 130 * (place - 1);
    LevelRow level(panel, {x, 104}, "Lv", 90, 30);
    LevelRow affection(panel, {x, 127}, "親愛Lv", 90, 30);

    const Record member = result["team_data"][place];
    const int no = member["no"].integer();
    // An empty place keeps its two captions and empty gauges, since the rows were made above; only
    // the portrait and the figures are left out.
    if (no <= 0) return;
    addPortrait(portraits, member, x);
    showGrowth(level, levelTableOf(no), member["level"], member["exp"], result["exp"][no]);
    showGrowth(affection, "affection_lv_master", member["affection_level"], member["affection_exp"],
               result["affection_exp"][no]);
}

/// Shows the affection rewards from that one on, each when the one before has been confirmed.
void showAffectionRewards(Owner owner, const std::vector<Record::Entry>& rewards, std::size_t index,
                          const Action& onEnd) {
    // The end of the chain, reached at once when there are no rewards. With two rewards the calls
    // come with index 0, 1 and 2, and the last one runs onEnd through the owner.
    if (index == rewards.size()) return owner.bind(onEnd)();
    const auto& [no, reward] = rewards[index];
    // Captures copies, because it runs when a dialog is answered, long after this call and its
    // references have ended.
    const auto next = [owner, rewards, index, onEnd] { showAffectionRewards(owner, rewards, index + 1, onEnd); };
    for (const std::string unlocked : {"chara_stage", "chara_voice"}) {
        // The first of the two that is set wins and returns, so an entry that unlocks a stage or a
        // voice shows that text alone and never reaches the reward window below.
        if (!reward[unlocked].isSet()) continue;
        const std::string name = _getMaster("chara_master", no)["name"].text();
        return showAlert(owner, name + "の" + reward[unlocked + "_text"].text(), {"確認"}, [next](int) { next(); });
    }
    makeRewardWindow(owner, reward["reward"], next, {.title = "親愛LvUP"});
}

} // namespace

void makeResultWindow(Owner owner, const Record& result, Action onEnd) {
    // The window is opened without the owner, which is used only for the rewards that follow it.
    const Modal window = openModal({.tint = white});
    setImage(window.root, "image/ui/gacha_bg2.png").withAlpha(0.5);
    const Group portraits = newGroup(window.root);
    const Group panel = newGroup(window.root);
    newRect(panel, 550, 90).at(0, 100).filled(black).withAlpha(0.7);
    newRect(panel, 550, 1).at(0, 86).filled(gaugeYellow);

    addCommander(panel, result);
    // Comes after addCommander, so the commander's new experience is already in USER_DATA.
    makeGlobalMenuUpdate(MenuRedraw::None);
    newText(panel, "Tap to next", {.size = 12, .color = white}).anchored(anchor::right).at(265, 70);
    for (int place = 1; place <= teamSize; ++place)
        addMember(portraits, panel, result, place);

    // The reward entries are taken out of the result now, so the closure does not need `result`, a
    // reference that may be gone by the time of the tap.
    const auto close = [owner, window, rewards = result["affection_reward"].entries(), onEnd = std::move(onEnd)] {
        // The rewards start only when closeModal answers true, so a close that it turns down does
        // not begin the chain.
        if (closeModal(window.root, 100)) showAffectionRewards(owner, rewards, 0, onEnd);
    };
    // For the first 300 ms neither a tap nor the back button closes the window, so a tap left over
    // from the battle does not skip it. The wait hangs on the window's root.
    after(window.root, 300, [window, close] { onBackdropTappedOrBack(window.backdrop, close); });
}

} // namespace torva
