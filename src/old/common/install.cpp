#include "old/common/install.hpp"

#include "old/common/bench.hpp"
#include "old/common/frame.hpp"

namespace torva::old {

void install() {
    installFrame();
    bench::install();
}

} // namespace torva::old
