#include "tests/playthrough/errands.hpp"

namespace torva::playthrough {

std::vector<Errand> homeErrands() {
    return {};
}

} // namespace torva::playthrough
