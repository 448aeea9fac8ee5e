#pragma once

#include "base/random.hpp"
#include "scenes/battle/view/controls.hpp"
#include "scenes/battle/view/order_strip.hpp"
#include "scenes/battle/view/unit_view.hpp"

#include <deque>

namespace torva::battle {

/// The battle on the screen: it owns the `Battle`, and shows what that tells it.
class BattleView final : private Presenter {
public:
    /// What takes a request, and is thus the scene's business.
    struct Handlers {
        Action retreat; ///< The player has confirmed it. The battle stays held.
        std::function<void(int cost, std::function<void(bool continued)> answer)> offerContinue;
        Action finish;
    };

    /// Must outlive what it puts into the two groups.
    BattleView(Group main, Group background, BattleSetup setup, Handlers handlers);

    void start() { battle_.start(); }
    /// Once a frame.
    void mainLoop() { hold_.update(); }
    /// Goes on after a retreat that has not ended the battle.
    void resume() { controls_.release(); }
    /// Freezes the fight where it stands and ends it as lost.
    void giveUp();

    [[nodiscard]] const Battle& battle() const { return battle_; }

private:
    [[nodiscard]] UnitView& viewOf(const Unit& unit) { return units_.at(unit.id); }

    void wait(double ms, Done done) override;
    void playSound(const std::string& path) override;
    void playMusic(const std::string& path) override;

    void addPlayer(int slot, const Unit* unit) override;
    void addEnemies(int waveNo, const Units& enemies) override;
    void showWave(int waveNo, int totalWave) override { controls_.showWave(waveNo, totalWave); }
    void playWaveBand(int waveNo, Done done) override;
    void playEntrance(const Unit& enemy, Done done) override { viewOf(enemy).figure().enter(done); }
    void showOrder(std::span<const OrderEntry> order) override { strip_.draw(order); }
    void fadeInOrder(std::span<const OrderEntry> order, Done done) override { strip_.fadeIn(order, done); }
    void playTurnBand(int turnNo, int limit, Done done) override;
    void announceStageEvent(const StageEvent& event, Done done) override;
    void showSuddenDeath(int percent) override;

    void flashActor(const Unit& actor, double ms, Done done) override { viewOf(actor).figure().flash(ms, done); }
    void playCutIn(const Unit& actor, const Skill& skill, Done done) override;
    void playEffect(const Unit& unit, const Effect& effect, Done done) override { viewOf(unit).effect(effect, done); }
    void playHits(const Unit& target, const Effect& effect, std::vector<int> frames, Action hit, Done done) override;
    void flicker(const Unit& target) override { viewOf(target).figure().flicker(); }
    void showNumber(const Unit& unit, const FloatingNumber& number) override { viewOf(unit).showNumber(number); }
    void showMiss(const Unit& target, Done done) override { viewOf(target).showMiss(done); }

    void showHp(const Unit& unit, double gaugeMs) override { viewOf(unit).plate().showHp(gaugeMs); }
    void showCharge(const Unit& unit) override { viewOf(unit).plate().showCharge(); }
    void showBuff(const Unit& unit) override { viewOf(unit).showBuff(); }
    void showRowRequest(const Unit& player) override { viewOf(player).plate().showRowRequest(); }
    void moveToRow(const Unit& player, bool animated, Done done) override;
    void showFocus(const Unit* enemy) override;
    void playFall(const Unit& unit) override { viewOf(unit).figure().fall(hold_); }
    void playRevival(const Unit& unit, Done done) override { viewOf(unit).figure().rise(done); }

    void offerContinue(int cost, std::function<void(bool)> answer) override;
    void playOutcome(bool won, Done done) override;
    void finish(bool) override { handlers_.finish(); }

    Group main_;
    Handlers handlers_;
    /// The battle's own, so that what is merely shown, and at which speed, has no say in its course.
    Random random_;
    Battle battle_;
    BattleHold hold_;
    Layout layout_;
    Group unitLayer_;
    OrderStrip strip_;
    Controls controls_;
    std::deque<UnitView> units_; ///< By `Unit::id`.
};

} // namespace torva::battle
