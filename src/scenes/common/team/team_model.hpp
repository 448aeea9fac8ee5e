#pragma once

#include "base/record.hpp"
#include "protocol/team.hpp"

#include <string>
#include <vector>

namespace torva {

/// What a team is formed for; the numbers are those of the requests.
using TeamType = protocol::team::TeamType;

/// Teams that never fight: they have no rows to choose, and their picker is a panel in the caller's own screen.
[[nodiscard]] constexpr bool isErrandTeam(TeamType type) {
    return type == TeamType::Search || type == TeamType::Dispatch;
}

/// How the requests address a team. Battles take its `TeamModel::number` instead.
struct TeamAddress {
    TeamType type = TeamType::Quest;
    int index = 1;
};

inline constexpr int frontRow = 1;
inline constexpr int backRow = 2;

/// One team as the server sent it, with the changes that the player has made since. Slots are counted from 1.
class TeamModel {
public:
    /// What the position string says of a slot without a member.
    enum class EmptySlots { Front, AsStored };

    TeamModel() = default;
    TeamModel(TeamAddress address, Record reply) : address_(address), reply_(std::move(reply)) {}

    [[nodiscard]] TeamAddress address() const { return address_; }
    [[nodiscard]] const Record& reply() const { return reply_; }
    [[nodiscard]] int number() const { return reply_["team_no"].integer(address_.index); }
    /// How many teams of this type the player has.
    [[nodiscard]] int teamCount() const;
    [[nodiscard]] double totalPower() const { return reply_["total_fp"].number(); }
    /// The protagonist's look.
    [[nodiscard]] Record gender() const { return reply_["team_info"]["gender"]; }

    /// The slot records themselves; that of an empty slot is empty.
    [[nodiscard]] Record slots() const { return reply_["team"]; }
    [[nodiscard]] int slotCount() const { return slots().size(); }
    [[nodiscard]] Record member(int slot) const { return slots()[slot]; }
    [[nodiscard]] bool isFilled(int slot) const { return !member(slot).empty(); }
    /// 0 for a team without members.
    [[nodiscard]] int firstFilledSlot() const;
    [[nodiscard]] std::vector<int> memberNumbers() const;
    /// Those of the characters that stand in no slot.
    [[nodiscard]] std::vector<Record> outsiders(const Record& charas) const;

    /// Only the members of a guild-versus-guild team ever rest.
    [[nodiscard]] bool isResting(int slot) const;
    [[nodiscard]] std::vector<int> restingMembers() const;
    /// The crystals that it takes to send the resting members out.
    [[nodiscard]] int wakingCost() const;
    void wakeMembers();
    /// By character number: those out on dispatch, and those that rest.
    [[nodiscard]] Record dispatchedCharas() const { return reply_["hide_list"]; }
    [[nodiscard]] Record restingCharas() const { return reply_["rest_chara"]; }

    [[nodiscard]] std::vector<int> positions(EmptySlots emptySlots) const;
    /// Of the members alone.
    void setPositions(const std::vector<int>& positions);
    void switchRow(int slot);

    [[nodiscard]] bool usesSkillsByItself(int slot) const;
    void switchSkillAuto(int slot);
    [[nodiscard]] std::vector<int> skillAutoFlags() const;

    /// In percent: how much more often fairies appear to an exploring team.
    [[nodiscard]] double fairyBonus() const;

private:
    TeamAddress address_;
    Record reply_;
};

} // namespace torva
