/*
 * Checks which picture, name and count an icon shows for a number, and that the earlier screens
 * and the live ones keep their own meaning of 10001. The first fixture writes small master tables
 * by hand, so the expected paths follow from rows seen here. The second loads the earlier items
 * table through the loader and adds a live row during the test. Icons and information windows are
 * removed between checks, since showsImage looks at the whole screen and would also find what an
 * earlier step left there.
 */
#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loaders.hpp"
#include "core/units.hpp"
#include "old/common/data/item_picture.hpp"
#include "old/common/icon.hpp"
#include "old/common/store/shop_icon.hpp"
#include "tests/old/common/earlier_game.hpp"
#include "tests/support/game.hpp"
#include "toolkit/item_info.hpp"

namespace torva::old {
namespace {

// Gives the tests one unit and one item, whose rows must be in place before an icon is made
// because the icon takes its name and picture from them.
class EarlierIcon : public testing::Test {
protected:
    void SetUp() override {
        DB_MASTER_DATA().set("roles",
                             Record::map({{"7", Record::map({{"no", 7}, {"name", "ティーガー"}, {"type", 1}})}}));
        // The icon number 10003 differs from the item number 10013 on purpose: a picture path
        // built from the item number would not pass.
        DB_MASTER_DATA().set("items", Record::map({{"10013", Record::map({{"no", 10013}, {"icon", 10003}})}}));
    }

    Game game;
};

TEST_F(EarlierIcon, TellsWhatANumberIs) {
    // 7 is a unit because the roles table has a row for it, while 8 has none and falls back to an
    // item. The two book checks lie at 30001 and 32999, and 10013 stays outside that range.
    EXPECT_EQ(iconSubjectOf(7), IconSubject::Unit);
    EXPECT_EQ(iconSubjectOf(30001), IconSubject::Book);
    EXPECT_EQ(iconSubjectOf(32999), IconSubject::Book);
    EXPECT_EQ(iconSubjectOf(10013), IconSubject::Item);
    EXPECT_EQ(iconSubjectOf(8), IconSubject::Item) << "a small number without a unit is an item";
}

TEST_F(EarlierIcon, StandsAtItsPlaceWithItsArtAndCount) {
    // The type in the unit's row, 1, is what is shown as the type mark checked below.
    const Icon unit = newIcon(game.root(), 7, {100, 80}, 0, {.level = 3, .showName = true, .showType = true});
    EXPECT_EQ(unit.position(), (Point{100, 80}));
    EXPECT_EQ(unit.img().path(), "image/document/icon/role_7.png");
    EXPECT_TRUE(game.shows("ティーガー"));
    EXPECT_TRUE(game.shows("重"));

    // The count is drawn from digit pictures, so 12 needs lv_1 and lv_2.
    const Icon item = newIcon(game.root(), 10013, {200, 80}, 12);
    EXPECT_EQ(item.img().path(), "image/document/icon/10003.png") << "an item's own icon number";
    EXPECT_TRUE(game.showsImage("image/font/lv_1.png"));
    EXPECT_TRUE(game.showsImage("image/font/lv_2.png"));

    // The digit 2 was on screen for the count 12, so its absence shows that the old digits are
    // taken away and not just left unrefreshed.
    item.setNumText(0);
    EXPECT_FALSE(game.showsImage("image/font/lv_2.png")) << "no count at 0";
    // The effect must cover the frame as well as the picture, or a greyed icon would keep a
    // coloured border.
    item.changeEffect();
    EXPECT_EQ(item.img().effect().kind, Effect::Kind::Grayscale);
    EXPECT_EQ(item.imgBG().effect().kind, Effect::Kind::Grayscale);
    item.resetEffect();
    EXPECT_EQ(item.img().effect().kind, Effect::Kind::None);

    // The count is 5 and the other value 9: the digit 9 must appear and the digit 5 must not.
    newIcon(game.root(), 10013, {}, 5, {.numOther = 9});
    EXPECT_TRUE(game.showsImage("image/font/lv_9.png")) << "a value in place of the count";
    EXPECT_FALSE(game.showsImage("image/font/lv_5.png"));

    // A text key has no row to look up here, so both pictures come from the paths given in the
    // options.
    const Icon pseudo = newIcon(game.root(), "unionExp", {}, 0,
                                {.imgPath = "image/ui/old/icon_bg.png", .imgBgPath = "image/ui/old/icon_frame_5.png"});
    EXPECT_EQ(pseudo.img().path(), "image/ui/old/icon_bg.png");
    EXPECT_EQ(pseudo.imgBG().path(), "image/ui/old/icon_frame_5.png");
}

TEST_F(EarlierIcon, ALongCountStaysInsideTheFrame) {
    // Counts of two, five and seven digits. The longest would run over the frame if its digits
    // kept their full size and spacing.
    for (const double count : {12.0, 50000.0, 1234567.0}) {
        const Icon icon = newIcon(game.root(), 10013, {200, 80}, count);
        const Bounds frame = icon.imgBG().contentBounds();
        // The count is the icon's last child, so its bounds can be held against those of the
        // frame.
        const Bounds digits = icon.children().back().contentBounds();
        EXPECT_GE(digits.left, frame.left) << count;
        EXPECT_LE(digits.right, frame.right) << count;
        icon.remove();
    }
}

TEST_F(EarlierIcon, TheCoinShowsTheCoinsPictureNotTheCrystals) {
    // 10001 is the coin here, while the shared picture of that number is the free crystal.
    EXPECT_EQ(itemPicture(10001), "image/document/icon/10000.png");
    // The number may come as text, and must lead to the same exception as the integer.
    EXPECT_EQ(itemPicture("10001"), "image/document/icon/10000.png");
    EXPECT_EQ(itemPicture(10002), "image/document/icon/10002.png");
    // 100010 begins with the digits 10001 but is another item, so the exception has to match the
    // whole number.
    EXPECT_EQ(itemPicture(100010), "image/document/icon/100010.png");
    EXPECT_EQ(newIcon(game.root(), 10001, {}, 5).img().path(), "image/document/icon/10000.png");
}

// Works with the loaded earlier items table instead of handmade rows. The live scene is registered
// here but opened late in the test, as the open scene decides which meaning of 10001 applies.
class EarlierCoin : public EarlierGame {
protected:
    EarlierCoin() {
        gm().add<EarlierProbe>("live_probe"); // a bare live scene
        loadMasterTables(layers().now_front, {"items"});
        game.settle();
    }

