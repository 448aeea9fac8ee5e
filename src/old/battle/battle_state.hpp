#pragma once

#include "old/battle/rules/fight.hpp"
#include "old/battle/rules/round.hpp"

#include "base/random.hpp"
#include "platform/display.hpp"

#include <functional>
#include <memory>

/// What the earlier battle scene's parts share: the entry, the round, the fight and the groups they draw in.
namespace torva::old::battle {

class FieldView;

inline constexpr int masterSpeedMAX = 3; ///< The highest battle speed.

/// The scene's phases.
enum class ScenePhase {
    Entered = 0,
    Waiting = 1,
    Preloaded = 2,
    RoundFiled = 10,
    Fighting = 20,
    Hold = 70,
    Over = 30,
    Continue = 40,
    Switching = 99
};

struct BattleState {
    BattleState();
    ~BattleState();
    BattleState(const BattleState&) = delete;
    BattleState& operator=(const BattleState&) = delete;

    Entry entry;
    BattleKind kind = BattleKind::Normal;
    int tutorialState = 1000;
    Record team; ///< `battleTeam`.
    RoundStart start;
    EffectLevel effectLevel = EffectLevel::High;
    ScenePhase phase = ScenePhase::Entered;
    bool pauseFlag = false;
    bool reBattle = false;
    /// A guided fight's round with room in the squad: it leads to the squad before the boss.
    bool leadToSquad = false;
    bool autoMode = true;
    int masterSpeed = 1;
    double spentSeconds = 0;
    double battleStartedTime = 0;

    Group gameGroup, bgGroup, mainGroup, frontGroup, resultGroup, tapBanGroup;
    Masters masters;
    Random random{0};
    std::unique_ptr<FieldView> field;
    std::unique_ptr<Fight> fight;

    [[nodiscard]] const KindRules& rules() const { return rulesOf(kind); }
    [[nodiscard]] bool boss() const { return entry.flagBoss; }
    /// A guided fight: the tutorial's, before the state from which its rounds count.
    [[nodiscard]] bool tutorial() const { return tutorialState < tutorialRoundsCount; }
    [[nodiscard]] int teamId() const { return team["team_id"].integer(1); }
    [[nodiscard]] int roundNo() const { return start.round["no"].integer(); }
    [[nodiscard]] double cost() const { return start.round["cost_value"].number(); }
    /// The fuel record of the player's items; none when the items hold no such record.
    [[nodiscard]] std::optional<double> fuel() const;
    /// Switches to the scene named, setting the phase to 99 so that nothing else moves meanwhile.
    void leaveTo(const std::string& scene, const Record& post = {}, std::string_view effect = {});
};

/// The team records of the player's partners, made from their records, by slot.
[[nodiscard]] std::array<std::optional<UnitRecord>, 6> teamUnits(const Record& team);
/// The team of the fight: team `team_id` when above 0, else team 1.
[[nodiscard]] Record chooseTeam(int teamId);

} // namespace torva::old::battle
