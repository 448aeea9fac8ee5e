#pragma once

#include "base/record.hpp"

#include <string>

/// The unit that the enhancement screen grows, shared by its remodel boards and its limit breaks.
namespace torva::old::growth {

struct EnhancedUnit {
    /// The record the screen was opened with, and what its replies have filed into it since.
    Record chara;

    /// The unit list's own record of the unit once it holds one, which replies filed elsewhere keep up to date;
    /// otherwise `chara`.
    [[nodiscard]] Record current() const;
};

/// The unit's base role, whose boards and rank its variants share; the unit's own role when it is a base.
[[nodiscard]] Record baseRoleOf(const Record& unit);

/// A value as the enhancement pages print it: rounded, without a fraction.
[[nodiscard]] std::string whole(double value);

} // namespace torva::old::growth
