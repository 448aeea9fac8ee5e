#pragma once

#include "base/record.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What the stage hub decides before it draws: the player's place among the rounds, the star chests, the daily stages
/// of the day, the event's pages and the event shop's goods. Nothing here shows or sends anything.
namespace torva::old::battle {

/// What the hub says where no event can be shown.
inline constexpr std::string_view noEventText = "現在イベントはありません";

/// A reply flag that the server sends as true, or as 1.
[[nodiscard]] bool truthy(const Record& flag);
/// A flag sent as false, or as 0; a missing one is not.
[[nodiscard]] bool flaggedOff(const Record& flag);

// Main stages.

/// The round that the battle fights and the newest round open to the player.
struct RoundProgress {
    double current = 10101;
    double newest = 10102;
};

/// From `round` of the user record; a missing or non-numeric value takes its default.
[[nodiscard]] RoundProgress readRoundProgress(const Record& round);

enum class RoundState { Cleared, Newest, Locked };
[[nodiscard]] RoundState roundState(double no, const RoundProgress& progress);

/// The chapters to show, in list order, up to the first one without rounds.
[[nodiscard]] std::vector<Record> shownChapters(const Record& chapters);
/// The page of the chapter that holds the round; 0 when none does.
[[nodiscard]] int pageOfRound(const std::vector<Record>& chapters, double round);

inline constexpr int chestCount = 3;
inline constexpr double starsPerChest = 10;

enum class ChestState { Claimed, Claimable, Closed };
/// Chest `n` (1 to 3): claimed by its flag, else claimable once the chapter holds `n` × 10 stars.
[[nodiscard]] ChestState chestState(const Record& chapter, int n);
/// The star count drawn on chest `n`: its `starnum<n>`, 10 when the chapter gives none.
[[nodiscard]] double chestStars(const Record& chapter, int n);
/// "<name> x<quantity>" for each [item, quantity] of the chest, a line each.
[[nodiscard]] std::string contentLines(const Record& items, const std::function<std::string(const Record&)>& nameOf);

// Daily stages.

/// "全曜日開放" for seven days or more, else the days' names joined by "/" and " 限定".
[[nodiscard]] std::string openDaysText(const Record& open);

struct DailyEntry {
    Record stage;
    bool openToday = false;
    /// Only for a stage of limited tries that the daily status counts.
    std::optional<double> triesLeft;
    bool enabled = false;
    /// The banner's name; empty for a stage without one.
    std::string banner;
};

/// Every stage with an `open` list, those open today first. A stage of limited tries that the status does not count
/// shows no count and is enabled by its weekday alone.
[[nodiscard]] std::vector<DailyEntry> dailyEntries(const Record& stages, const Record& status);
/// The difficulties of a stage, by `difficulty`, then `no`.
[[nodiscard]] std::vector<Record> difficultiesOf(const Record& difficulties, const Record& stageNo);
/// The picture of a stage's difficulties; empty for a stage without banner.
[[nodiscard]] std::string difficultyPicture(const DailyEntry& entry);

// Event stages.

/// Whether the event record describes an event that the pages can show: not flagged off, and with its settings,
/// the player's progress and the stage's missions.
[[nodiscard]] bool eventRunning(const Record& event);

/// The leader shown on the stage select page: unit 16 for any number below 1.
inline constexpr int defaultLeader = 16;
[[nodiscard]] int leaderPid(const Record& favorite);

enum class EventOffer { Gacha, Shop, None };
/// By `event_type` of the settings, or `type` of an offer: 1, absent or below a gacha, 2 a shop.
[[nodiscard]] EventOffer eventOffer(const Record& type);

enum class MissionState { Cleared, Current, Ahead };
[[nodiscard]] MissionState missionState(int n, const Record& stageNo);

/// Whether dot `dot` (1 to 3) after stage node `stage` is greyed.
[[nodiscard]] bool dotGreyed(int stage, int dot, const Record& progress);

// Event shop.

/// The goods listed under the event's number, by `order`, then `no`; empty when the shop lists none.
[[nodiscard]] std::vector<Record> shopGoods(const Record& eventShop, const Record& eventNo);
/// Why the goods cannot be bought now; none when they can.
[[nodiscard]] std::optional<std::string> unavailableReason(const Record& goods);
/// What the amount owned pays for, at most the purchases left.
[[nodiscard]] int mostPurchasable(double owned, const Record& goods);

} // namespace torva::old::battle
