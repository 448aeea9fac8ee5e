#pragma once

#include "old/battle/rules/clock.hpp"
#include "old/battle/rules/kinds.hpp"
#include "old/battle/rules/presenter.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace torva {
class Random;
}

/// The earlier real-time battle's rules: units acting on cool-downs under the fight's own clock, free of the display.
namespace torva::old::battle {

enum class Phase { Fighting = 20, Result = 30, ContinueOffer = 40 };

struct FightSetup {
    BattleKind kind = BattleKind::Normal;
    EffectLevel effectLevel = EffectLevel::High;
    int speed = 1; ///< 1 to 3.
    bool autoMode = true;
    bool sandbox = false;
    bool monsterTest = false; ///< The sandbox's fight against one chosen monster: every unit sturdy and harmless.
    std::optional<double> timeLimitSec; ///< None: no time limit.
    bool continueAllowed = false;
    double noDamageTime = 300; ///< Battle seconds of the no-damage window after a continue.
    std::optional<int> powerCountBonus;
    double powerCountBonusRate = 1;
    std::array<std::optional<UnitRecord>, 6> players;
    std::array<std::optional<UnitRecord>, 6> enemies;
};

struct AttackOptions {
    std::optional<double> absolute_damage; ///< Every hit deals exactly this; negative heals.
    bool flagReflect = false;
};

using Targets = std::vector<Unit*>;
using GivenTargets = std::map<int, Unit*>;

/// The effect a skill whose own effect is `name` plays on each target: its second name, or its name with "_2" for
/// its last two letters.
[[nodiscard]] std::string hitEffectOf(const SkillMaster& skill, const std::string& name);
/// Where an effect that a unit plays stands on it: 20 below its figure, moved by the offset of the unit's model and
/// by the skill's `effect_posX` and `effect_posY` (for a model of "BG", times the unit's size). The interception is
/// mirrored and halved, and one skill's effect stands 100 to the left unless its record places it.
[[nodiscard]] EffectRun generalEffectPlace(const Unit& unit, std::string_view name, const SkillMaster* skill);
/// The effect that a buff of that kind plays on the unit it is set on.
[[nodiscard]] std::string_view buffEffectOf(int buffType);
/// The skills a player unit fights with: those it has learned, or its role's own when none of those has a record.
[[nodiscard]] std::vector<int> playerSkillsOf(const Masters& masters, const UnitMaster& master,
                                              const UnitRecord& record);
/// The effects that a player unit's skills and their follow-ups may play, on the caster and on the targets.
[[nodiscard]] std::vector<std::string> skillEffectsOf(const Masters& masters, const UnitMaster& master,
                                                      const UnitRecord& record);

class Fight {
public:
    /// The masters and the presenter outlive the fight.
    Fight(FightSetup setup, const Masters& masters, Random& random, Presenter& presenter);
    ~Fight();
    Fight(const Fight&) = delete;
    Fight& operator=(const Fight&) = delete;

    /// One display frame: up to three steps per battle speed. `cpuSeconds` is the processor time the program has used,
    /// `elapsedSeconds` the whole seconds of real time since the fight was set up.
    void mainLoopFunc(double cpuSeconds, double elapsedSeconds);
    /// One step of battle time: the clock, the enemies, the players, the rear advance and the end of the fight.
    void step();
    void setPaused(bool paused);
    /// Takes the continue: fresh player units, the time limit full again, the no-damage window open.
    void continueWith(const std::array<std::optional<UnitRecord>, 6>& players);

    // What the controls change.
    /// The skill button: the unit fires its active skill as soon as it may. A sandbox build also brings a skill that is
    /// not ready to ten ticks short of it.
    void pressSkill(Unit& unit);
    void setSpeed(int speed) { masterSpeed_ = speed; }
    void setAutoMode(bool on) { autoMode_ = on; }

    [[nodiscard]] Phase phase() const { return phase_; }
    [[nodiscard]] bool won() const { return flagWin_; }
    [[nodiscard]] long ticks() const { return ticks_; }
    [[nodiscard]] int playerDieCnt() const { return playerDieCnt_; }
    /// The units of the side that hold a place in the fight, fallen ones left out.
    [[nodiscard]] int standing(Side side) const;
    [[nodiscard]] double allDemage() const { return allDemage_; }
    [[nodiscard]] std::optional<double> timeLimit() const { return timeLimit_; }
    [[nodiscard]] bool noDamageActive() const { return noDamageActive_; }
    [[nodiscard]] double budget() const { return budget_; }
    [[nodiscard]] Unit* slot(Side side, int index) const;
    [[nodiscard]] const KindRules& kind() const { return rules_; }
    [[nodiscard]] OwnClock& clock() { return clock_; }
    [[nodiscard]] int masterAnimQuality() const;
    [[nodiscard]] double masterAnimSpeed() const;

