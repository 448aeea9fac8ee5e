/*
 * Resolves a character number through two master lookups in turn; a lookup counts only when it
 * gives a map, so the result is a map in every case.
 */
#include "old/common/data/chara_data.hpp"

#include "core/earlier_masters.hpp"
#include "core/game_state.hpp"

namespace torva::old {

Record getCharaData(const Record& no) {
    if (const Record hero = getHEROMASTER(no); hero.isMap()) return hero;
    if (const Record role = _getMaster("roles", no); role.isMap()) return role;
    return Record::map({{"name", ""}});
}

} // namespace torva::old
