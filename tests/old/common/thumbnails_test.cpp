/*
 * Checks what the item, hero and avatar thumbnails draw from the master tables, the player's own
 * rows and the caller's options. SetUp fills both kinds of table through the same functions that
 * take server replies, and each test then builds thumbnails under the game's root. Some assertions
 * read the returned handle, others ask the game for the images and texts now on screen; the latter
 * see every thumbnail still standing, so the root is emptied before a check that something is
 * absent.
 */
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/thumbnails.hpp"
#include "tests/support/game.hpp"

namespace torva::old {
namespace {

/// Item and hero masters as the server's first filling brings them, and a few stacks and heroes.
class Thumbnails : public testing::Test {
protected:
    // The game member is constructed before SetUp runs, so the tables are filled in a running
    // game. A fill that fails ends the set-up there instead of letting later checks fail for want
    // of data.
    void SetUp() override {
        earlier().AID = 1;
        Record items = Record::list();
        items.push(Record::map(
            {{"no", 1001}, {"name", "鉄の剣"}, {"type", 1}, {"grade", 3}, {"attribute", 2}, {"attackType", "m"}}));
        items.push(Record::map({{"no", 1101}, {"name", "鋼の鎧"}, {"type", 101}, {"grade", 7}, {"attackType", "p"}}));
        items.push(Record::map(
            {{"no", 2401}, {"name", "鉄鉱石"}, {"type", 1500}, {"grade", 1}, {"attribute", 3}, {"attackType", "m"}}));
        const Record heroes = Record::list({Record::map({{"no", 101}, {"name", "アルト"}, {"atb", 1}})});
        ASSERT_TRUE(fillMasterTables(Record::map(
            {{"result", "OK"}, {"tables", Record::map({{"itemMasters", items}, {"heroMasters", heroes}})}})));
        // Player rows come under running keys, not under their item or hero number; the number is
        // the row's own no field.
        ASSERT_TRUE(
            fillPlayerTable("items", Record::map({{"result", "OK"}, {"1", Record::map({{"no", 2401}, {"qty", 12}})}})));
        ASSERT_TRUE(fillPlayerTable(
            "heroes", Record::map({{"result", "OK"}, {"1", Record::map({{"no", 101}, {"lv", 23}, {"rank", 3}})}})));
    }

