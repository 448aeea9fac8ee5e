/*
 * Plays the boss event as a cycle of presses, each of which costs a request and, once accepted,
 * takes a rolled damage off hit points held here. When they run out, the death is played, the kill
 * is reported and the drop is shown before the stage is rebuilt. The fight is attached to its own
 * group in the stage's field, which also owns its requests and timers. Hit points start full in
 * each fight, whereas the tap count lives in the visit.
 */
#include "scenes/search/stage/boss_fight.hpp"

#include "base/numbers.hpp"
#include "core/music_player.hpp"
#include "core/sound_player.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "scenes/search/explorer.hpp"
#include "scenes/search/requests.hpp"
#include "scenes/search/rules/boss_hit.hpp"
#include "scenes/search/stage/find_banner.hpp"
#include "scenes/search/stage/foe_gauge.hpp"
#include "toolkit/movieclip.hpp"
#include "toolkit/toast.hpp"

namespace torva::search {
namespace {

constexpr ShakeTimes hitShake{.levelling = 100, .shrinking = 250};

/// The boss flashes, and then staggers as it sinks and fades.
void playDeath(Image monster, Action onGone) {
    const double x = monster.x();
    std::vector<Motion> steps{{.time = 100, .fill = grey(0.5)},
                              {.time = 100, .fill = white},
                              {.time = 100, .fill = Color{1, 0, 0}},
                              {.time = 200, .x = x + 5, .y = 10, .alpha = 0.8},
                              {.time = 200, .x = x, .y = 20, .alpha = 0.5},
                              {.time = 200, .x = x + 5, .y = 30, .alpha = 0.2},
                              {.time = 200, .x = x, .y = 50, .alpha = 0, .onComplete = std::move(onGone)}};
    // Each step starts where the one before it ends: the delays come out as 0, 100, 200, 300, 500,
    // 700 and 900, so `onGone` runs at 1100.
    double delay = 0;
    for (Motion& step : steps) {
        step.delay = std::exchange(delay, delay + step.time);
        tween::to(monster, std::move(step));
    }
}

class BossFight {
public:
    BossFight(Group root, AreaStage& stage)
        : root_(root), stage_(stage), visit_(stage.visit), boss_(monsterOf(stage.area.bossNo)),
          bossHp_(stage.area.bossHp) {}

    void start() {
        bgm().loadPlay("sound/document/bgm/battle_boss.mp3");
        stage_.refresh();
        showHp();
        monster_ = setImage(root_, boss_.image).at(170, 20).scaledBy(0.8);
        stage_.setButtons(
            "image/ui/btn_search3-1.png", [this] { attack(); }, "image/ui/btn_search4.png", [this] { end(); });
    }

private:
    void showHp() const { drawBossGauge(visit_.layout.group("gaugeGroup"), boss_.name, bossHp_, stage_.area.bossHp); }

    void attack() {
        // The buttons are still on at this point, so after the prompt there is nothing to enable,
        // only the gauge to redraw.
        if (searchPoints() <= 0) return stage_.offerRefill([this] { visit_.fever.feverGauge(); });
        stage_.enableButtons(false);
        requestBossHit(root_, [this](const Reply& reply) { bossDamage(reply); });
    }

    void bossDamage(const Reply& reply) {
        // A refused hit costs the boss nothing and is not counted as a tap.
        if (!reply.ok()) {
            makeNotice(reply.errorText());
            return stage_.enableButtons(true);
        }
        // Rolled before the reply's fever is taken, so one that begins now doubles only the later hits.
        const BossHit hit = rollBossHit(visit_.teamPower.value_or(1), inFever(), chance());
        bossHp_ -= hit.damage;
        // Only accepted hits count, and the total is what `reportBossKill` sends.
        ++visit_.bossTapCount;
        takeSearchPoints(reply);

        showHit(hit);
        visit_.searchPointUpdate();
        visit_.takeFever(reply);
        showHp();
        // Returns before the timer below, which would switch the buttons back on during the death.
        if (bossHp_ <= 0) return die();
        // The next hit is allowed after 250, while the groups still swell back until 550; the new
        // shake cancels the old one.
        after(root_, hitShake.shrinking, [this] { stage_.enableButtons(true); });
    }

    void showHit(const BossHit& hit) const {
        stage_.shake(hitShake);
        sound().play("sound/document/se/search_attack.mp3");
        // The boss stands in the field but the effect is drawn in front, so its position is
        // converted from one group's coordinates to the other's.
        const Point place = stage_.front().contentToLocal(monster_.localToContent());
        newAnim(stage_.front(), "image/document/battleEffect/b_skill_boss2/")
            .at(place)
            .play({.loop = 1, .remove = true});

        const Text number =
            newText(stage_.front(), formatNumber(hit.damage), {.size = 22, .color = white, .outline = rgb(53, 15, 15)})
                .at(place + Point{1, 1} * hit.scatter);
        tween::to(number,
                  {.time = 1000, .y = number.y() - 50, .alpha = 0, .onComplete = [number] { number.remove(); }});
    }

    /// The buttons stay off from here on, so that no retreat can lose the drop.
    void die() {
        sound().play("sound/document/se/se_boss_kill.mp3");
        playDeath(monster_, [this] {
            monster_.remove();
            // Reported only when the death has played out, so the drop's banner cannot appear over
            // the dying boss.
            reportBossKill(root_, stage_.area.no, visit_.bossTapCount, [this](const Reply& reply) { showDrop(reply); });
        });
    }

    void showDrop(const Reply& reply) {
        if (!reply.ok()) {
            makeNotice(reply.errorText());
            return end();
        }
        // Cleared only once the kill is accepted. Neither a retreat nor a failed report resets the
        // count here, so it carries on into the next fight.
        visit_.bossTapCount = 0;
        takeSearchPoints(reply);
        showFindBanner(stage_.front(), reply["drop_no"].integer(), reply["drop_num"].integer());
        visit_.takeFever(reply);
        after(root_, findBannerTime, [this] { end(); });
    }

    void end() const {
        playStageMusic();
        // Has to stay last: it empties the field, and with it the group that this fight is
        // attached to.
        stage_.searchStage();
    }

    Group root_;
    AreaStage& stage_;
    Visit& visit_;
    Monster boss_;
    double bossHp_;
    Image monster_;
};

} // namespace

void searchBoss(AreaStage& stage) {
    const Group root = newGroup(stage.field());
    root.attach<BossFight>(root, stage).start();
}

} // namespace torva::search
