#pragma once

#include "scenes/common/team/sortie_controls.hpp"

namespace torva {

/// The root of a team picker. It stays empty until its team has arrived.
class TeamPicker : public Chainable<TeamPicker, Group> {
public:
    using Chainable::Chainable;

    /// What a picker keeps attached to its root.
    struct Shown {
        Record team;
        int selectNo = 0;
    };

    /// The slot records of the shown team, with the rows as they are shown; an empty slot is an empty record.
    [[nodiscard]] Record team() const { return shown().team; }
    /// The shown team's number; 0 before the first load.
    [[nodiscard]] int selectNo() const { return shown().selectNo; }

    void publish(const TeamModel& model) const { attach<Shown>(Shown{model.slots(), model.number()}); }

private:
    [[nodiscard]] Shown shown() const { return attached<Shown>() ? *attached<Shown>() : Shown(); }
};

/// Opens the window in which the player chooses and changes a team before a battle, on `now_front`. For exploration
/// and dispatch it is a panel in the left two fifths of the caller's screen, and the caller removes it.
///
///     teamSetUp(TeamType::Arena, {.button = SortieButton{.pushFunc = [this](int teamNo) { fight(teamNo); }}});
TeamPicker teamSetUp(TeamType type, TeamPickerOptions options = {});

} // namespace torva
