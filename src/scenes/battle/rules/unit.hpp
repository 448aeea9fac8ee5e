#pragma once

#include "scenes/battle/rules/skill.hpp"

/// One fighter: its numbers, its skills and all that has been put on it. Its plate and picture are the presenter's.
namespace torva::battle {

struct Unit;

/// A change of a stat or a resistance, undone when it ends.
struct BuffRecord {
    BuffDefinition definition; ///< Effective; its `turn` counts down.
    double value = 0;
};

/// One placement of a state.
struct StateEntry {
    BuffDefinition definition; ///< Effective; its `turn` and, for a counted state, its `condition` count down.
    Unit* placedBy = nullptr;
    bool harmful = false;
    bool showCount = false;
    bool fired = false; ///< An HP limiter grants once.
};

/// What a unit has gained since its buff effects last played.
struct BuffMarks {
    bool buffEffect = false;
    bool debuffEffect = false;
    int buffCount = 0;
};

struct UnitLook {
    int avatarNo = -1;
    Record imageNo = 1; ///< A number names a monster's picture, a text a character's.
    Record maskPos;
    Record skillPos;
    /// Drawn and voiced as a character: every player unit, and both sides in the arena.
    bool isCharacter = false;
};

struct Unit {
    int id = 0; ///< Counts the battle's units from 0 in order of creation.
    Side side = Side::Player;
    int index = 0; ///< A player's slot from 1, an enemy's place in its wave from 0.
    int no = 1;
    UnitLook look;
    bool boss = false;
    int unitClass = 1;
    int element = 0;
    bool magical = false; ///< Attacks against `magic_def`.
    std::vector<int> kinds;

    Row row = Row::Front;
    bool positionChangeFlag = false;
    Status status;
    Status baseStatus;
    ElementResist elementResist;
    ElementResist baseElementResist;
    AbnormalResist abnormalResist;
    AbnormalResist baseAbnormalResist;
    ByCode<statKeys.size()> debuffResist;
    double criticalResist = 0;
    double firstAttack = 0;
    int attackCountMax = 1;

    std::vector<Skill> activeSkills;
    std::vector<PassiveSkill> passiveSkills;
    bool skillAuto = true;
    bool skillReserve = false;

    bool death = false;
    /// The fall has played. It follows `death` at the last hit of an attack.
    bool fallen = false;
    double damageTotal = 0;

    std::vector<BuffRecord> buffs;
    std::array<std::vector<StateEntry>, stateCount> states;
    BuffList triggerBuffs; ///< Stored for the moment that each one's `trigger` names.
    BuffMarks marks;
    int suddenDeathRate = 0; ///< Percent added to the damage taken.

    [[nodiscard]] double hp() const { return status[Stat::Hp]; }
    [[nodiscard]] double hpShare() const { return status.maxHp > 0 ? hp() / status.maxHp : 0; }
    [[nodiscard]] std::vector<StateEntry>& entries(State state) { return states[static_cast<int>(state)]; }
    [[nodiscard]] const std::vector<StateEntry>& entries(State state) const { return states[static_cast<int>(state)]; }
    [[nodiscard]] bool has(State state) const { return !entries(state).empty(); }
    [[nodiscard]] double rateSum(State state) const;
    /// Whether any skill is fully charged.
    [[nodiscard]] bool skillActive() const;
    /// Copies of the definitions stored for that moment, ready to be applied.
    [[nodiscard]] BuffList triggered(Trigger moment) const;
    void dropTriggers(Trigger moment);
    /// Changes to the other row, trading speed and hate.
    void positionChange();
};
using Units = std::vector<Unit*>;

struct UnitPlace {
    Side side = Side::Player;
    int index = 0;
    bool inArena = false;
};

/// Builds a unit from its record in a start reply. Characters take their kinds from `charaMaster`.
[[nodiscard]] Unit newBattleUnit(const Record& data, UnitPlace place, const Record& charaMaster = {});

/// An amount of HP as the rules count it: rounded down, and finite whatever the data.
[[nodiscard]] double wholeAmount(double amount);

/// Visits the first 100 entries of a list and removes those for which the visitor answers true.
template <class Entry, class Visitor>
void walkAndRemove(std::vector<Entry>& list, Visitor shouldRemove) {
    constexpr int mostSteps = 100;
    auto entry = list.begin();
    for (int step = 0; step < mostSteps && entry != list.end(); ++step)
        entry = shouldRemove(*entry) ? list.erase(entry) : entry + 1;
}

} // namespace torva::battle
