/*
 * Expands one seed into four state words and takes every draw from them through `bits`, so a
 * result depends on the number of draws before it.
 */
#include "base/random.hpp"

#include <bit>

namespace torva {

// The generator is xoshiro256**, seeded through SplitMix64 so that neighbouring seeds give unrelated sequences.
Random::Random(std::uint64_t seed) {
    for (std::uint64_t& word : state_) {
        // The four inputs differ and the mixing is one to one, so at most one word becomes zero. A
        // state of nothing but zeros would yield zeros for ever.
        word = seed += 0x9E3779B97F4A7C15;
        word = (word ^ word >> 30) * 0xBF58476D1CE4E5B9;
        word = (word ^ word >> 27) * 0x94D049BB133111EB;
        word ^= word >> 31;
    }
}

std::uint64_t Random::bits() {
    auto& [a, b, c, d] = state_;
    const std::uint64_t result = std::rotl(b * 5, 7) * 9;
    const std::uint64_t shifted = b << 17;
    c ^= a;
    d ^= b;
    b ^= c;
    a ^= d;
    c ^= shifted;
    d = std::rotl(d, 45);
    return result;
}

double Random::fraction() {
    // Keeps the upper 53 bits, which a double holds exactly; the largest result is 1 - 2^-53.
    return static_cast<double>(bits() >> 11) * 0x1p-53;
}

int Random::between(int low, int high) {
    // Returns without a draw, so the sequence stays where it was.
    if (high <= low) return low;
    // Counted in 64 bits, since the full range of a 32-bit int has 2^32 choices.
    const auto choices = static_cast<std::size_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(index(choices)));
}

std::size_t Random::index(std::size_t size) {
    return size == 0 ? 0 : bits() % size;
}

} // namespace torva
