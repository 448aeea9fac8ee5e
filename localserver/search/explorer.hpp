#pragma once

#include "localserver/handler.hpp"

namespace torva::server::search {

/// What a step has led to, by the number that the client knows it by.
enum class Lead { None, Item, Fairy, Boss };

/// A player's exploration during one request: the points, the fever, the analyses, and the event under way. The figures
/// are those of "content/search/server/rules.json".
class Explorer {
public:
    /// Lets a fever that has run out end. The points that have come back by time wait for `recoverPoints`, so that
    /// the clocks that the client is told leave their recovery due.
    explicit Explorer(Player& player);

    [[nodiscard]] const Record& rules() const { return rules_; }
    [[nodiscard]] bool mayEnter(int areaNo) const;

    [[nodiscard]] int points() const { return state_["points"].integer(); }
    [[nodiscard]] bool isRested() const { return points() >= rules_["points"].integer(); }
    /// Credits the points that have come back since the last credit; full points refill.
    void recoverPoints();
    /// The points as `recoverPoints` would leave them, credited or not.
    [[nodiscard]] int pointsWithRecovery() const;
    [[nodiscard]] Refused spendPoint();
    void refill();

    [[nodiscard]] bool inFever() const { return state_["fever"].isSet(); }
    [[nodiscard]] int feverGauge() const { return state_["gauge"].integer(); }
    /// What a fever multiplies analyses and boss drops by; 1 outside one.
    [[nodiscard]] int feverFactor() const { return inFever() ? rules_["fever_factor"].integer() : 1; }
    void endFever() { state_.erase("fever"); }

    /// A new step gives up whatever the last one led to.
    void follow(Lead lead, int areaNo);
    /// Absent unless the event under way is of that kind: its `area` and, of a boss, the `hits` it has taken.
    [[nodiscard]] Record event(Lead lead) const;
    /// Ends the event under way and gives its area's row; absent when it is another kind or in another area.
    [[nodiscard]] Record conclude(Lead lead, int areaNo);

    /// The analyses done, by booster number.
    [[nodiscard]] Record analyses() { return state_.child("analyses"); }

    /// The points and both clocks.
    [[nodiscard]] Record status() const;
    /// Charges the gauge for a deed, which may begin a fever, and gives the fields of every event's reply.
    [[nodiscard]] Record credit(std::string_view deed);

private:
    struct Recovery {
        Timestamp points;
        Timestamp searchTime;
    };
    [[nodiscard]] Recovery recovery() const;

    Player& player_;
    Timestamp now_;
    Record rules_;
    Record state_;
};

} // namespace torva::server::search
