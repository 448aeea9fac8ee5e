#pragma once

#include "base/record.hpp"

#include <ostream>

namespace torva {

/// Lets a failed expectation on records show them as JSON.
inline void PrintTo(const Record& record, std::ostream* out) {
    *out << record.json();
}

} // namespace torva
