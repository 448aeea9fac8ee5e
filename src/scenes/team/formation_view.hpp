#pragma once

#include "scenes/common/team/team_editor.hpp"
#include "scenes/common/team/team_row.hpp"
#include "scenes/team/scene_state.hpp"
#include "scenes/team/team_guide.hpp"

namespace torva::team {

/// The page on which one team is arranged: its rows at the left, the selected member's sheet at the right.
class FormationView {
public:
    FormationView(Owner visit, SceneState& scene, Action onBack);

    /// Loads the team and builds the page anew. On failure, what was on the screen stays.
    void show(TeamAddress address, OnReply onFailed = {});

private:
    [[nodiscard]] const TeamModel& team() const { return editor_.team(); }

    void build();
    void addTabs();
    void switchTeam(int index);
    void openTypeWindow();

    void drawSlots();
    void addTotalPower();
    void addRow(int slot);
    void select(int slot);
    void chooseMember(int slot);

    void selectWearer();
    [[nodiscard]] FormationTargets guideTargets() const;
    [[nodiscard]] Node vacantRow() const;
    [[nodiscard]] int fittableSlot(int teamSlot) const;

    Owner visit_;
    SceneState& scene_;
    Action onBack_;
    TeamEditor editor_;
    Layout layout_;
    Group slotGroup_;
    Group statusGroup_;
    std::vector<TeamRow> rows_;
    std::vector<Node> tabs_;
    int selectedSlot_ = 0; ///< Outlasts every rebuild.
};

} // namespace torva::team