    Game game;
};

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST_F(Thumbnails, MarksAnItemByItsMasterAndTheCallersOptions) {
    // Grade 3 gives three stars and evo 2 turns the first two red, so index 1 is red and index 2
    // plain. The mix value shows as one less: 4 reads +3, and the armour's 1 below adds no suffix.
    const ItemThumb weapon = makeItemThum(game.root(), 1001, {.evo = 2, .hero = 101, .name = "剣", .mix = 4});
    weapon.group.at(100, 100);
    EXPECT_EQ(weapon.stars.size(), 3u);
    EXPECT_EQ(weapon.stars[1].path(), "image/ui/general/thum_redstar.png");
    EXPECT_EQ(weapon.stars[2].path(), "image/ui/general/thum_star.png");
    EXPECT_EQ(weapon.name.text(), "剣+3");
    EXPECT_THAT(game.images(), Contains("image/ui/general/magic.png"));
    EXPECT_THAT(game.images(), Contains("image/ui/general/attribute/2.png"));
    EXPECT_THAT(game.images(), Contains("image/document/chara_thum/101.png"));
    EXPECT_TRUE(game.shows("そうび"));

    // Seven stars share the width; an item above type 1000 has neither mark, whatever the caller asks.
    const ItemThumb armour = makeItemThum(game.root(), 1101, {.name = "鎧", .mix = 1});
    EXPECT_EQ(armour.stars.size(), 7u);
    // Seven stars are scaled to (43.5 + 2) / 7 = 6.5 units each.
    EXPECT_NEAR(armour.stars[0].width() * armour.stars[0].xScale(), (43.5 + 2) / 7, 0.01);
    EXPECT_EQ(armour.name.text(), "鎧");
    // The sword's attribute and magic marks would still be among the images and spoil the two
    // negative checks on the ore.
    game.root().removeChildren();
    game.step();
    const ItemThumb ore = makeItemThum(game.root(), 2401, {.type = 3}, true);
    ore.group.at(200, 200);
    EXPECT_THAT(game.images(), Not(Contains(HasSubstr("attribute"))));
    EXPECT_THAT(game.images(), Not(Contains("image/ui/general/magic.png")));
    EXPECT_TRUE(game.shows("x"));
    // The stack of 12 is written as an x and digit pictures; this one is the 2.
    EXPECT_THAT(game.images(), Contains("image/font/lv_2.png"));

    // A second effect replaces the first instead of piling up, and a reset empties the effects
    // group but leaves it in place to be found again.
    ore.changeEffect();
    ore.changeEffect();
    EXPECT_EQ(asGroup(ore.group.find("effects")).childCount(), 1);
    ore.resetEffect();
    EXPECT_EQ(asGroup(ore.group.find("effects")).childCount(), 0);
    ore.setSelectLine("1");
    EXPECT_TRUE(game.shows("1"));
    ore.resetSelectLine();
    // The handle may outlive its group: flash() reports whether there was still something to
    // flash, so a caller can stop once it gives false.
    EXPECT_TRUE(ore.flash());
    ore.group.remove();
    EXPECT_FALSE(ore.flash());
}

TEST_F(Thumbnails, ShowsAnUnknownOrMissingItemWithThePlaceholders) {
    // A number without a master and a missing number end in different pictures, nothum.png and
    // none.png. The unknown item still gets a frame, that of rank 1, but no stars.
    const ItemThumb unknown = makeItemThum(game.root(), 4242, {}, true);
    EXPECT_EQ(unknown.thum.path(), "image/ui/general/nothum.png");
    EXPECT_TRUE(unknown.stars.empty());
    EXPECT_EQ(unknown.frame.path(), "image/ui/frame/item/rank_1.png");
    EXPECT_EQ(makeItemThum(game.root(), Record()).thum.path(), "image/document/item/none.png");
}

TEST_F(Thumbnails, DrawsAHeroFromItsRowAndAnAvatarWithItsPlates) {
    // The text holds the hero's number and then the avatar's: 305 decides the picture, while level
    // and attribute still come from hero 101. Level 23 is drawn digit by digit, hence lv2.png.
    const HeroThumb owned = makeHeroThum(game.root(), "101-305");
    owned.group.at(200, 200);
    EXPECT_THAT(game.images(), Contains("image/document/equipment/avatar/305.png"));
    EXPECT_THAT(game.images(), Contains("image/font/lv2.png"));
    EXPECT_THAT(game.images(), Contains("image/ui/general/attribute/1.png"));
    EXPECT_FALSE(owned.frame.alive()); // the heroes table carries no colour
    game.root().removeChildren();
    game.step();

    // Hero 102 has neither a master nor a row, so the frame falls back to rank 1 and no star is
    // drawn.
    const HeroThumb stranger = makeHeroThum(game.root(), 102, {}, true);
    stranger.group.at(200, 200);
    EXPECT_EQ(stranger.frame.path(), "image/ui/frame/hero/rank_1.png");
    EXPECT_THAT(game.images(), Not(Contains("image/ui/general/thum_star.png")));
    // The description stands only while the finger is down; it is looked for again one frame after
    // the release.
    game.touch(TouchPhase::Began, {200, 200});
    EXPECT_TRUE(game.shows("説明表示する"));
    game.touch(TouchPhase::Ended, {200, 200});
    game.step();
    EXPECT_FALSE(game.shows("説明表示する"));
    game.root().removeChildren();
    game.step();

    // Avatar 0 is drawn with the picture of 10031. The VIP icon and the level plate come from the
    // options passed here, not from the account.
    makeAvatar(game.root(), "0", 60, false, {.vip = 1, .lv = 30}).at(200, 200);
    EXPECT_THAT(game.images(), Contains("image/document/avatar/avatar_10031.png"));
    EXPECT_THAT(game.images(), Contains("image/ui/mystatus/icon_vip.png"));
    EXPECT_THAT(game.images(), Contains("image/ui/general/lv_frame.png"));
    EXPECT_TRUE(game.shows("30"));
}

} // namespace
} // namespace torva::old
