/*
 * Checks the friend list row: the key made for its avatar, the values it writes back into the
 * caller's record, and how its weapon lines and outline react to calls. The fixture prepares the
 * local database and settles first, because building a row looks up the weapon there.
 */
#include "core/layers.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/invitations/friend_row.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

TEST(FriendRowRules, MakesTheAvatarKeyFromTheHeroAndItsOverlay) {
    EXPECT_EQ(friendAvatarKey(Record::map({{"no", 5}, {"equip3no", 120}})), "5-120");
    EXPECT_EQ(friendAvatarKey(Record::map({{"no", 5}})), "5");
    // An avatar that the record already carries wins over one built from no.
    EXPECT_EQ(friendAvatarKey(Record::map({{"avatar", "7-1"}, {"no", 5}})), "7-1");
    EXPECT_EQ(friendAvatarKey(Record::map()), "");
}

class FriendRowTest : public EarlierGame {
protected:
    FriendRowTest() {
        prepareLocalDatabase(layers().front_ui, [] {});
        game.settle();
    }
};

TEST_F(FriendRowTest, ShowsAnotherPlayersWeaponLinesInTurnAndTogglesItsOutline) {
    // One above the player's own number makes this somebody else's row. No power is given, so the
    // 0 read back below was filled in by the row.
    Record player = Record::map({{"no", 101}, {"mid", aid() + 1}, {"lv", 33}, {"equip1id", 11}, {"follow", 1}});
    const FriendRow row = makeFriendListItem(layers().front_ui, player).at(160, 200);
    EXPECT_EQ(player["power"], 0) << "written back into the caller's record";
    EXPECT_EQ(player["avatar"], "101");
    EXPECT_EQ(player["weapon"]["no"], 1002) << "read from the local equipment table";
    EXPECT_TRUE(game.shows("Lv:33"));
    EXPECT_TRUE(game.shows("風切りの刀+2"));
    // Three lines take turns; the fourth entry repeats the first to prove that the turn wraps
    // round.
    const std::vector<std::string> lines{"weaponName", "weaponAttack", "weaponSkill", "weaponName"};
    for (const std::string& line : lines) {
        EXPECT_TRUE(row.find(line).visible()) << line;
        row.changeWeaponStatus();
    }
    // The result tells whether an outline stood before the call: the first call draws it and
    // returns false, the second removes it and returns true.
    EXPECT_FALSE(row.setSelectLine());
    EXPECT_TRUE(row.find("selectLine").alive());
    EXPECT_TRUE(row.setSelectLine());
    EXPECT_FALSE(row.find("selectLine").alive());

    row.remove();
    const FriendRow own =
        makeFriendListItem(layers().front_ui, Record::map({{"no", 102}, {"mid", aid()}, {"lv", 9}})).at(160, 300);
    EXPECT_FALSE(game.shows("Lv:9")) << "the player's own row";
    EXPECT_TRUE(game.shows("装備していません"));
    // With no weapon there is nothing to take turns, and the call must still leave a row that can
    // be measured.
    own.changeWeaponStatus();
    EXPECT_GT(own.getWidth(), 0);
    EXPECT_DOUBLE_EQ(own.getHeight(), 70);
}

} // namespace
} // namespace torva::old
