/*
 * Checks the earlier sort choice and the navigator's speech box. The sort test follows one choice
 * from its default through the ordering of units to the sort window, which saves it and hands it
 * to the callback. The navigator tests build boxes from line keys and search the node tree for the
 * resulting text. One box stands at a time, so a group from an earlier call is dead once the next
 * is made.
 */
#include "core/game_state.hpp"
#include "core/saved_files.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/common/sort_window.hpp"
#include "platform/files.hpp"
#include "tests/support/game.hpp"

namespace torva::old {
namespace {

TEST(EarlierSort, StartsPartnersByPowerAndKeepsTheChoiceInTheDocuments) {
    Game game;
    const Record start = readSortChoice(ListKind::Partner);
    EXPECT_EQ(start["sortKey"].text(), "fp");
    EXPECT_EQ(start["sortChild"].text(), "status");
    EXPECT_EQ(start["sortKeyName"].text(), "戦闘力");
    EXPECT_EQ(start["order"].text(), "DESC");

    // The input order of 30, 90, 60 is neither rising nor falling, so leaving the list alone or
    // just reversing it could not give 90, 60, 30.
    std::vector<Record> units;
    for (const double power : {30.0, 90.0, 60.0})
        units.push_back(Record::map({{"no", power}, {"status", Record::map({{"fp", power}})}}));
    std::vector<double> order;
    for (const Record& unit : applySortChoice(units, ListKind::Partner, start))
        order.push_back(unit["status"]["fp"].number());
    EXPECT_THAT(order, testing::ElementsAre(90, 60, 30));

    Record sorted;
    const CheckWindow window =
        makeSortWindow(game.root(), units, ListKind::Partner,
                       [&](const std::vector<Record>&, const Record& choice) { sorted = choice; });
    ASSERT_TRUE(window.alive());
    // Nothing was changed in the window, so confirming it saves the default choice.
    game.press("実行");
    const Record saved = loadSavedRecord(perServer("sort_data_PARTNER"));
    EXPECT_EQ(saved["sortKey"].text(), "fp");
    // Without a filter the saved record still has both fields: the flag as 0 and `filter` as a
    // map, so that a reader finds the same shape either way.
    EXPECT_EQ(saved["is_filter"].number(), 0);
    EXPECT_TRUE(saved["filter"].isMap());
    EXPECT_EQ(sorted, saved);
}

/// The texts that a group holds, shown or not: the portrait screen reaches below the landscape one.
std::vector<std::string> textsIn(Group group) {
    std::vector<std::string> texts;
    for (const Node child : group.children()) {
        if (const Group inner = asGroup(child); inner.alive()) {
            const auto more = textsIn(inner);
            // The texts of a nested group are put in at the group's own place, which keeps the
            // order of the tree.
            texts.insert(texts.end(), more.begin(), more.end());
        } else if (const std::string text = TextNode{child.id()}.text(); !text.empty()) {
            texts.push_back(text);
        }
    }
    return texts;
}

/// The first text node under the group that shows exactly that.
Node findTextIn(Group group, std::string_view wanted) {
    for (const Node child : group.children()) {
        if (const Group inner = asGroup(child); inner.alive()) {
            // A miss inside a nested group must not end the search, as the text may be in a later
            // sibling.
            if (const Node found = findTextIn(inner, wanted); found.alive()) return found;
        } else if (TextNode{child.id()}.text() == wanted) {
            return child;
        }
    }
    // A default node is not alive, which is how callers learn that nothing matched.
    return {};
}

TEST(EarlierNavigator, EveryLineFitsItsBoxAndHasItsArt) {
    Game game;
    // The line files are listed at run time, so a file added to the folder is checked without a
    // change here.
    for (const std::string& file : files::list("guide_old", Folder::Resources)) {
        const Record lines = Record::parse(*files::read("guide_old/" + file, Folder::Resources));
        ASSERT_FALSE(lines.empty()) << file;
        for (const auto& [key, line] : lines.entries()) {
            const Group navi = makeLocalNavi(key, {80, 260});
            const Node text = findTextIn(navi, line["jp"].text());
            ASSERT_TRUE(text.alive()) << key;
            // A vertical scale of 1 means that the text was not shrunk to fit. The width is tested
            // apart from it, in the parent's units.
            EXPECT_EQ(text.yScale(), 1) << key << " is squeezed";
            EXPECT_LE(text.boundsInParent().width(), 280) << key;
        }
    }
    // Asked after all the boxes are built, so one missing picture of any line fails the test.
    EXPECT_THAT(game.missing(), testing::IsEmpty());
}

TEST(EarlierNavigator, SpeaksTheEarlierLinesAndReplacesTheBoxBefore) {
    Game game;
    const Group first = makeLocalNavi("home1-2_1", {80, 260});
    EXPECT_FALSE(naviText("home1-2_1").empty());
    EXPECT_THAT(textsIn(first), testing::Contains(naviText("home1-2_1")));
    const Group second = makeLocalNavi("home1-5_4", {240, 260}, {.mirrored = true});
    // Making the second box removed the first, though the two stand at different places.
    EXPECT_FALSE(first.alive());
    EXPECT_TRUE(second.alive());
    const Group unknown = makeLocalNavi("no-such-line", {80, 260});
    // A key without a line is shown as it is, so the box still opens and has a text.
    EXPECT_THAT(textsIn(unknown), testing::Contains("no-such-line"));
    removeLocalNavi();
    EXPECT_FALSE(unknown.alive());
}

} // namespace
} // namespace torva::old
