#pragma once

#include "base/record.hpp"

namespace torva::town {

/// The farm as the server last told it. Its production stands still until the next state arrives.
struct Farm {
    static constexpr int plots = 21;
    static constexpr int batteryCells = 4;

    /// From a reply's `functions`, and a master table of the farm's levels.
    [[nodiscard]] static Farm from(const Record& functions, const Record& table);
    /// Empties it, and takes the times of the harvest's reply.
    void harvested(const Record& reply);

    /// The production within the capacity: what a harvest asks for.
    [[nodiscard]] int totalProdFarm() const;
    [[nodiscard]] bool full() const { return production >= total; }
    /// The farm scene's rule; the hub leaves it to the server.
    [[nodiscard]] bool harvestable() const;
    [[nodiscard]] int crops() const;
    [[nodiscard]] int batteryBars() const;

    double gen = 0; ///< An hour's production.
    int total = 0;
    double elapsed = 0;
    int production = 0;
    bool running = false;
};

} // namespace torva::town
