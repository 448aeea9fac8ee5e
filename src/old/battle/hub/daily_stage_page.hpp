#pragma once

#include "old/battle/hub/rules/stage_hub_rules.hpp"
#include "platform/display.hpp"

namespace torva::old::battle {

class StageHubScene;

/// The daily stages of the day, their difficulties by the player's level, and what each can drop.
class DailyStagePage {
public:
    explicit DailyStagePage(StageHubScene& hub) : hub_(hub) {}
    void build();

private:
    void buildList();
    void addEntry(Group rows, const DailyEntry& entry, double y);
    void openDifficulties(const DailyEntry& entry);
    void addDifficulty(Group rows, const DailyEntry& entry, const Record& row, double y);
    void openDrops(const Record& row);

    StageHubScene& hub_;
};

} // namespace torva::old::battle
