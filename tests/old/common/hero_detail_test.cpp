/*
 * Checks the hero detail window, from the plain rules for hero numbers, weapon names and listed
 * statuses up to windows opened against the test server. The fixture fills the local database
 * first, because the window tests expect the player's equipment to be known. A window test then
 * opens the window, settles the game so that the reply is handled, and reads the result from shown
 * texts, image paths and node names. Failing, late and refused replies are covered too, and those
 * must leave no window behind.
 */
#include "core/layers.hpp"
#include "core/scene_manager.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/figures/motion_chara.hpp"
#include "old/common/hero_detail_window.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(HeroDetailRules, NamesTheHeroAndItsRefinedWeapons) {
    // A row pairs a hero record with the number expected from it. The json is also printed on
    // failure, which tells the rows apart.
    struct Case {
        const char* json;
        int hero;
    };
    // An explicit "no" wins over the avatar, so the first row gives 7 and not 12. Without it the
    // avatar's leading number counts, whether the avatar is the text "12-345" or the plain number
    // 12. A record with neither gives 0.
    const Case cases[] = {{R"({"no": 7, "avatar": "12-345"})", 7},
                          {R"({"avatar": "12-345"})", 12},
                          {R"({"avatar": 12})", 12},
                          {R"({})", 0}};
    for (const Case& row : cases)
        EXPECT_EQ(heroNumberOf(Record::parse(row.json)), row.hero) << row.json;
    // The suffix is the refine grade less one: grade 3 reads +2. Grade 1 and an absent grade both
    // leave the bare name, so no "+0" appears.
    EXPECT_EQ(refinedName("風切りの刀", 3), "風切りの刀+2");
    EXPECT_EQ(refinedName("風切りの刀", 1), "風切りの刀");
    EXPECT_EQ(refinedName("風切りの刀", {}), "風切りの刀");
}

/// The earlier account's local database filled, as the earlier login leaves it.
class HeroDetailTest : public EarlierGame {
protected:
    // The database has to be complete before a test opens a window, hence the settle. Taking the
    // requests afterwards drops those of the preparation, so a later check sees the test's own.
    HeroDetailTest() {
        prepareLocalDatabase(layers().front_ui, [] {});
        game.settle();
        (void)game.requests();
    }
};

TEST_F(HeroDetailTest, ListsTheStatusesThatCountAndLeavesOutTheBaseThree) {
    // Three of the six entries remain. STR and AGI go as base statuses and def goes because its
    // value is 0, which leaves maxhp first and luck last.
    const Record sum = Record::map({{"maxhp", 2550}, {"STR", 40}, {"AGI", 12}, {"atk", 95}, {"def", 0}, {"luck", 3}});
    std::vector<std::string> names;
    for (const auto& [name, value] : listedStatuses(sum))
        names.push_back(name + "=" + value.text());
    ASSERT_EQ(names.size(), 3U);
    EXPECT_THAT(names.front(), HasSubstr("=2550"));
    EXPECT_THAT(names.back(), HasSubstr("=3"));
}

TEST_F(HeroDetailTest, ShowsTheHeroWithItsEquipmentAndCyclesMotionsByTap) {
    int shown = 0;
    // The callback counts how often the window reports itself shown; a good reply must bring
    // exactly one call.
    makeHeroDetailWindow(gm().visit(), aid(), Record::map({{"no", 101}, {"power", 1450}}), [&] { ++shown; });
    game.settle();
    EXPECT_THAT(game.requests(), Contains(HasSubstr("cno@101")));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(game.shows("風切りの刀+2")) << "the weapon, of refine grade 3";
    EXPECT_TRUE(game.shows("鋼の鎧"));
    EXPECT_TRUE(game.shows("装備していません")) << "no helmet and no accessory";
    EXPECT_TRUE(game.shows("アルト"));
    EXPECT_FALSE(game.shows("パーティLv")) << "the player's own hero";
    game.wait(400);
    // The touch catcher and the figure share a parent, so the figure is found from the catcher's
    // parent and wrapped again by its node id to reach its motion.
    const Node catcher = game.findName("heroTouch");
    ASSERT_TRUE(catcher.alive());
    const Chara chara{catcher.parent().find("chara").id()};
    ASSERT_TRUE(chara.motion());
    EXPECT_EQ(chara.motion()->weaponType, "blade");
    EXPECT_EQ(chara.motion()->armor, 1101);
    std::vector<std::string> played;
    // The motion's name is read right after its tap, so the list records the order of the cycle.
    // The sixth tap ends on idle.
    for (int tap = 0; tap < 6; ++tap) {
        game.tap(catcher);
        played.push_back(chara.motion()->Anim.nowAnim);
    }
    EXPECT_EQ(played, (std::vector<std::string>{"victory", "attack", "die", "damage", "walk", "idle"}));

    // Opened while the window for hero 101 still stands, so the count below shows that the new one
    // replaces it.
    makeHeroDetailWindow(gm().visit(), aid(), Record::map({{"no", 102}}));
    game.settle();
    int windows = 0;
    // The comparison adds 1 for a child with the window's name and 0 for another, so windows is
    // their number on the layer.
    for (const Node& child : layers().front_ui.children())
        windows += child.name() == "makeHeroDetailWindow";
    EXPECT_EQ(windows, 1) << "one window at a time";
    game.pressName("heroDetailClose");
    game.wait(300);
    EXPECT_FALSE(game.findName("heroDetail").alive());
}

