#pragma once

#include "base/record.hpp"

namespace torva::old {

/// Files what a reply says that the server granted: the records of the stacks it changed (`getItemas`), the
/// experience it raised by `getExp`, which it reports only as that gain, and the level the account reached (`level`)
/// when it names one. Balances come from the status load (`setTopValue`).
void fileGrantedGoods(const Record& reply);

} // namespace torva::old