    // The rules that act on units, open to the tests.
    Unit* makeCharacter(Side side, int slot, const UnitRecord& record);
    void AddHP(Unit& unit, double amount);
    void StepCoolTime(Unit& unit);
    void ActionFunc(Unit& unit);
    void SetMotion(Unit& unit, const SkillRef& skill);
    void SetMotion(Unit& unit, Motion motion);
    void SetBuff(Unit& unit, const SkillRef& skill, const BuffMaster& buff, Unit& caster);
    void DeleteBuff(Unit& unit, int buffNo);
    [[nodiscard]] Targets GetTargetConditions(const Unit& caster, const SkillEntry& skill,
                                              const GivenTargets* given = nullptr);
    void AttackFunc(const SkillRef& skill, Unit& attacker, Unit& target, AttackOptions options = {});
    void SkillStart(Unit& caster, SkillRef skill, int startFrame, bool last, const GivenTargets* given = nullptr);
    std::shared_ptr<EffectRun> StartGeneralEffect(Unit& unit, const std::string& name, bool keep = false,
                                                  std::function<void(EffectRun&)> onEnd = {},
                                                  const SkillMaster* skill = nullptr);
    [[nodiscard]] SkillRef skillOf(int no) const;

private:
    // The steps of making a unit: who it is, its status at the start (false when it starts out of the fight), the
    // skills it draws from, and those skills made ready.
    void identify(Unit& u, Side side, int slot, const UnitRecord& record) const;
    [[nodiscard]] bool setStartingStatus(Unit& u, const UnitRecord& record);
    [[nodiscard]] std::vector<int> skillSources(const Unit& u, const UnitRecord& record) const;
    void addSkills(Unit& u, const std::vector<int>& sources);

    /// What an attack reads once for all its hits; the multiplier carries over to a hit that names none.
    struct AttackTerms {
        double atk = 0, guidance = 0, antiTank = 0, crit = 0, critDam = 0;
        int powerCount = 0;
        double def = 0, antiMissile = 0;
        double factor = 1;
        std::optional<double> absolute;
        double multiplier = 1;
    };
    struct HitRoll {
        bool landed = false;
        bool bonus = false;
        bool critical = false;
        double amount = 0;
        double shownFactor = 1; ///< The type factor as the number shows it; an absolute amount shows as plain.
    };
    [[nodiscard]] HitRoll rollHit(const SkillMaster& m, const Unit& attacker, const Unit& target, AttackTerms& terms,
                                  int hit);
    void answerDamage(const SkillRef& skill, Unit& attacker, Unit& target, double amount, bool reflected);
    void showHit(const SkillRef& skill, Unit& target, const HitRoll& roll, HitNumber number);
    void AnimationFunc(Unit& unit);
    void death(Unit& unit);
    void UpdateGauge(Unit& unit) { presenter_.showGauges(unit); }
    void startMotion(Unit& unit);
    Clip& loadMotion(Unit& unit, Motion motion);
    void StartSkillEffect(const SkillRef& skill, Unit& caster, const Targets& targets, const std::string& name,
                          int startFrame, const std::function<void()>& onHitEnd);
    void stepHitEffect(std::shared_ptr<EffectRun> effect, SkillRef skill, Unit& caster, Unit& target,
                       std::vector<int> damageFrames, std::size_t next, std::function<void()> onHitEnd);
    void stepGeneralEffect(std::shared_ptr<EffectRun> effect, std::function<void(EffectRun&)> onEnd);
    void periodic(Unit& unit, SkillRef skill, BuffMaster buff, Unit& caster, int count);
    void countdown();
    void showDps(double elapsedSeconds);
    [[nodiscard]] int framesAtQuality(const std::string& name, bool hit);
    [[nodiscard]] int powerCountOf(const Unit& unit) const;
    bool endsHere(int enemies, int players);
    void playOnce(const std::string& path) { presenter_.playSound(path); }
    void ownTransSet(double ms, std::function<void()> onComplete, std::string tag = {}) {
        clock_.ownTransSet(ms, std::move(onComplete), std::move(tag));
    }

    FightSetup setup_;
    const KindRules& rules_;
    const Masters& masters_;
    Random& random_;
    Presenter& presenter_;
    OwnClock clock_;
    std::vector<std::unique_ptr<Unit>> units_;
    std::array<std::array<Unit*, 6>, 2> characterList{};

    Phase phase_ = Phase::Fighting;
    bool pauseFlag_ = false;
    bool flagWin_ = false;
    int masterSpeed_ = 1;
    static constexpr double masterSpeedAdj = 1;
    bool autoMode_ = true;
    double loopCheckTimer_ = 0;
    double masterLoopSpeed_ = 1;
    double budget_ = 0;
    int loopSpeedCheck_ = 0;
    long ticks_ = 0;
    bool enemyRearAdvanceFlag_ = false;
    int playerDieCnt_ = 0;
    double allDemage_ = 0;
    std::optional<double> timeLimit_;
    bool noDamageActive_ = false;
    double noDamageCount_ = 0;
    int effectIds_ = 0;
    std::vector<int> following_; ///< The skills being started, innermost last.
};

} // namespace torva::old::battle
