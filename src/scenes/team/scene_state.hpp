#pragma once

#include "base/record.hpp"
#include "toolkit/layout.hpp"

namespace torva::team {

/// What the back button would leave.
enum class BackState { Main, Setting, Show, Enhance, PlayerSkill };

/// What the views of one visit to the team scene share.
struct SceneState {
    Group mainGroup;
    Group bgGroup;
    /// The reply with the level tables and their items, and the highest rank.
    Record unitData;
    BackState backState = BackState::Main;
    /// Closes the select menu that the enhancement panel opened last.
    Action closeSelectMenu;

    [[nodiscard]] int rankMax() const { return unitData["rank_max"].integer(5); }
    /// Replaces what both groups hold by that layout, over drifting particles.
    Layout showLayout(std::string_view name, const LayoutOptions& options) const;
};

} // namespace torva::team
