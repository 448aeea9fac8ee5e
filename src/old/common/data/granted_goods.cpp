/*
 * Merges a reply's grants into the user's data.
 */
#include "old/common/data/granted_goods.hpp"

#include "core/game_state.hpp"

namespace torva::old {

void fileGrantedGoods(const Record& reply) {
    for (const Record& record : reply["getItemas"].valuesByKey())
        SetUserData(record);
    // The gain is added: exp 120 with `getExp` 30 becomes 150. Zero, negative or non-numeric
    // values change nothing.
    if (const auto gained = reply["getExp"].asNumber(); gained && *gained > 0)
        USER_DATA().set("exp", USER_DATA()["exp"].number() + *gained);
    if (const auto level = reply["level"].asNumber(); level && *level > 0) USER_DATA().set("level", *level);
}

} // namespace torva::old