/// The layer that holds the window outlives a scene; the window does not, nor does its late reply draw one.
TEST_F(HeroDetailTest, TheWindowGoesWithTheScreenThatOpenedIt) {
    makeHeroDetailWindow(gm().visit(), aid(), Record::map({{"no", 101}}));
    game.settle();
    ASSERT_TRUE(game.findName("heroDetail").alive());
    game.open("old.probe");
    EXPECT_FALSE(game.findName("makeHeroDetailWindow").alive());

    // The late answer is arranged before the window is opened, so that the scene can be left while
    // the request is still out. Both the holder and the window drawn inside it are then looked
    // for.
    game.answerLate("heropage.php", "");
    makeHeroDetailWindow(gm().visit(), aid(), Record::map({{"no", 101}}));
    ASSERT_TRUE(leaveBeforeTheReply());
    EXPECT_FALSE(game.findName("makeHeroDetailWindow").alive());
    EXPECT_FALSE(game.findName("heroDetail").alive());
}

TEST_F(HeroDetailTest, AnotherPlayersHeroShowsItsOwnerAndARefusalLeavesNothing) {
    // The record carries another name, yet the account number is the player's own. The owner's
    // line must follow the account and not the mere presence of a name.
    makeHeroDetailWindow(gm().visit(), aid(),
                         Record::map({{"no", 103}, {"name", "ほかの人"}, {"lv", 40}, {"follow", 2}}));
    game.settle();
    EXPECT_FALSE(game.shows("ほかの人")) << "the owner is the player";

    // A second earlier account gives the window real equipment to fetch that differs from the
    // player's: the same hero 102 number now leads to the stranger's staff.
    const int stranger = game.server().makeAccount({.veteran = true, .device = "another", .earlier = true});
    makeHeroDetailWindow(gm().visit(), stranger,
                         Record::map({{"no", 102}, {"name", "ほかの人"}, {"lv", 40}, {"follow", 2}}));
    game.settle();
    EXPECT_TRUE(game.shows("ほかの人"));
    EXPECT_TRUE(game.shows("パーティLv：40"));
    EXPECT_TRUE(game.shows("樫の杖+1")) << "the stranger's own staff";
    // The follow value 2 chooses the picture tag2.
    EXPECT_TRUE(game.showsImage("image/ui/friend/tag2.png"));

    const Record other = Record::map({{"no", 102}, {"name", "ほかの人"}, {"lv", 40}, {"follow", 4}});
    // The number lies far beyond the accounts made here, so the server has nothing to return and
    // the window gives way to the error text.
    makeHeroDetailWindow(gm().visit(), aid() + 100000, other);
    game.settle();
    EXPECT_TRUE(game.shows("通信エラー\n通信環境の良い所で再度お試し下さい")) << "no such account";
    EXPECT_FALSE(game.findName("heroDetail").alive());

    // Two ways to fail: a refusal with a message, and a reply with an empty body. Neither may run
    // the callback or leave a window, and the count starts again at 0 for each.
    for (const server::Fault& fault : {server::Fault::refusal("混み合っています"), server::Fault{.body = ""}}) {
        game.server().setScriptFault("heropage.php", fault);
        int shown = 0;
        makeHeroDetailWindow(gm().visit(), aid(), Record::map({{"no", 101}}), [&] { ++shown; });
        game.settle();
        EXPECT_EQ(shown, 0);
        EXPECT_FALSE(game.findName("heroDetail").alive());
    }
}

} // namespace
} // namespace torva::old
