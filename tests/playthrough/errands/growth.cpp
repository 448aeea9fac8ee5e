#include "tests/playthrough/errands.hpp"

namespace torva::playthrough {

std::vector<Errand> growthErrands() {
    return {};
}

} // namespace torva::playthrough
