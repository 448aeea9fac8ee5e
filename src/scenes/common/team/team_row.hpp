#pragma once

#include "scenes/common/team/team_model.hpp"
#include "scenes/common/team/team_portrait.hpp"
#include "toolkit/layout.hpp"

namespace torva {

/// The colour of the figures that matter most on the team screens.
inline constexpr Color teamYellow = rgb(255, 226, 80);
/// And that of their captions.
inline constexpr Color teamMist = rgb(190, 205, 220);

/// One slot of a team: a plate on which the member's portrait stands in the front or the back row.
class TeamRow {
public:
    /// The wide row of the prefab "teamSetChara", with its change button and its HP plate.
    static TeamRow wide(Group parent, const TeamModel& team, int slot);
    /// The row of the prefab "battlePlayer", without its gauge.
    static TeamRow compact(Group parent, const TeamModel& team, int slot);

    [[nodiscard]] Group root() const { return parts_.rootGroup(); }
    [[nodiscard]] Node operator[](std::string_view part) const { return parts_[part]; }
    /// Holds the portrait and moves with it; hidden in an empty slot.
    [[nodiscard]] Group icon() const { return icon_; }
    [[nodiscard]] TeamPortrait portrait() const { return portrait_; }

    /// Slides the portrait to the row that the member's record names now.
    void showPosition() const;
    /// Takes the plate away, for a team that has no rows, and puts a plain ground in its place.
    Image replacePlate() const;
    /// Writes the member's maximum HP along the HP plate.
    void showMaxHp() const;
    /// How many guild-versus-guild battles the member has left, at the portrait's upper left.
    void showBattlesLeft(Color color = white, Color outline = outlineFull) const;

private:
    TeamRow(Group parent, std::string_view prefab, const TeamModel& team, int slot);

    [[nodiscard]] bool inBackRow() const { return member_["position"].is(backRow); }
    [[nodiscard]] double portraitX() const;
    void labelRow() const;

    Record member_;
    bool hasRows_;
    Layout parts_;
    Group icon_;
    TeamPortrait portrait_;
};

void showPositions(const std::vector<TeamRow>& rows);

/// The two images of the switch of a member's automatic skill use.
struct SkillAutoFaces {
    std::string on;
    std::string off;
};

/// Flips the slot's flag in the team, which must outlive the switch.
Image addSkillAutoSwitch(Group parent, TeamModel& team, int slot, SkillAutoFaces faces);
/// The active skills, then the passive ones.
[[nodiscard]] std::vector<Record> skillsOfMember(const Record& member);

} // namespace torva
