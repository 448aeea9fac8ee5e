#include "base/numbers.hpp"

#include <fmt/format.h>

namespace torva {

std::string formatNumber(double value) {
    return fmt::format("{:.14g}", value);
}

} // namespace torva
