#include "tests/playthrough/errands.hpp"

namespace torva::playthrough {

std::vector<Errand> commerceErrands() {
    return {};
}

} // namespace torva::playthrough
