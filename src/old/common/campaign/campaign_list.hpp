#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The earlier list of quest entries: campaign quests, ordeal entries or any list a caller hands over, in a scrolling
/// column of plates with their state (open, to unlock, locked) and a countdown to the entry's end or opening.
namespace torva::old {

enum class CampaignSource { Given, OrdealMasters, MainCampaign };

struct CampaignListOptions {
    std::optional<double> x;   ///< Of the list's centre; the screen's by default.
    std::optional<double> top; ///< Above the foot by default.
    std::optional<double> height;
    Record listDatas;
    CampaignSource db = CampaignSource::Given;
    std::string title;
    std::function<void()> backFunc;
    Record autoPush;   ///< An entry `id`.
    Record autoPushNo; ///< An entry `no`, compared as numbers.
    /// Receives the veils of the entries that have a `hint`; none when dead.
    Group openCheckGroup;
};

struct CampaignSelection {
    int index = 0; ///< The row, from 1.
    Record selectData;
};

using OnCampaignSelect = std::function<void(const CampaignSelection&)>;

/// The rows: a list, a map keyed "1", "2" ..., or any other map in its order; 15 empty entries without data.
[[nodiscard]] std::vector<Record> campaignRows(const Record& data);
/// Writes the defaults into the entry itself, so the caller's data shows what the list shows.
void applyCampaignDefaults(Record& entry);
/// One second of an entry's countdown; true when its state changed and the row must be made again.
bool tickCampaignEntry(Record& entry);

/// The list, in the scene's slot (a new one empties the old); the caller places the root.
Group makeCampainListWindow(Owner scene, Group parent, CampaignListOptions options, OnCampaignSelect onSelect,
                            std::function<void()> onBuilt = {});

} // namespace torva::old
