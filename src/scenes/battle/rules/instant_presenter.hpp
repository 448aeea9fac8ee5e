/*
 * Stands in for a real presenter by dropping all output and calling each completion inside the
 * call that receives it. The sequencer queues completions that arrive during a step, so this does
 * not nest the rules. The turn band is the one place where a completion can be withheld, which is
 * how an endless battle stops.
 */
#pragma once

#include "scenes/battle/rules/presenter.hpp"

namespace torva::battle {

/// Shows nothing and reports back at once, so that a whole battle runs inside `Battle::start`. It declines to continue.
class InstantPresenter : public Presenter {
public:
    /// Sides that cannot hurt each other fight for ever, so the battle is left standing after that many turns.
    explicit InstantPresenter(int turnBound = 200) : turnsLeft_(turnBound) {}

    // The time is ignored, so no delay passes.
    void wait(double, Done done) override { done(); }
    void playSound(const std::string&) override {}
    void playMusic(const std::string&) override {}

    void addPlayer(int, const Unit*) override {}
    void addEnemies(int, const Units&) override {}
    void showWave(int, int) override {}
    void playWaveBand(int, Done done) override { done(); }
    void playEntrance(const Unit&, Done done) override { done(); }
    void showOrder(std::span<const OrderEntry>) override {}
    void fadeInOrder(std::span<const OrderEntry>, Done done) override { done(); }
    // With a bound of 200, the first 200 calls go on. The 201st brings the counter to -1 and drops
    // `done`, so nothing follows from it.
    void playTurnBand(int, int, Done done) override {
        if (--turnsLeft_ >= 0) done();
    }
    void announceStageEvent(const StageEvent&, Done done) override { done(); }
    void showSuddenDeath(int) override {}

    void flashActor(const Unit&, double, Done done) override { done(); }
    void playCutIn(const Unit&, const Skill&, Done done) override { done(); }
    void playEffect(const Unit&, const Effect&, Done done) override { done(); }
    // Never calls `hit`. The completion must therefore deal every hit itself, as the volley of an
    // attack does.
    void playHits(const Unit&, const Effect&, std::vector<int>, std::function<void()>, Done done) override { done(); }
    void flicker(const Unit&) override {}
    void showNumber(const Unit&, const FloatingNumber&) override {}
    void showMiss(const Unit&, Done done) override { done(); }

    void showHp(const Unit&, double) override {}
    void showCharge(const Unit&) override {}
    void showBuff(const Unit&) override {}
    void showRowRequest(const Unit&) override {}
    void moveToRow(const Unit&, bool, Done done) override { done(); }
    void showFocus(const Unit*) override {}
    void playFall(const Unit&) override {}
    void playRevival(const Unit&, Done done) override { done(); }

    // The answer comes at once too, inside the call.
    void offerContinue(int, std::function<void(bool)> answer) override { answer(false); }
    void playOutcome(bool, Done done) override { done(); }
    void finish(bool) override {}

    // Tells a battle that was cut off from one that ended: exactly 0 means that the last allowed
    // turn was still played.
    [[nodiscard]] bool reachedTurnBound() const { return turnsLeft_ < 0; }

private:
    // Below 0 once a turn has been refused.
    int turnsLeft_;
};

} // namespace torva::battle
