#pragma once

#include "base/record.hpp"
#include "scenes/battle/rules/codes.hpp"

/// Skills, buff definitions and stage events as the rules read them from the server's records.
namespace torva::battle {

enum class Area { BothRows = 1, FrontRow, BackRow };
enum class Select { InOrder = 1, ByHate, LowestHpShare, HighestStat, LowestStat, WithAbnormal, OfClass };

/// Whom something reaches among a list of candidates. An area or a mode outside the enums reaches nobody.
struct Targeting {
    Area area = Area::BothRows;
    int count = 1; ///< Negative for all.
    Select select = Select::InOrder;
    int selectSub = -1; ///< The mode's stat, state or class.
};

struct Rate {
    double value = 0;
    bool isFraction = false;

    /// The fixed amount, or that fraction of the base rounded down.
    [[nodiscard]] double of(double base) const;
};

struct BuffDefinition {
    BuffType type{};
    int code = 0; ///< Which stat, element, state, instant effect or cancel.
    Rate rate;
    double levelRate = 0;
    int rateStatus = 0; ///< The caster's base stat that scales the rate.
    int turn = 0;       ///< 0 or less never runs out.
    double percent = 0;
    BuffTarget target = BuffTarget::OtherSide;
    Targeting targeting;
    Trigger trigger = Trigger::None;
    int triggerVal = 0;
    double condition = 0; ///< A count, an HP share or a code, by state.
    int conditionVal1 = 0;
    double conditionVal2 = 0;
    int conditionVal3 = 0;
    bool locked = false;
    std::string icon;
    std::string triggerIcon;
    std::string info;
    /// The rate before status scaling, for descriptions. Only a definition that is already effective has it.
    std::optional<Rate> shownRate;

    /// A copy with the level bonus added and the rate scaled. Neither happens to the same definition twice.
    [[nodiscard]] BuffDefinition effective(int level, const Status& casterBase) const;
};
using BuffList = std::vector<BuffDefinition>;

enum class SkillAction { Damage, Heal, Nothing };
enum class DamageMode { Formula = 1, Fixed, ShareOfOwnHp, ShareOfTargetHp };

struct Skill {
    Record record; ///< As it came, for the icon and the detail window.
    std::string name;
    int level = 1;
    int chargeTime = 0;
    int chargeCount = 0; ///< -1 from its use until the charge of that action.
    SkillAction action = SkillAction::Damage;
    bool aimsAtOwnSide = false;
    bool followsFocus = false;
    Targeting targeting;
    BuffList buffs;
    bool buffsAfterHits = false;
    DamageMode mode = DamageMode::Formula;
    double rate = 1;
    double levelRate = 0;
    int rateStatus = 0;
    double hit = 0;
    double critical = 0;
    double defenceFactor = 1;
    std::vector<int> elements;
    std::vector<int> hitFrames;
    std::string attackEffect;
    std::string hitEffect;

    [[nodiscard]] bool ready() const { return chargeCount >= chargeTime; }
};

enum class PassiveSource { Own, Booster, Equipment, Item, Material };

struct PassiveSkill {
    PassiveSource source = PassiveSource::Own;
    Record record;
    int level = 1;
    BuffList buffs;
};

/// What a stage does by itself at the start of a turn.
struct StageEvent {
    enum class Kind { Buffs = 1, FixedDamage, PercentDamage, Attack };
    enum class Victims { Players = 1, Enemies, All };

    Record record; ///< Holds `serif`, `image` and `image_pos` for the announcement.
    std::optional<int> turn;
    bool afterTurnStart = false;
    Kind kind = Kind::Buffs;
    BuffList buffs;
    double amount = 0;
    bool magical = false;
    Victims victims = Victims::Players;
    Targeting targeting;

    [[nodiscard]] bool firesAt(int turnNo) const { return turn && (*turn < 0 || *turn == turnNo); }
};

[[nodiscard]] std::vector<int> parseCodes(const Record& list);
[[nodiscard]] BuffList parseBuffs(const Record& list);
[[nodiscard]] Skill parseSkill(const Record& record);
[[nodiscard]] StageEvent parseStageEvent(const Record& record);

} // namespace torva::battle
