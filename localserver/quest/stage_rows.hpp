#pragma once

#include "localserver/handler.hpp"
#include "localserver/player/stages.hpp"

/// Rows of `battle_stage` as the quest pages list them. docs/quest.md has the fields that this feature adds.
namespace torva::server::quest {

/// Whether the stage that it `requires` has been cleared.
[[nodiscard]] bool isOpen(Player& player, const Record& stage);
[[nodiscard]] bool isCleared(Player& player, const Record& stage);
[[nodiscard]] Refusal closedStage();

/// Those of the kind whose field has that value.
[[nodiscard]] std::vector<Record> stagesWhere(const Call& call, BattleKind kind, std::string_view field, int value);
/// Absent when none of them stands there.
[[nodiscard]] Record stageAt(const std::vector<Record>& stages, int position, int difficulty = 1);

/// A map from position to difficulty to the list of the one stage.
[[nodiscard]] Record stageEntries(Player& player, const std::vector<Record>& stages);
/// A map from position to a daily or event row, which has its entry as `stage_master`.
[[nodiscard]] Record limitedRows(Player& player, const std::vector<Record>& stages);
/// [number, count] and, for a booster, its record.
[[nodiscard]] Record prizeRows(const Call& call, const Record& drops);

/// Tries that come back each day.
class Attempts {
public:
    Attempts(Player& player, std::string key, int perDay) : player_(player), key_(std::move(key)), perDay_(perDay) {}
    /// Those that the difficulties of a stage share; without end when its row has no `attempts`.
    [[nodiscard]] static Attempts at(Player& player, const Record& stage);

    [[nodiscard]] int left() const;
    [[nodiscard]] Refused spend(int count = 1) const;
    /// Takes the crystals once none is left, and answers with the new `times`.
    [[nodiscard]] Answer restore() const;

    static constexpr int restoreCost = 50;

private:
    Player& player_;
    std::string key_;
    int perDay_;
};

/// Refuses a stage that is not open, and counts the attempts.
[[nodiscard]] Refused enterStage(Player& player, const Record& stage, int times = 1);
/// By a level of the user record, such as "tower_open_level".
[[nodiscard]] Refused checkLevel(Player& player, std::string_view gate);

/// The page to which a battle returns selects the stage by its position.
void reportPosition(Player& player, const Sortie& sortie, Record& reply);

} // namespace torva::server::quest
