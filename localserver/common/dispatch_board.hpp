#pragma once

#include "localserver/handler.hpp"

namespace torva::server {

/// A player's dispatch slots, counted from 1. Each offers its missions in turn, and holds one while a team is out.
class DispatchBoard {
public:
    /// The name is that of the board's data file, and of its share of the player's state. A data path, such as
    /// "old/commerce/dispatch.json", names another file.
    DispatchBoard(Player& player, std::string_view name, std::string_view data = {});

    /// The reply that lists the slots.
    [[nodiscard]] Record listing() const;
    [[nodiscard]] bool has(int index) const { return rules_["slots"][index].present(); }
    [[nodiscard]] bool anyReturned() const;
    /// The definition of the mission that is under way, or else on offer.
    [[nodiscard]] Record mission(int index) const;
    /// Who is out from that slot, by place; an empty place is not above 0.
    [[nodiscard]] std::vector<int> team(int index) const;
    /// Who is out from any other slot.
    [[nodiscard]] std::vector<int> awayElsewhere(int index) const;

    /// Refuses an empty team, and one of which a member or the number is out already. The members' master rows are
    /// those that the mission's conditions test: the rate that the client claims counts only as far as they earn it.
    [[nodiscard]] Refused start(int index, const std::vector<int>& team, int teamNo, int percent,
                                const std::vector<Record>& memberRows);
    [[nodiscard]] Refused cancel(int index);
    /// Grants the rewards, each bonus one by the team's rate, into `granted`, and frees the slot.
    [[nodiscard]] Refused collect(int index, Record& granted);

private:
    [[nodiscard]] Timestamp now() const { return player_.call().now(); }
    [[nodiscard]] Timestamp renewalPeriod() const { return rules_["renewal_hours"].integer(1) * secondsPerHour; }
    [[nodiscard]] int offer(int index) const;
    [[nodiscard]] Record slotRecord(int index) const;
    [[nodiscard]] double earnedRate(int index, const std::vector<Record>& memberRows) const;

    Player& player_;
    Record rules_;
    Record trips_;
    Record collected_; ///< How often each slot has been, which moves its offer on.
};

} // namespace torva::server
