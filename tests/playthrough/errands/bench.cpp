#include "tests/playthrough/errands.hpp"

namespace torva::playthrough {

std::vector<Errand> benchErrands() {
    return {};
}

} // namespace torva::playthrough
