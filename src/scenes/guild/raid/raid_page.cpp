/*
 * Loads the guild raid and draws its boss, its remaining time, the way in and the damage ranking.
 * The reply is first taken into the guild state, from which the page reads the guild and the
 * stage, while the ranking and the list of stages come from the reply itself. `raidRuns` chooses
 * between a raid under way and one still to be opened, and `raidEntry` decides what a press of the
 * main button does. A successful opening calls `guildRaidView` again, which builds the page anew
 * from a new reply.
 */
#include "scenes/guild/raid/raid_page.hpp"

#include "base/numbers.hpp"
#include "core/sorting.hpp"
#include "scenes/guild/raid/raid_parts.hpp"
#include "scenes/guild/requests.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/toast.hpp"

namespace torva::guild {
namespace {

constexpr int raidCoin = 10004;
constexpr double statusX = 409;
constexpr double gaugeWidth = 300;
constexpr double rankingX = 130;
constexpr Point sortiePlace{392, 294};
constexpr Point firstLine = sortiePlace + Point{-60, -44};
constexpr Point secondLine = sortiePlace + Point{-60, -28};

// The places are relative to the parent: the page for the running raid, a difficulty's button for
// a stage on offer.
void addRewards(Group parent, const Record& stage, Point first, Point second) {
    newRewardLine(parent, "撃破報酬:", raidCoin, stage["stage_rewards"]).at(first);
    newRewardLine(parent, "出撃報酬:", raidCoin, stage["drop_coin"]).at(second);
}

// Has to outlive `open()`, because the handlers of its buttons hold `this`.
class RaidPage {
public:
    // Reads the guild and the stage out of the state, so `takeRaid` must have run before an object
    // is made.
    RaidPage(GuildScene& scene, Group page, Record reply)
        : scene_(scene), state_(scene.state()), page_(page), reply_(std::move(reply)), guild_(state_.guild_data),
          stage_(state_.stage_data) {}

    void open() {
        // Kept for the info button, which later lifts this very image out of the page.
        const Image boss = addBoss(page_, stage_["monster_master"]["image_no"], stage_["info_pos"]);
        addBossStatus();
        addTime();
        addSortieButton();
        if (raidRuns(guild_))
            addRewards(page_, stage_, firstLine, secondLine);
        else
            addOpeningCost();
        newBossInfoButton(page_, boss, stage_["info"]).at(sortiePlace + Point{80, 0});
        addRanking();
    }

private:
    void addBossStatus() const {
        // Before the raid is opened, difficulty and hit points read "--"; the gauge is still drawn
        // from the boss's figures.
        const auto whileRunning = [&](const Record& value) { return raidRuns(guild_) ? value.text() : "--"; };
        const Record boss = stage_["monster_master"];
        newOutlined(page_, state_.raid_data["name"].text(), 15)
            .anchored(anchor::left)
            .at(statusX - gaugeWidth / 2, 18)
            .fitWidth(95);
        newFigure(page_, whileRunning(stage_["difficult"]), 13, {statusX + gaugeWidth / 2, 19});

        const Group gauge = newGroup(page_).at(statusX, 37);
        newRect(gauge, gaugeWidth, 12).filled(grey(0.2));
        makeWipeGauge(newRect(gauge, 297, 9).filled(rgb(255, 245, 160)),
                      gaugeShare(boss["hp"].number(), boss["max_hp"].number()));
        // The current figure ends 5 to the left of the slash and the maximum starts 5 to its
        // right, so longer numbers grow outwards and don't run into it.
        newOutlined(gauge, whileRunning(boss["hp"]), 10).anchored(anchor::right).at(-5, -13);
        newOutlined(gauge, "/", 10).at(0, -13);
        newOutlined(gauge, whileRunning(boss["max_hp"]), 10).anchored(anchor::left).at(5, -13);
    }

    // The text starts empty and is handed to the scene to be filled. The caption ends 62 to the
    // left of the time's right edge, at 497 against 559, which leaves a fixed gap for the digits.
    void addTime() const {
        const Text time = newOutlined(page_, "", 12).anchored(anchor::right).at(statusX + gaugeWidth / 2, 55);
        newOutlined(page_, "残り時間", 9, lightBlue).anchored(anchor::right).at(time.position() + Point{-62, 1});
        scene_.showTimeLimit(time);
    }

    void addSortieButton() {
        const RaidButton button =
            newRaidButton(page_, raidRuns(guild_) ? "image/ui/Arena_go.png" : "image/ui/Arena_open.png",
                          state_.guild_user["raid_battle_count"]);
        if (raidEntry(state_) == RaidEntry::NoAttemptsLeft) button.face.changeEffect();
        // The handler is set in every case, since `enter()` also explains why a raid can't be
        // entered.
        Push(button.group.at(sortiePlace), [this] { enter(); });
    }

    void addOpeningCost() const {
        const auto line = [&](std::string_view text, Point left, Color color = white) {
            // Returns the text it made, so that the next one can be placed at its right end.
            return newOutlined(page_, text, 10, color).anchored(anchor::left).at(left);
        };
        // No value means that opening is free, and then a single line is enough. Otherwise the
        // price stands above what the guild has, in red if that is too little.
        const auto cost = openingCost(guild_);
        if (!cost) return void(line("無料で開放可能", secondLine));
        line(formatNumber(*cost), rightOf(line("必要貢献値:", firstLine), 3),
             lacksOpeningCost(guild_) ? warningRed : white);
        line(guild_["total_stamina"].text(), rightOf(line("貢献値:", secondLine), 3));
    }

