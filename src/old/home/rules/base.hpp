#pragma once

#include "base/calendar.hpp"
#include "base/record.hpp"

#include <string>

/// The base's two facilities, the coin mine and the energy plant, without the display.
namespace torva::old::home {

/// One step of production.
inline constexpr Timestamp productionStep = 360;
/// The steps an hour, which the hourly figures show.
inline constexpr int stepsPerHour = 3600 / productionStep;

enum class FacilityKind { Coin, Energy };

/// What a facility is called in the master tables, the status reply and its own fields.
struct FacilityNames {
    std::string table;    ///< "goldmines"
    std::string record;   ///< "gold_mine"
    std::string state;    ///< "goldmine_state"
    std::string title;    ///< "マイニングファームLv"
    int item = 0;         ///< What it yields: 10001 coin, 10003 energy.
    int collectCode = 0;  ///< 4050
    int levelUpCode = 0;  ///< 4052
    int completeCode = 0; ///< 4054
};
[[nodiscard]] const FacilityNames& facilityNames(FacilityKind kind);

/// What waits to be collected: a `gen` for each whole step since the last collection, none for a clock behind it.
[[nodiscard]] double pendingAmount(double gen, Timestamp lastGet, Timestamp now);
/// What is sent: the amount within 0 and the storage cap.
[[nodiscard]] double clampAmount(double amount, double total);
/// Whether the collect marker shows: a whole step has passed and the facility produces.
[[nodiscard]] bool collectable(Timestamp lastGet, Timestamp now, int state);
/// The yield of an hour.
[[nodiscard]] double hourlyYield(double gen);

/// What a facility shows below its marker, and what a press on it does.
enum class FacilityShows {
    Producing, ///< State 1, no countdown: the collect marker when due; a press opens the facility window.
    Counting,  ///< A level-up runs: the countdown; a press does nothing.
    Done,      ///< Another state and no countdown: "レベルアップ成功"; a press completes the level-up.
};
[[nodiscard]] FacilityShows facilityShows(int state, double countdown);

/// The seconds of a running level-up: from the status reply's times, or 0 when none runs.
[[nodiscard]] double countdownAtBuild(const Record& facility, Timestamp serverNow, double before);
/// The countdown once the device clock's second has moved from `before` to `now`: all the seconds that passed, and
/// never below 0. A countdown at 0 or below stays as it is.
[[nodiscard]] double countdownAfter(double left, Timestamp before, Timestamp now);

/// The master record of a level; absent when the table holds none.
[[nodiscard]] Record facilityRecord(const Record& table, int level);

/// The level-up's figures: what the next level adds, how long it takes and what it costs.
struct LevelUpOffer {
    bool highest = false; ///< No next record: nothing to offer.
    double addedTotal = 0;
    double addedHourly = 0;
    double seconds = 0;
    double cost = 0;
};
[[nodiscard]] LevelUpOffer levelUpOffer(const Record& current, const Record& next, const Record& held);

} // namespace torva::old::home
