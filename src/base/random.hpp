#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace torva {

/// A source of chance that gives the same sequence from the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed);

    [[nodiscard]] std::uint64_t bits();
    /// From 0 up to, not including, 1.
    [[nodiscard]] double fraction();
    /// A whole number with both ends included; `low` when the range is empty.
    [[nodiscard]] int between(int low, int high);
    /// An index into a collection of that size; 0 for an empty one.
    [[nodiscard]] std::size_t index(std::size_t size);

    template <class T>
    void shuffle(std::vector<T>& values) {
        for (std::size_t left = values.size(); left > 1; --left)
            std::swap(values[left - 1], values[index(left)]);
    }

private:
    std::array<std::uint64_t, 4> state_;
};

} // namespace torva
