#pragma once

#include "base/record.hpp"

namespace torva::guild {

/// One entry of `guild_buff`, read against the table of costs.
class Buff {
public:
    enum class Raise { Possible, LacksPoints, AtMaximum };

    Buff(Record record, const Record& costs);

    [[nodiscard]] Record no() const { return record_["no"]; }
    /// The effect now, and after the next level; the latter is empty at the maximum.
    [[nodiscard]] std::string effect() const { return effectAt(level_); }
    [[nodiscard]] std::string nextEffect() const { return next_.empty() ? "" : effectAt(level_ + 1); }
    [[nodiscard]] std::string levelText() const;
    [[nodiscard]] std::string costText() const { return next_["cost"].text("--"); }
    [[nodiscard]] Raise raiseWith(double points) const;

private:
    [[nodiscard]] std::string effectAt(double level) const;

    Record record_;
    double level_;
    Record next_;
};

} // namespace torva::guild
