#pragma once

#include "base/calendar.hpp"
#include "scenes/guild/rules/guild_state.hpp"

namespace torva::guild {

[[nodiscard]] bool raidRuns(const Record& guild);
/// The contribution points that opening a raid takes; nothing while it is free.
[[nodiscard]] std::optional<double> openingCost(const Record& guild);
[[nodiscard]] bool lacksOpeningCost(const Record& guild);
[[nodiscard]] std::string openingQuestion(const Record& guild, const Record& stage);

/// What a press on the raid's button leads to.
enum class RaidEntry { LacksCost, NoAttemptsLeft, Sortie, ChooseDifficulty, NotAnOfficer };
[[nodiscard]] RaidEntry raidEntry(const GuildState& state);

/// The time that the running raid has left. It keeps counting while other pages are shown.
class RaidClock {
public:
    /// A reply's time is taken only when none is being counted.
    void follow(const Record& guild, Timestamp now);
    /// Gives the time to show when it has changed; one that has run out is not shown.
    [[nodiscard]] std::optional<Timestamp> advance(Timestamp now);
    [[nodiscard]] std::optional<Timestamp> timeLimit() const { return timeLimit_; }

private:
    std::optional<Timestamp> timeLimit_;
    Timestamp oldTime_ = 0;
};

/// How one guild stands against the other in their raid.
struct GvgSide {
    double share = 0; ///< Of all the damage dealt.
    bool behind = false;

    [[nodiscard]] static GvgSide of(double damage, double otherDamage);
    [[nodiscard]] std::string_view verdict(bool resultPhase) const;
};

} // namespace torva::guild
