#include "old/common/equipment/equipment_composition.hpp"

#include <gtest/gtest.h>

namespace torva::old {
namespace {

TEST(CompositionRules, CostsCapsAndPicks) {
    EXPECT_EQ(compositionCost(900, 2, 2), 600);
    EXPECT_EQ(compositionCost(1000, 2, 1), 333);
    EXPECT_EQ(strengthenCap(1), 9);
    EXPECT_EQ(strengthenCap(2), 21);
    EXPECT_EQ(strengthenCap(5), 30);
    EXPECT_TRUE(canCompose(2, 4));
    EXPECT_FALSE(canCompose(3, 4));
    EXPECT_FALSE(pickStands(1, 1, 5)); // strengthening level 1: every pick is undone
    EXPECT_TRUE(pickStands(3, 2, 2));
    EXPECT_FALSE(pickStands(3, 3, 2)); // mixlevel 2 with progress 1 needs 2: the third pick is undone
    EXPECT_EQ(composeMaterials({"7", "7", "7", "9"}), "7,7,7,9");
}

TEST(CompositionRules, AStackWhoseCopiesWereAllFedIsUsedUp) {
    Record equips = Record::parse(R"({
        "1": {"eid": 1, "status": [{"type": "atk", "val": 10}]},
        "7": {"eid": 7, "equip_num": 3},
        "8": {"eid": 8, "equip_num": 4},
        "9": {"eid": 9}
    })");
    const Record reply = Record::parse(R"({"code": 0, "status": [{"type": "atk", "val": 14}]})");
    fileComposition(equips, equips["1"], {{"7", 0}, {"8", 2}, {"9", 0}}, reply);
    EXPECT_EQ(equips["1"]["status"][1]["val"].integer(), 14);
    EXPECT_TRUE(equips["7"]["hidden"].is(2)); // all three copies were fed: none is left to list
    EXPECT_EQ(equips["8"]["equip_num"].integer(), 2);
    EXPECT_FALSE(equips["8"]["hidden"].present());
    EXPECT_TRUE(equips["9"]["hidden"].is(2));
}

} // namespace
} // namespace torva::old
