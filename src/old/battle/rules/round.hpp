#pragma once

#include "base/record.hpp"
#include "core/request.hpp"
#include "old/battle/rules/kinds.hpp"

#include <array>
#include <optional>
#include <string>

/// How an earlier battle is entered, what its round reply gives, how its stars are earned and where it leads: the
/// scene's bookkeeping, free of the display.
namespace torva::old::battle {

inline constexpr int itemStamina = 10003; ///< The fuel of boss fights.
inline constexpr int itemCoin = 10001;

/// The scene's post keys. A flag counts only when it holds the value true.
struct Entry {
    bool flagBoss = false;
    bool flagUnionBoss = false;
    bool flagDailyBoss = false;
    bool flagEventBoss = false;
    int roundNo = 0;
    int teamId = 0; ///< 0 or less: team 1.
    bool preloadLoding = true;
    bool debugMode = false;
    std::optional<int> debugMonsterNo;
};

[[nodiscard]] Entry readEntry(const Record& post);
[[nodiscard]] BattleKind kindOf(const Entry& entry, std::optional<int> tutorialState);
/// The post that opens the scene for such an entry again.
[[nodiscard]] Record postOf(const Entry& entry);

/// Star states: 0 not earned, 1 earned before, 2 earned in this fight.
using Stars = std::array<int, 3>;
[[nodiscard]] std::optional<Stars> readStars(const Record& value);
[[nodiscard]] std::string starText(const Stars& stars);

/// What a round reply gives the scene.
struct RoundStart {
    Record round;    ///< `nowRoundMASTER`.
    Record monsters; ///< The enemy list of the kind, by slot.
    std::optional<Stars> clearStar;
    int taskId = 0;
    std::optional<double> timeLimit;
    bool dailyRematch = true;
    std::optional<int> fuelNo;
    double fuel = 0;
    int nextTeamId = -1;
    std::optional<int> powerCount;
    double powerCountRate = 1;
    std::optional<double> continueCost;
    double noDamageTime = 300;
    std::string continueText;
    bool continueAllowed = false;
};

/// The round request of the kind: "reqcode@4300&resid@...".
[[nodiscard]] Request roundRequest(BattleKind kind, const Entry& entry, int teamId, int currentRound,
                                   int tutorialState);
/// The reply read in the kind's order of fields. None for a refusal: a `code` other than 0, an error record, or no
/// round record.
[[nodiscard]] std::optional<RoundStart> readRoundReply(BattleKind kind, const Entry& entry, const Record& reply);

/// The three missions of a boss round, checked as the fight is won. A mission of type 3 reads
/// "<value>人以上倒れずにクリア" and is earned when at least that many units are standing at the end, however large the
/// squad was.
enum class StarCheck { StageClear, Second, DiePlayerUnit };
struct StarFacts {
    std::optional<double> timeLimitMax;
    std::optional<double> timeLimit;
    double spentSeconds = 0;
    int standing = 0; ///< The player's units still in the fight as it is won.
};
void checkClearStar(std::optional<Stars>& stars, bool flagBoss, const Record& round, StarCheck kind,
                    const StarFacts& facts);

/// The result report; none in the tutorial, which reports nothing.
struct ResultFacts {
    int roundNo = 0;
    int teamId = 1;
    bool won = false;
    double allDemage = 0;
    std::array<double, 6> slotHp{}; ///< The players' hp by slot, 0 for an empty or fallen one.
    int nextTeamId = -1;
    std::optional<Stars> stars;
};
[[nodiscard]] std::optional<Request> resultRequest(BattleKind kind, const ResultFacts& facts);
/// Only a reply with `code` 0 and no error counts as reported; anything else files nothing and leads nowhere but out.
[[nodiscard]] bool resultAccepted(const Record& reply);

/// Where the result's leave step goes.
struct Destination {
    std::string scene; ///< Empty: stay (a tutorial state that scripts its own end).
    Record post;
    std::string effect = "fade";
    bool reBattle = false;
    int saveTutorial = 0; ///< Above 0: the tutorial state to save first.
};
enum class LeaveWith { Nothing, Home, BossRematch };
struct LeaveFacts {
    bool won = false;
    int roundNo = 0;
    int nextTeamId = -1;
    int tutorialState = 1000;
};
[[nodiscard]] Destination leaveTo(BattleKind kind, LeaveWith with, const LeaveFacts& facts);

/// Whether a won normal boss fight repeats itself: the switch is on and the fuel record holds the cost. A missing
/// fuel record is not enough fuel, as at the boss start.
[[nodiscard]] bool autoRepeatDue(bool switchOn, std::optional<double> fuel, double cost);
/// Whether the fuel suffices for a boss start.
[[nodiscard]] bool enoughFuel(std::optional<double> fuel, double cost);

/// The "MM:SS" of the time-limit plate.
[[nodiscard]] std::string limitText(double seconds);

} // namespace torva::old::battle