    /// The name and the picture that the item information window shows for 10001.
    std::pair<bool, bool> infoShows(std::string_view name, const std::string& picture) {
        // The answers are taken while the window stands, and the window is removed before
        // returning so that the next call does not find its name or picture.
        const ItemInfoPopup info = itemInfo({}, Record(10001));
        EXPECT_TRUE(info.alive());
        const std::pair shown{game.shows(name), game.showsImage(picture)};
        info.remove();
        return shown;
    }
};

/// 10001 is the coin here: the earlier master's row, the earlier icon and the item information window that the earlier
/// screens open give it one name and one picture, also with the live table loaded, where 10001 is the free crystal,
/// which the live screens go on showing as before.
TEST_F(EarlierCoin, HasOneNameAndOnePictureEverywhere) {
    const Record row = _getMaster("items", 10001);
    ASSERT_TRUE(row.present());
    EXPECT_EQ(row["name"].text(), "コイン");
    const std::string coin = itemPicture(10001);
    EXPECT_EQ(itemIconPath(row["icon"]), coin) << "the master's picture is the icon's";
    // This is the path the shared lookup gives for 10001 itself, and so the picture that must not
    // appear on an earlier screen.
    const std::string crystal = itemIconPath(10001);
    const Record liveCrystal = Record::map({{"no", 10001}, {"name", "クリスタル"}, {"type", 1}, {"icon", 10001}});
    // The pass without the live table has to come first, since the row set in the second pass
    // stays. The live window checked after the loop relies on that row.
    for (const bool liveLoaded : {false, true}) {
        if (liveLoaded) DB_MASTER_DATA().set("item_master", Record::map({{"10001", liveCrystal}}));
        const Icon icon = newIcon(layers().now_front, 10001, {}, 5);
        EXPECT_TRUE(game.showsImage(coin) && !game.showsImage(crystal)) << liveLoaded;
        // Removed before the information window is tried, because the icon shows the same coin
        // picture and would answer for it.
        icon.remove();
        EXPECT_EQ(infoShows("コイン", coin), std::pair(true, true)) << liveLoaded;
        EXPECT_EQ(infoShows("クリスタル", crystal), std::pair(false, false)) << liveLoaded;
    }
    // Nothing but the scene changes here: the same call with the same number now gives the crystal
    // and no longer the coin.
    game.open("live_probe");
    EXPECT_EQ(infoShows("クリスタル", crystal), std::pair(true, true)) << "the live window";
    EXPECT_EQ(infoShows("コイン", coin), std::pair(false, false)) << "the live window";
}

TEST_F(EarlierIcon, TheShopTileShowsTheEarlierIconUnderItsPrice) {
    const Group tile = newShopIcon(game.root(), 10013, {120, 100}, {.currency = 10001, .price = 1200, .count = 3});
    EXPECT_EQ(tile.position(), (Point{120, 100}));
    // The size is asserted before the second part is read, so a tile with too few children ends
    // the test instead of reading past the end.
    const auto parts = tile.children();
    ASSERT_GE(parts.size(), 4U);
    EXPECT_EQ(parts[1].name(), "icon");
    EXPECT_TRUE(game.showsImage("image/document/icon/10003.png"));
    EXPECT_TRUE(game.shows("1200"));
    // The price's currency is 10001, which on the tile is marked as the earlier coin.
    EXPECT_TRUE(game.showsImage("image/ui/globalmenu/head_icon2.png")) << "the earlier coin's mark";
}

} // namespace
} // namespace torva::old
