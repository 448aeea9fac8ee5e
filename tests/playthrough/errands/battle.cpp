#include "tests/playthrough/errands.hpp"

namespace torva::playthrough {

std::vector<Errand> battleErrands() {
    return {};
}

} // namespace torva::playthrough
