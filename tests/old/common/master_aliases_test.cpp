/*
 * Checks that shareEarlierMasters gives the earlier tables a second name under which the live
 * windows' lookup finds them, without touching a live table that is already loaded or making one
 * up where no earlier table exists.
 */
#include "core/game_state.hpp"
#include "old/common/data/master_aliases.hpp"
#include "tests/support/game.hpp"

namespace torva::old {
namespace {

TEST(MasterAliases, LetTheLiveWindowsReadTheEarlierTablesAndLeaveLoadedOnesAlone) {
    Game game;
    Record& masters = DB_MASTER_DATA();
    masters = Record::map();
    masters.set("items", Record::map({{"10013", Record::map({{"no", 10013}, {"name", "寵愛キャンディ"}})}}));
    masters.set("roles", Record::map({{"7", Record::map({{"no", 7}})}}));
    masters.set("skills", Record::map({{"3", Record::map({{"no", 3}, {"name", "装甲強化"}})}}));
    const Record liveRoles = Record::map({{"1", Record::map({{"no", 1}})}});
    masters.set("role_master", liveRoles);

    shareEarlierMasters();
    EXPECT_EQ(_getMaster("item_master", 10013)["name"].text(), "寵愛キャンディ");
    EXPECT_EQ(_getMaster("skill_master", 3)["name"].text(), "装甲強化") << "the unit window's skill slots";
    EXPECT_TRUE(masters["role_master"].sharesObjectWith(liveRoles)) << "a loaded live table stays";
    EXPECT_TRUE(masters["equip_master"].absent()) << "no earlier table, no alias";

    // Added under the earlier name after sharing, the row must show under the other name too,
    // which a copied table would not give.
    masters["items"].set("10014", Record::map({{"no", 10014}}));
    EXPECT_TRUE(_getMaster("item_master", 10014).isMap()) << "the two names share one table";
}

} // namespace
} // namespace torva::old
