#pragma once

#include "base/record.hpp"
#include "toolkit/image.hpp"
#include "toolkit/text.hpp"

namespace torva {

/// A member's art in a slanted window of 80 by 44 units, with a badge of its class and power.
class TeamPortrait : public Chainable<TeamPortrait, Group> {
public:
    using Chainable::Chainable;

    /// The label "休憩中", hidden at first.
    [[nodiscard]] Node restFrame() const { return find("restFrame"); }
    /// The ground behind the art.
    [[nodiscard]] Node frame() const { return find("frame"); }
};

/// `gender` is the team's, and chooses a protagonist's look. Without a member the group stays empty.
TeamPortrait makeTeamChara(Group parent, const Record& member, const Record& gender, bool darkened = false);

} // namespace torva
