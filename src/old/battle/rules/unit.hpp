#pragma once

#include "old/battle/rules/masters.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace torva::old::battle {

enum class Side { Player, Enemy };
enum class Motion { Idle, Attack, Skill, Die };

[[nodiscard]] std::string_view motionName(Motion motion);

struct Status {
    double hp = 0;
    std::optional<double> maxHP;
    double atk = 0, anti_tank = 0, guidance = 0;
    double def = 0, anti_missile = 0;
    double acc = 0, dodge = 0;
    double crit = 0, crit_dam = 0;
    double cd = 1;
    double max_enemy_hp = 0;

    /// The stat of a buff's stat code 1 to 9, else null.
    [[nodiscard]] double* stat(int code);
    [[nodiscard]] double max() const { return maxHP.value_or(hp); }
};

[[nodiscard]] std::string_view statName(int code);

class Unit;

/// One skill of a unit with its cool-down count, or a skill made from a number for a follow-up.
struct SkillEntry {
    int resid = 0;
    SkillMaster MASTER; ///< `pre_cd` and `cd` in ticks.
    double cd_cnt = 0;
    int playCount = 0;
    std::map<int, Unit*> hitedTargets; ///< By slot.
    std::vector<std::size_t> startedTriggers;

    /// "attack", "skill" or "passive": a skill does not count while the motion of its name plays.
    [[nodiscard]] std::string_view skillTypeName() const;
    [[nodiscard]] double bound() const { return playCount == 0 ? MASTER.pre_cd : MASTER.cd; }
};
using SkillRef = std::shared_ptr<SkillEntry>;

struct EffectRun;

struct BuffEntry {
    BuffMaster master;
    std::map<std::string, double> statusChangeData;
    std::shared_ptr<EffectRun> eff;
    std::string typeName;
};

/// The record a unit is made from: a partner of the player's, or a monster of the round.
struct UnitRecord {
    int no = 0;
    int pid = 0;
    double size = 1;
    int attributeNo = 0;
    std::optional<Status> status;
    std::vector<int> skill_list;  ///< Players: the unit's skill numbers.
    std::optional<double> teamHp; ///< Event boss fights: what earlier fights left of the unit.
};

struct Clip {
    int frames = 1;
    int current = 1;
};

class Unit {
public:
    Side unitType = Side::Player;
    int index = 0; ///< Slot 1 to 6.
    int no = 0;
    int pid = 0;
    double size = 1;
    std::string modelName;
    std::string serialNo;
    int attributeNo = 0;
    /// Players: what they say in the cut-in of their active skill; empty for nothing.
    std::string skillSerifu;
    double animInterval = 10; ///< Milliseconds of own-clock time between two animation steps.
    UnitMaster Master;
    Status status;
    Status baseStatus;
    double attackDamageTotal = 0;
    bool flagPlayActiveSkill = false;
    bool charaDelete = false; ///< Retired by a continue.
    bool removed = false;     ///< Its death has ended and it has left its slot.

    std::vector<SkillRef> skillList;
    SkillRef activeSkill;
    SkillRef pendingAction;
    bool pendingDie = false;
    Motion currentMotion = Motion::Idle;
    std::map<Motion, Clip> motionClips;

    std::map<int, BuffEntry> buff;
    std::map<int, BuffEntry> debuff;
    std::map<int, std::vector<std::string>> nowBuffIconDatas;
    int nowBuffIconDataLen = 0;

    [[nodiscard]] bool isPlayer() const { return unitType == Side::Player; }
    /// The first buff of that kind name in `buff`, then in `debuff`.
    [[nodiscard]] const BuffEntry* CheckBuff(std::string_view typeName) const;
    /// The progress of the active skill's cool-down, 0 to 1 in hundredths.
    [[nodiscard]] double GetActiveSkillCD() const;
    [[nodiscard]] int GetCurrentFrame() const;
    /// Where each buff icon stands in the unit's own coordinates, in the order of `nowBuffIconDatas`.
    [[nodiscard]] std::vector<std::pair<double, double>> BuffIconCentering() const;
};

/// What the simulator writes of a unit that is tapped: its slot and numbers, its stats, and what each buff on it
/// changes, as a share of the stat it started with.
[[nodiscard]] std::string statusDump(const Unit& unit);

/// The three voice digits: a variant above 1000 shares the voices of its base unit.
[[nodiscard]] std::string serialNoOf(Side side, int no);

} // namespace torva::old::battle
