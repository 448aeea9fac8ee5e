#pragma once

#include <optional>
#include <string_view>

/// What differs from one kind of earlier battle to another, in one table.
namespace torva::old::battle {

enum class BattleKind {
    Normal,
    NormalBoss,
    DailyBoss,
    UnionBoss,
    EventBoss,
    Tutorial,
    Tutorial1,
    Tutorial2,
    Tutorial3
};

inline constexpr int tutorialBattle1 = 3;
inline constexpr int tutorialBattle2 = 12;
inline constexpr int tutorialBattle3 = 17;
/// From the home's last guide on, the tutorial waits for a commander's level that only counted rounds can bring: a
/// fight there is the round it names, reported and rewarded, not a guided one.
inline constexpr int tutorialRoundsCount = 100;

struct KindRules {
    BattleKind kind;
    std::string_view name;
    int roundCode;          ///< The request that starts the round.
    int roundFlag;          ///< Its `flag`; 0 for none.
    int resultCode;         ///< The result report; 0 for none.
    int leaveCode;          ///< Leaving the fight early; 0 when it needs no request.
    bool boss;              ///< Counts as a boss battle: the saved speed and auto mode, the boss music.
    bool bossEnemies;       ///< The enemies are the reply's `bossDatas`, not its `monsterDatas`.
    bool timeLimit;         ///< Takes the round's `boss_timelimit` (absent or 0: none).
    bool continueOffered;   ///< A lost fight may go to the continue offer, when the reply allowed it.
    bool endsByItself;      ///< The guided tutorial fights never end on their own.
    bool playersAct;        ///< In the first guided fight the player's units stand still.
    bool strongTypesDouble; ///< A player unit's type factor of 1.5 becomes 3.
    bool powerBonus;        ///< The reply's power-count bonus applies.
    bool teamHp;            ///< Units carry the hit points they were left with by earlier fights.
};

[[nodiscard]] const KindRules& rulesOf(BattleKind kind);

/// The kind by the scene's post keys and the player's tutorial state, in the order of precedence; a state of
/// `tutorialRoundsCount` or more fights as one past the tutorial.
[[nodiscard]] BattleKind kindOf(bool flagBoss, bool flagUnionBoss, bool flagDailyBoss, bool flagEventBoss,
                                std::optional<int> tutorialState);

} // namespace torva::old::battle
