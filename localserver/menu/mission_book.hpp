#pragma once

#include "localserver/handler.hpp"

namespace torva::server {

enum class MissionPeriod { Lifetime, Day, Week };

inline constexpr MissionPeriod missionPeriods[] = {MissionPeriod::Lifetime, MissionPeriod::Day, MissionPeriod::Week};

/// A player's missions of one period. A mission is a master row that counts the announcements of its `event`, of one
/// `subject` when it names one, up to its `count`; one with an `after` shows once that mission has been received.
class MissionBook {
public:
    MissionBook(Player& player, MissionPeriod period);

    void note(const Event& event);

    /// The master rows that show, by number. They are the cached ones, for reading only.
    [[nodiscard]] std::vector<Record> missions() const;
    [[nodiscard]] std::int64_t progress(const Record& mission) const;
    [[nodiscard]] bool cleared(const Record& mission) const;
    [[nodiscard]] bool received(const Record& mission) const;

    /// The steps of the period's gauge, each reached by receiving `progress` missions.
    [[nodiscard]] std::vector<Record> bonusSteps() const;
    [[nodiscard]] bool bonusReceived(const Record& step) const;

    [[nodiscard]] bool hasSomethingToClaim() const;
    [[nodiscard]] Answer claim(int no);
    [[nodiscard]] Answer claimBonus(int no);

private:
    /// Read when asked for, not at each announcement that a book notes.
    [[nodiscard]] Record bonusTable() const;
    [[nodiscard]] bool shows(const Record& mission) const;
    [[nodiscard]] bool bonusReached(const Record& step) const;
    [[nodiscard]] Answer pay(const char* ledger, const Record& row);

    Player& player_;
    Record table_;
    MissionPeriod period_;
    Record state_;
};

} // namespace torva::server
