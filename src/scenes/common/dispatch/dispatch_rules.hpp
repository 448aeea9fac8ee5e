#pragma once

#include "base/dispatch_conditions.hpp"
#include "base/record.hpp"

/// Dispatch missions and their bonus, as the town's office and the dispatch scenes all have them.
namespace torva {

/// One entry of a reply's `common_delegation_info`.
struct DispatchMission {
    [[nodiscard]] bool startable() const { return record["state"].is(1); }
    [[nodiscard]] bool dispatched() const { return record["state"].is(2); }
    [[nodiscard]] bool finished() const { return dispatched() && secondsLeft() <= 0; }
    /// Until the team returns, or else until the offer is renewed.
    [[nodiscard]] double secondsLeft() const { return record["last_time"].number(); }
    [[nodiscard]] Record data() const { return record["data"]; }

    Record record;
};

class DispatchMissions {
public:
    explicit DispatchMissions(Record entries = {}) : entries_(std::move(entries)) {}

    /// As they are listed. A mission's place here, counted from 1, is its index.
    [[nodiscard]] std::vector<DispatchMission> inOrder() const;
    [[nodiscard]] DispatchMission at(int index) const { return {entries_[index]}; }
    [[nodiscard]] bool teamIsOut(int teamNo) const;

private:
    Record entries_;
};

inline constexpr DispatchTraits charaDispatchTraits{"class_type", "atk_type", "rank"};
inline constexpr DispatchTraits partnerDispatchTraits{"type", "force_type", "quality"};

struct DispatchBonus {
    struct Condition {
        std::string text;
        bool met = false;
    };
    std::vector<Condition> conditions;
    double rate = 0; ///< Per cent.
};

/// Tests the mission's conditions, rows of `table`, on the members' master rows. Absent rows of either are left out.
[[nodiscard]] DispatchBonus conditionCheck(const DispatchMission& mission, const Record& table,
                                           std::vector<Record> members, const DispatchTraits& traits);

/// Of a team by slot, in which -1 is an empty one.
[[nodiscard]] bool hasDispatchMembers(const std::vector<int>& slots);

} // namespace torva
