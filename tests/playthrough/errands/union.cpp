#include "tests/playthrough/errands.hpp"

namespace torva::playthrough {

std::vector<Errand> unionErrands() {
    return {};
}

} // namespace torva::playthrough
