#pragma once

#include "base/geometry.hpp"
#include "scenes/battle/rules/unit.hpp"

#include <functional>
#include <span>

/// All that a battle shows, as calls from the rules. The rules go on when the presenter reports back, so the presenter
/// sets the pace, and holding its animations holds the battle.
namespace torva::battle {

/// Reports that something has been shown to its end. It may be called at once, later, or after the battle has gone;
/// a second call does nothing. It is never empty.
using Done = std::function<void()>;

/// A frame animation of "image/document/battleEffect/<name>/" at a unit's effect position, with the sound of that name.
struct Effect {
    enum class Kind {
        Attack = 1, ///< On the actor, at half size, facing its opponents.
        Damage,     ///< On the target, at half size, facing the other way on enemies.
        State,
        Buff,
    };

    std::string_view name; ///< Valid during the call.
    Kind kind = Kind::Buff;
    double rotation = 0;
};

struct Digits {
    std::string_view prefix;
    double width = 15;
    double scale = 0.5;

    bool operator==(const Digits&) const = default;
};
inline constexpr Digits damageDigits{"damage_"};
inline constexpr Digits criticalDigits{"cri_", 17, 0.7};
inline constexpr Digits poisonDigits{"damage_", 10, 0.3};
inline constexpr Digits healDigits{"heal_"};

/// A number that rises from a unit's effect position and fades.
struct FloatingNumber {
    double value = 0;
    Digits digits = damageDigits;
    Point offset;
    int delayIndex = 0;       ///< Tenths of a second before it rises.
    bool inUnitLayer = false; ///< Drawn at the unit's place in the layer of all units, not inside the unit.
};

/// One place in a turn's order of action.
struct OrderEntry {
    Unit* unit = nullptr;
    bool firstAttack = false;
    bool actionEnd = false;
};

/// Units keep their addresses for as long as the battle lives. A presenter may use the battle's controls, and even
/// destroy the battle, from inside any of these calls.
class Presenter {
public:
    virtual ~Presenter() = default;

    /// A plain timer that pausing does not hold. The time is already divided by the speed where that applies.
    virtual void wait(double ms, Done done) = 0;
    virtual void playSound(const std::string& path) = 0;
    virtual void playMusic(const std::string& path) = 0;

    // The field.

    /// Builds the plate of each team slot in order: null for an empty one. A unit that is down is built invisible.
    virtual void addPlayer(int slot, const Unit* unit) = 0;
    /// Builds a wave's enemies, in place of any that are left.
    virtual void addEnemies(int waveNo, const Units& enemies) = 0;
    /// Rewrites the wave text.
    virtual void showWave(int waveNo, int totalWave) = 0;
    virtual void playWaveBand(int waveNo, Done done) = 0;
    /// Only for enemies that stand.
    virtual void playEntrance(const Unit& enemy, Done done) = 0;
    /// Redraws the strip with the entries that have not acted; `fadeInOrder` does so animated.
    virtual void showOrder(std::span<const OrderEntry> order) = 0;
    virtual void fadeInOrder(std::span<const OrderEntry> order, Done done) = 0;
    /// Rewrites the turn text, lets the tutorial speak and plays the turn band. A limit of 0 is not shown.
    virtual void playTurnBand(int turnNo, int limit, Done done) = 0;
    virtual void announceStageEvent(const StageEvent& event, Done done) = 0;
    virtual void showSuddenDeath(int percent) = 0;

    // Actions.

    /// Flashes the picture twice, each time there and back in `ms`.
    virtual void flashActor(const Unit& actor, double ms, Done done) = 0;
    virtual void playCutIn(const Unit& actor, const Skill& skill, Done done) = 0;
    virtual void playEffect(const Unit& unit, const Effect& effect, Done done) = 0;
    /// Calls `hit` once for each of the frames (see `fitHitFrames`). Hits still owed at `done` are dealt then.
    virtual void playHits(const Unit& target, const Effect& effect, std::vector<int> frames, std::function<void()> hit,
                          Done done) = 0;
    virtual void flicker(const Unit& target) = 0;
    virtual void showNumber(const Unit& unit, const FloatingNumber& number) = 0;
    virtual void showMiss(const Unit& target, Done done) = 0;

    // Plates.

    /// Rewrites both HP numbers and runs the gauge to `hpShare` in that time.
    virtual void showHp(const Unit& unit, double gaugeMs) = 0;
    /// Redraws the charge pips and the auto switch.
    virtual void showCharge(const Unit& unit) = 0;
    /// Redraws the icon row from `stateLines`.
    virtual void showBuff(const Unit& unit) = 0;
    /// The plate flashes while `positionChangeFlag` is set.
    virtual void showRowRequest(const Unit& player) = 0;
    virtual void moveToRow(const Unit& player, bool animated, Done done) = 0;
    /// The ring stands on that enemy alone, or on none.
    virtual void showFocus(const Unit* enemy) = 0;
    /// A player darkens; an enemy has the plain fall or, as a `boss`, the one that holds the battle.
    virtual void playFall(const Unit& unit) = 0;
    /// Ends any fall and brings back tint, alpha and place; done when the tint is white.
    virtual void playRevival(const Unit& unit, Done done) = 0;

    // The end.

    /// Answer true once a continue is paid for. Too few crystals, a "no" and a refused request are all false.
    virtual void offerContinue(int cost, std::function<void(bool continued)> answer) = 0;
    /// The win or lose animation, after each won wave and after a loss.
    virtual void playOutcome(bool won, Done done) = 0;
    /// Called once, last of all: the time for the result request.
    virtual void finish(bool won) = 0;
};

} // namespace torva::battle
