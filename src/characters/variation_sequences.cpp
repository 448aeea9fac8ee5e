#include "characters/characters.hpp"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace torva::characters {
namespace {

using Sequence = std::pair<char32_t, char32_t>;

/// A base and its selector, as the build reads them from Unicode's data.
constexpr Sequence listed[] = {
#include "variation_sequences.inc"
};

const std::vector<Sequence>& sorted() {
    static const std::vector<Sequence> sequences = [] {
        std::vector<Sequence> sequences(std::begin(listed), std::end(listed));
        std::ranges::sort(sequences);
        return sequences;
    }();
    return sequences;
}

} // namespace

bool hasVariationSequence(char32_t base, char32_t selector) {
    return std::ranges::binary_search(sorted(), Sequence{base, selector});
}

} // namespace torva::characters
