/*
 * Keeps what sets the battle kinds apart in one constant table, which rulesOf reads by kind, while
 * kindOf picks that kind from the scene's flags and the tutorial state.
 */
#include "old/battle/rules/kinds.hpp"

#include <array>

namespace torva::old::battle {
namespace {

using K = BattleKind;

// clang-format off
constexpr std::array<KindRules, 9> table{{
    // kind           name           round flag result leave  boss   bossEn time   cont   ends   act    union  power  teamHp
    {K::Normal,     "normal round", 4300, 1, 4302, 0,    false, false, false, false, true,  true,  false, false, false},
    {K::NormalBoss, "normal boss",  4300, 2, 4302, 0,    true,  true,  true,  true,  true,  true,  false, false, false},
    {K::DailyBoss,  "daily boss",   4300, 3, 4302, 0,    true,  false, true,  true,  true,  true,  false, false, false},
    {K::UnionBoss,  "union boss",   4306, 0, 4308, 4308, true,  true,  true,  false, true,  true,  true,  false, false},
    {K::EventBoss,  "event boss",   4310, 0, 4312, 4902, true,  true,  false, false, true,  true,  false, true,  true},
    {K::Tutorial,   "tutorial",     4350, 0, 0,    0,    false, false, false, false, true,  true,  false, false, false},
    {K::Tutorial1,  "tutorial 1",   4350, 0, 0,    0,    false, false, false, false, false, false, false, false, false},
    {K::Tutorial2,  "tutorial 2",   4350, 0, 0,    0,    false, false, false, false, false, true,  false, false, false},
    {K::Tutorial3,  "tutorial 3",   4350, 0, 0,    0,    false, false, false, false, false, true,  false, false, false},
}};
// clang-format on

} // namespace

// The enum's value is the row index, so the rows must keep the enum's order: DailyBoss is 2 and
// reads the third row. The reference points into static storage and never dangles.
const KindRules& rulesOf(BattleKind kind) {
    return table[static_cast<std::size_t>(kind)];
}

BattleKind kindOf(bool flagBoss, bool flagUnionBoss, bool flagDailyBoss, bool flagEventBoss,
                  std::optional<int> tutorialState) {
    // A running tutorial outranks every flag: state 12 with flagBoss set gives Tutorial2, while
    // state 100 or none falls through to the flags.
    if (tutorialState && *tutorialState < tutorialRoundsCount) {
        switch (*tutorialState) {
        case tutorialBattle1: return K::Tutorial1;
        case tutorialBattle2: return K::Tutorial2;
        case tutorialBattle3: return K::Tutorial3;
        // State 5, say, lands here; this kind's fights end by themselves, unlike those of the
        // three numbered ones.
        default: return K::Tutorial;
        }
    }
    // With several flags set the first test wins, so flagBoss decides only when the other three
    // are false.
    if (flagUnionBoss) return K::UnionBoss;
    if (flagDailyBoss) return K::DailyBoss;
    if (flagEventBoss) return K::EventBoss;
    return flagBoss ? K::NormalBoss : K::Normal;
}

} // namespace torva::old::battle
