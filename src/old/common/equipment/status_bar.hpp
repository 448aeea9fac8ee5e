#pragma once

#include "platform/display.hpp"

#include <optional>
#include <string>

/// The earlier equipment screens' four-segment rating of one status value.
namespace torva::old {

struct StatusRating {
    std::string key;
    double value = 0;
    /// Written by `newStatusRect`: value / scale x 4, rounded up.
    int filled = 0;
};

/// The segments a value fills: its share of 100 under "defLUC", of 40 under any other key, in quarters rounded up.
[[nodiscard]] int filledSegments(std::string_view key, double value);

/// The bar, its origin at its left end at mid-height; a value above the scale lays a pulsing yellow veil over it.
Group newStatusRect(Group parent, StatusRating& status, double width = 100, std::optional<double> height = {});

} // namespace torva::old
