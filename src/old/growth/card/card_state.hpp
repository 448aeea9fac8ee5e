#pragma once

#include "base/record.hpp"
#include "toolkit/button.hpp"
#include "toolkit/text.hpp"

#include <functional>
#include <optional>

/// What the earlier unit scene and its detail, affection and profile views share for the scene's life.
namespace torva::old::growth {

struct CardState {
    Owner owner;
    /// The selected unit's record, as `partners` of `USER_DATA` holds it.
    Record selected;
    int candyNo = 10013;
    std::optional<int> voiceOpenLevel;
    std::string avatarScenario;
    std::string affectionScenario;
    std::string scenarioText;
    bool showAffection = false;
    /// "batch_data_<SERVER_NO>": the "new" badges by base unit number.
    Record badges = Record::map();
    bool breakdownOpen = false;
    int voiceChannel = 0;

    Group gameGroup, bgGroup, charaGroup, mainGroup, popUpGroup, nextNaviGroup;
    /// The portrait's image, which the profile view stops and starts.
    Node chara;
    Image profileBadge;
    Group bottomBar;

    /// Rebuilds the detail for the selected unit.
    Action charaInfoView;
    /// Rebuilds the unit grid, keeping the selection.
    Action rebuildGrid;
};

/// The badge file.
[[nodiscard]] Record loadBadges();
void saveBadges(const Record& badges);

/// The base unit number of a listed unit.
[[nodiscard]] int baseNoOfUnit(const Record& unit);

} // namespace torva::old::growth
