#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

#include <functional>
#include <optional>
#include <string>

/// The earlier detail panel of one campaign quest or ordeal entry before a battle: its cost, stars, rules, name,
/// description or co-op room, the enemies and drops with their tooltips, the event points, the skip controls and the
/// start, which checks the stamina and the equipment capacity before it switches to the party formation.
namespace torva::old {

enum class DetailMode { Campaign, Ordeal };

struct CampaignDetailOptions {
    DetailMode db = DetailMode::Campaign;
    bool simple = false;
    bool background = true;
    bool skip = true;
    std::optional<std::string> roomNo;
    bool isHost = false;
    std::function<void()> backFunc;
    std::function<void()> endFunc;
};

/// The skip count: between 1 and the smaller of 10 and the tickets held.
[[nodiscard]] int clampSkipCount(int count, int tickets);
/// The share sheet's message for a co-op room.
[[nodiscard]] std::string roomShareMessage(const Record& quest, std::string_view roomNo);
/// Bosses first, then the others, each in the enemy object's order; none without the key "1".
[[nodiscard]] std::vector<Record> orderedEnemies(const Record& enemy);

/// Opens the stamina recovery window after a start that lacks stamina; the recovery window sets it.
[[nodiscard]] std::function<void(Owner scene)>& detailStaminaRecovery();

struct CampaignDetailWindow {
    Group root;
    /// The start, for callers that start without the button: the checks, then the party formation. It does nothing
    /// once the window has gone, or in ordeal mode.
    std::function<void()> startFunc;
};

/// The window, in the scene's slot (a new one empties the old). With `notLoad` true the entry is the quest data;
/// otherwise the server prepares it, and a refusal shows its message and builds no panel.
CampaignDetailWindow makeCampainDetailWindow(Owner scene, Group parent, const Record& entry,
                                             CampaignDetailOptions options = {}, std::function<void()> onBuilt = {});

} // namespace torva::old
