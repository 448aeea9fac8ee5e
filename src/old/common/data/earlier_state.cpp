#include "old/common/data/earlier_state.hpp"

#include "platform/runtime.hpp"

namespace torva::old {

EarlierAccount& earlier() {
    return perRun<EarlierAccount>();
}

} // namespace torva::old