    void enter() {
        // The entry is worked out at the press and not when the page is drawn, so a state that has
        // changed in between counts.
        switch (raidEntry(state_)) {
        case RaidEntry::LacksCost: makeNotice("コストが不足しています"); break;
        case RaidEntry::NoAttemptsLeft: makeNotice("これ以上挑戦できません"); break;
        case RaidEntry::Sortie: pickTeamAndFight(TeamType::GuildRaid, "GUILD_RAID", state_.gid()); break;
        case RaidEntry::ChooseDifficulty: offerDifficulties(); break;
        case RaidEntry::NotAnOfficer: makeNotice("管理者、副管理者以外は開放できません"); break;
        }
    }

    void offerDifficulties() {
        // Kept in a field because `openRaid` closes the window later, from the reply to its
        // request.
        difficulties_ = makeGeneralCheckWindow({.upperY = -80, .lowerY = 80});
        // The list reaches from -77.5 to 77.5, which keeps it 2.5 inside the window's two limits
        // of -80 and 80.
        newRowList(difficulties_, {.area = {0, -77.5, 200, 155}}, tableSort(reply_["stage_list"], "stage_no"),
                   [this](Group row, const Record& stage) { drawDifficulty(row, stage); });
    }

    void drawDifficulty(Group row, const Record& stage) {
        const Button button =
            makeGeneralButton(row, "image/ui/tab_battle.png", stage["difficult"].text(), {.size = 15, .xScale = 0.365});
        button.setPos({-58, 0});
        addRewards(button, stage, {-18, -9}, {-18, 9});
        // A closed stage stays in the list at half opacity, and the early return leaves it without
        // a handler.
        if (stage["close_flag"].isSet()) {
            button.changeEffect();
            return touchOff(button.withAlpha(0.5));
        }
        // The stage is copied into both handlers, as the reference belongs to the drawing of the
        // row and may be gone when the player presses or confirms.
        button.onPress([this, stage] {
            confirm(page_, openingQuestion(guild_, stage), [this, stage] { openRaid(stage["stage_no"]); });
        });
    }

    // `ifOk` stops a failed reply, so the window then stays open for another choice. On success
    // the raid is asked for again before the window is closed and the notice shown.
    void openRaid(const Record& stageNo) const {
        requestRaidOpening(page_, state_.gid(), stageNo, ifOk([this](const Reply&) {
                               guildRaidView(scene_);
                               difficulties_.endFunc();
                               makeNotice("開放しました");
                           }));
    }

    void addRanking() {
        newOutlined(page_, "ダメージランキング", 12).at(rankingX, 18);
        // Must exist before the first period is selected, because `listDamage` clears and refills
        // it.
        ranking_ = newGroup(page_);
        const auto bar = [&](std::string_view label, double x) {
            // The two bars stand at 102 and 158; at a width of 50 this leaves 6 between them.
            return makeRectButton(page_, label, {.width = 50, .height = 15, .size = 10}).at(rankingX + x, 42);
        };
        periods_.add(bar("今回", -28), [this] { listDamage("now_ranking", "total_damage"); });
        periods_.add(bar("前回", 28), [this] { listDamage("old_ranking", "old_total_damage"); });
        periods_.select(0);
    }

    // Both periods share this list and differ in the two keys. The row drawer keeps `damage` as a
    // view, so callers must pass text that outlives it, as the literals in `addRanking` do.
    void listDamage(std::string_view list, std::string_view damage) const {
        ranking_.removeChildren();
        newRowList(ranking_, {.area = {rankingX, 58, 250, 250}, .pitch = 45}, reply_[list].values(),
                   [damage](Group row, const Record& entry) {
                       newLabel(row, entry["ranking"].text("--") + "位", 15, {-110, -8}, lightBlue).fitWidth(40);
                       newLabel(row, entry["user_data"]["name"].text(), 13, {-62, -8}).fitWidth(100);
                       const Text branch = newLabel(row, "└", 10, {-62, 9});
                       const Text figure = newLabel(row, entry[damage].text(), 13, rightOf(branch, 3));
                       newLabel(row, "damage", 8, rightOf(figure, 3) + Point{0, 2});
                       newSeparator(row, 230, 21);
                   });
    }

    GuildScene& scene_;
    // A reference, so `enter()` sees the state as it is at that moment.
    GuildState& state_;
    Group page_;
    Record reply_;
    Record guild_;
    Record stage_;
    CheckWindow difficulties_;
    Group ranking_;
    BarSwitch periods_;
};

} // namespace

void guildRaidView(GuildScene& scene) {
    requestRaid(scene, [&scene](const Reply& reply) {
        // Without a stage there is no raid to show: the player is told, and the scene is asked to
        // see to its page instead of a raid page being begun.
        if (!reply.ok() || reply["stage_data"].absent()) {
            makeNotice("開催中のレイドはありません");
            return scene.ensurePage();
        }
        // Comes before the page object, whose constructor reads what this files.
        scene.state().takeRaid(reply.data());
        const Group page = beginRaidPage(scene, View::GuildRaid, effect::linearWipe(0.5, wipe::fromLeft, 0.2));
        // Attached to the page instead of being a local object, since the button handlers still
        // use it after this callback has returned.
        page.attach<RaidPage>(scene, page, reply.data()).open();
    });
}

} // namespace torva::guild
