/*
 * Runs the item view on a veteran account, once for selling equipment and once for opening a box.
 * Both compare what the view shows with the user data, and the sale is checked again after a
 * restart to prove that the server kept it.
 */
#include "scenes/team/item_view.hpp"

#include "core/units.hpp"
#include "tests/support/game.hpp"

namespace torva::team {
namespace {

using namespace testing;

// Returns a vector of its own, so its size still tells the number before the sale once a piece is
// gone.
std::vector<Record> piecesNumbered(int no) {
    auto pieces = listedUnits(USER_DATA()["equips"]);
    std::erase_if(pieces, [no](const Record& piece) { return !piece["no"].is(no); });
    return pieces;
}

// Counts the visible selection frames on the first ten cells.
int marks(const Game& game) {
    int count = 0;
    for (int cell = 1; cell <= 10; ++cell)
        count += asGroup(game.findName("cell" + std::to_string(cell))).find("rect").visible();
    return count;
}

TEST(ItemView, SellsWhatWasTappedAndNothingElse) {
    Game game{{.account = Account::Veteran}};
    auto pieces = piecesNumbered(70001);
    // The lock set here reaches the view, which refuses cell2 below.
    pieces[1].set("is_lock", 1);
    const double coins = itemCount(10000);
    openItemView(ItemViewTab::EquipNormal);
    game.settle();
    game.pressName("sellMode");
    game.pressName("sell");
    EXPECT_TRUE(game.shows("装備が選択されていません"));
    game.pressName("cell2");
    EXPECT_TRUE(game.shows("ロック中です"));
    game.pressName("cell1");
    game.pressName("order");
    // The locked piece took no mark, and the mark on cell1 survives the change of order.
    EXPECT_EQ(marks(game), 1);

    game.pressName("sell");
    // The refused sale keeps the piece and the question open, so a second はい repeats the same
    // request.
    game.refuse(812, "だめです");
    game.press("はい");
    EXPECT_TRUE(isListed(pieces[0]));
    game.press("はい");
    EXPECT_THAT(game.requests(), Contains("reqcode@812&eid@" + pieces[0]["eid"].text()).Times(2));
    EXPECT_EQ(marks(game), 0);
    EXPECT_FALSE(game.showsImage("icon/70002.png")) << "another type's list";
    EXPECT_THAT(game.missing(), IsEmpty());

    game.restart();
    EXPECT_THAT(piecesNumbered(70001), SizeIs(pieces.size() - 1));
    EXPECT_EQ(itemCount(10000), coins + 100);
}

TEST(ItemView, OpensABoxAndCloses) {
    Game game{{.account = Account::Veteran}};
    // Leaves the box as the sole item, so 解凍 can belong to nothing else.
    USER_DATA().set("items", Record::map({{"10050", USER_DATA()["items"][10050]}}));
    const double held = itemCount(10050);
    bool closed = false;
    openItemView(ItemViewTab::Item, [&] { closed = true; });
    game.settle();
    game.press("解凍");
    EXPECT_EQ(itemCount(10050), held - 1);
    game.wait(3000);
    game.press("確認");
    game.pressName("back");
    EXPECT_TRUE(closed);
}

} // namespace
} // namespace torva::team
