#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

/// The numbers by which battle data names things. The values are the server's.
namespace torva::battle {

enum class Side { Player, Enemy };
enum class Row { Front, Back };

enum class Stat { Hp = 1, Atk, Def, MagicDef, Dodge, Hit, Speed, Critical, Hate, AntiDef };

enum class BuffType { Status = 1, ElementResist, AbnormalResist, Abnormal, Special, Instant, Cancel, OnHit };
enum class Instant { QuickHeal = 1, Revive, Death, ChargeCount };
enum class Cancel { Buffs = 1, Debuffs, Abnormals };
enum class BuffTarget { OwnSide = 1, OtherSide, Caster, TargetList };

enum class Trigger {
    None,
    // Conditions on the number of standing units.
    CharaNumUp,
    CharaNumDown,
    EnemyNumUp,
    EnemyNumDown,
    AllNumUp,
    AllNumDown,
    // Moments for which a definition is stored.
    Delay,
    Death,
    ActiveSkill,
    NormalAttack,
};

enum class State {
    // Abnormal states, in the order of their codes.
    Poison,
    Blood,
    Blind,
    Slow,
    Confusion,
    Paralysis,
    Stone,
    Silent,
    Charm,
    // Special states, in the order of their codes.
    Illusion,
    Counter,
    Heal,
    Hunter,
    DodgeBuff,
    AbnormalPower,
    Guts,
    SkillBuff,
    DoubleAction,
    SkillPower,
    Barrier,
    HpLimiter,
    HealValue,
    DamageValue,
    AbnormalBarrier,
    ClassPower,
    // On-hit states.
    HitStatus,
    HitAbnormal,
    HitCount,
    HitAll,
};

inline constexpr auto statKeys = std::to_array<std::string_view>(
    {"hp", "atk", "def", "magic_def", "dodge", "hit", "speed", "critical", "hate", "anti_def"});
inline constexpr auto elementKeys =
    std::to_array<std::string_view>({"fire", "water", "wind", "earth", "shine", "dark"});
inline constexpr auto abnormalKeys = std::to_array<std::string_view>(
    {"poison", "blood", "blind", "slow", "confusion", "paralysis", "stone", "silent", "charm"});

inline constexpr std::size_t stateCount = static_cast<std::size_t>(State::HitAll) + 1;

/// One number for each code from 1 to `Count`. A code outside them reads as 0.
template <std::size_t Count>
struct ByCode {
    std::array<double, Count> values{};

    [[nodiscard]] static constexpr bool has(int code) { return code >= 1 && code <= static_cast<int>(Count); }
    [[nodiscard]] double of(int code) const { return has(code) ? values[code - 1] : 0; }
    void add(int code, double amount) {
        if (has(code)) values[code - 1] += amount;
    }
};
using ElementResist = ByCode<elementKeys.size()>;
using AbnormalResist = ByCode<abnormalKeys.size()>;

struct Status : ByCode<statKeys.size()> {
    double maxHp = 0;

    [[nodiscard]] double& operator[](Stat stat) { return values[static_cast<int>(stat) - 1]; }
    [[nodiscard]] double operator[](Stat stat) const { return values[static_cast<int>(stat) - 1]; }
    /// What a rate is scaled by: the stat of that code, where HP means the maximum.
    [[nodiscard]] double scale(int code) const { return Stat{code} == Stat::Hp ? maxHp : of(code); }
};

/// The state that a definition of that type places, if its code names one.
[[nodiscard]] constexpr std::optional<State> stateOf(BuffType type, int code) {
    constexpr std::array onHit{State::HitStatus,   State::HitStatus, State::HitStatus, State::HitAbnormal,
                               State::HitAbnormal, State::HitCount,  State::HitAll};
    const auto within = [code](State first, State last) -> std::optional<State> {
        if (code > static_cast<int>(last) - static_cast<int>(first) + 1) return std::nullopt;
        return State{static_cast<int>(first) + code - 1};
    };
    if (code < 1) return std::nullopt;
    if (type == BuffType::Abnormal) return within(State::Poison, State::Charm);
    if (type == BuffType::Special) return within(State::Illusion, State::ClassPower);
    if (type == BuffType::OnHit && code <= static_cast<int>(onHit.size())) return onHit[code - 1];
    return std::nullopt;
}

} // namespace torva::battle
