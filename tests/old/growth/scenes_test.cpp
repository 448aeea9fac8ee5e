/*
 * Plays the warehouse and unit scenes of a running game against its local server. A test opens a
 * scene, presses nodes by name, picture or text, and then compares what the screen shows, which
 * requests went out, what the server's account holds and what the client keeps in USER_DATA.
 * Several tests hold a reply back and leave the scene before it arrives, because the client must
 * file the result even when the scene that asked for it is gone.
 */
#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "localserver/local_server.hpp"
#include "localserver/old/growth/growth_state.hpp"
#include "old/common/equipment/equipment_composition.hpp"
#include "old/growth/rules/warehouse.hpp"
#include "platform/inspection.hpp"
#include "tests/old/common/earlier_game.hpp"

#include <fmt/format.h>

#include <map>

namespace torva::old::growth {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Cells are named by their place in the list, not by the item they show. A test therefore works
// out the place from the sorted list just before it presses, since a sale or an opening can remove
// an entry and shift the cells behind it.
class WarehouseScene : public EarlierGame {
protected:
    void openItems() {
        game.open("old.mode_bag", Record::map({{"tab", "ITEM"}}));
        game.settle();
        (void)game.requests();
    }

    /// The cell of an item on its tab, which lists what is held in number order.
    static std::string cellOf(int no, std::string_view tab = "ITEM") {
        // Entries that are not drawn take no number: with one such entry between two drawn ones,
        // the second drawn one is cell1, not cell2. An item without a drawn entry gives an empty
        // name.
        int index = 0;
        for (const Record& entry : sortedForTab(tabNamed(tab, false), USER_DATA(), false)) {
            if (!isDrawn(entry)) continue;
            if (entry["no"].integer() == no) return "cell" + std::to_string(index);
            ++index;
        }
        return {};
    }
};

TEST_F(WarehouseScene, OpeningEveryBoxThatHoldsNoEquipmentStillOffersItsWayOut) {
    openItems();
    const std::int64_t coins = held(10001);
    const std::int64_t boxes = held(20103);
    // With a single box, opening all and opening one could not be told apart.
    ASSERT_GT(boxes, 1);
    game.pressName(cellOf(20103));
    game.pressName("openAll");
    game.wait(3000);
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4034&gifts@20103&open_num@" + std::to_string(boxes))));
    EXPECT_EQ(held(20103), 0);
    // Each box of this number pays 500 coins, so three boxes would add 1500. The count of boxes
    // comes from the account and is not fixed here.
    EXPECT_EQ(held(10001), coins + 500 * boxes);
    ASSERT_TRUE(game.findName("revealConfirm").alive()) << "the reveal of the coins must not stay up";
    game.pressName("revealConfirm");
    EXPECT_FALSE(game.findName("revealConfirm").alive());
    EXPECT_FALSE(game.findName(cellOf(20103)).alive()) << "no box is left to draw";
}

/// A repair kit holds fuel and no piece: the reveal shows the fuel, and the head bar counts the
/// stamina that the server now holds, opened one at a time or all at once.
TEST_F(WarehouseScene, ARepairKitShowsItsFuelAndTheHeadBarCountsIt) {
    constexpr int kit = 62001;
    constexpr int fuel = 10003;
    const struct {
        const char* button;
        int kits;
    } openings[] = {{"openOne", 1}, {"openAll", 3}};
    for (const auto& [button, kits] : openings) {
        // The count is written straight into the server's account, so the client has to reload
        // before it can list the kits. Setting it anew in each round keeps the first opening from
        // affecting the second.
        game.server().editAccount(aid(), [&](Record& document) { document.child("stacks").set(kit, kits); });
        game.reload();
        openItems();
        // Read inside the loop, because the fuel of the first round is already part of what the
        // second round starts from.
        const std::int64_t before = held(fuel);
        game.pressName(cellOf(kit));
        game.pressName(button);
        game.wait(3000);
        // A kit gives 20 fuel: the first round adds 20, the second 60 for its three kits.
        EXPECT_EQ(held(fuel), before + 20 * kits) << button;
        const Node picture = game.findImage("image/document/icon/10003.png");
        ASSERT_TRUE(picture.alive()) << button << ": the reveal shows no fuel";
        // The fuel's picture could also stand elsewhere on the screen, so its centre must lie
        // within the reveal's panel.
        EXPECT_TRUE(game.findName("revealPanel").contentBounds().contains(picture.contentBounds().center())) << button;
        if (kits == 1) {
            EXPECT_TRUE(game.shows("燃料")) << "a single kit's reveal names what it gave";
        }
        const std::string stamina = fmt::format("{}/{}", formatNumber(static_cast<double>(held(fuel))),
                                                formatNumber(earlier().STAMINA_MAX.value_or(0)));
        // The figure is waited for rather than read at once, as the bar may still be on its way to
        // the new count.
        EXPECT_TRUE(game.until([&] { return game.shows(stamina); }, 5000))
            << button << ": the head bar reads " << stamina << " at last";
        game.pressName("revealConfirm");
    }
}

TEST_F(WarehouseScene, OpeningManyBoxesShowsEveryDropInsideThePanel) {
    openItems();
    ASSERT_GT(held(20101), 5) << "a full row of drops";
    game.pressName(cellOf(20101));
    game.pressName("openAll");
    game.wait(3000);
    const Bounds panel = game.findName("revealPanel").contentBounds();
    const std::vector<Node> drops = asGroup(game.findName("revealGrid")).children();
    ASSERT_GE(drops.size(), 5U);
    for (const Node& drop : drops) {
        const Bounds icon = drop.contentBounds();
        // A drop must stay more than 2 inside the panel's left and right edges, so one that only
        // touches the border fails too.
        EXPECT_GT(icon.left, panel.left + 2) << icon.left << " against " << panel.left;
        EXPECT_LT(icon.right, panel.right - 2) << icon.right << " against " << panel.right;
    }
}

TEST_F(WarehouseScene, OpeningOneBoxLowersTheCountThatItsPopupShows) {
    openItems();
    const std::int64_t boxes = held(20101);
    ASSERT_GT(boxes, 1);
    game.pressName(cellOf(20101));
    ASSERT_TRUE(game.shows("所持数 " + std::to_string(boxes)));
    game.pressName("openOne");
    game.wait(3000);
    // The popup stays open across the opening and must change its own text: with five boxes it
    // reads 5 before and 4 after. The second check catches an old figure left standing beside the
    // new one.
    EXPECT_TRUE(game.shows("所持数 " + std::to_string(boxes - 1)));
    EXPECT_FALSE(game.shows("所持数 " + std::to_string(boxes)));
}

/// The piece a box gives is held from the moment it shows: its information counts it with the pieces of its number
/// that the equipment tab listed, though the opening's reply brings no record of it and the list is not fetched again.
TEST_F(WarehouseScene, ThePieceThatABoxGaveCountsAsHeldInItsInformation) {
    // Adds up the server's pieces by resid, leaving out records whose hidden is 2. A stack of four
    // adds 4, and a record without equip_num counts as one piece.
    const auto pieces = [this] {
        std::map<std::string, int> held;
        game.server().withPlayer(aid(), [&](server::Player& player) {
            for (const Record& piece : server::old::growthEquips(player).values())
                if (!piece["hidden"].is(2)) held[piece["resid"].text()] += piece["equip_num"].integer(1);
        });
        return held;
    };
    const std::map<std::string, int> before = pieces();
    // This visit gives the client its list of pieces before the box is opened; the new piece must
    // then be counted on top of that list.
    game.open("old.mode_bag", Record::map({{"tab", "EQUIP"}}));
    game.settle();
    openItems();
    game.pressName(cellOf(20101));
    game.pressName("openOne");
    game.wait(3000);
    std::string given;
    // The piece is found by comparing the counts before and after the opening. A resid that was
    // not there before counts as 0, so the first copy of a piece is noticed as well as a further
    // one.
    for (const auto& [resid, count] : pieces())
        if (count > (before.contains(resid) ? before.at(resid) : 0)) given = resid;
    ASSERT_FALSE(given.empty()) << "the box gave a piece";
    // The tap lands on the revealed piece and brings up its information, where the count is read.
    game.tap(screen::middle());
    game.settle();
    EXPECT_TRUE(game.shows("所持数 " + std::to_string(pieces()[given])));
    EXPECT_FALSE(game.shows("所持数 0"));
}

TEST_F(WarehouseScene, ARefusedOpeningChangesNothingAndSaysWhy) {
    openItems();
    const std::int64_t boxes = held(20101);
    // The refusal has to be set before the button is pressed, because the press sends the request.
    game.refuse(4034, "開封できません");
    game.pressName(cellOf(20101));
    game.pressName("openOne");
    EXPECT_TRUE(game.shows("開封できません"));
    EXPECT_EQ(held(20101), boxes);
    // The client may not take the box off ahead of the reply: its own count must stay as it was,
    // just like the server's.
    EXPECT_EQ(USER_DATA()["items"][20101]["num"].integer64(), boxes);
    EXPECT_TRUE(game.findName("openOne").alive()) << "the popup stays, with its close button";
}

TEST_F(WarehouseScene, AMaterialThatTheServerDoesNotBuyOffersNoSale) {
    game.open("old.mode_bag", Record::map({{"tab", "MATERIAL"}}));
    game.settle();
    // Both master records are checked first, so that the missing button below comes from the item
    // and not from a rule that finds nothing sellable.
    ASSERT_FALSE(sellable(_getMaster("items", 2401)));
    ASSERT_TRUE(sellable(_getMaster("items", 40001)));
    game.pressName(cellOf(2401, "MATERIAL"));
    // Without an open popup the sell button would be absent as well, and the next check would
    // prove nothing.
    EXPECT_TRUE(game.shows("所持数")) << "its popup is open";
    EXPECT_FALSE(game.findName("sell").alive());
}

TEST_F(WarehouseScene, SellingAMaterialPaysItsPriceAndDismantlingAStackTakesTheChosenCount) {
    game.open("old.mode_bag", Record::map({{"tab", "MATERIAL"}}));
    game.settle();
    const std::int64_t plates = held(40001);
    const std::int64_t coins = held(10001);
    game.pressName(cellOf(40001, "MATERIAL"));
    game.pressName("sell");
    (void)game.requests();
    // The count starts at 1, so one press asks for two. At 15 coins apiece the sale pays 30.
    game.press("+");
    game.pressName("saleGo");
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@111"))) << "the head bar's figures are asked for";
    EXPECT_EQ(held(40001), plates - 2);
    EXPECT_EQ(held(10001), coins + 2 * 15);
    // The client's own count must follow the server's without the tab being opened again.
    EXPECT_EQ(USER_DATA()["items"][40001]["num"].integer64(), plates - 2);

    game.open("old.mode_bag");
    game.settle();
    // Any record of more than one piece will do, so the first is taken and its size is read from
    // it.
    const Record stack = [] {
        for (const Record& piece : USER_DATA()["equips"].values())
            if (piece["equip_num"].integer() > 1) return piece;
        return Record();
    }();
    ASSERT_TRUE(stack.isMap());
    const int pieces = stack["equip_num"].integer();
    (void)game.requests();
    game.tap(screen::middle()); // past the first-visit help of the tab
    game.settle();
    // Counts the drawn pieces ahead of the stack. The loop stops before counting the stack itself,
    // so three drawn pieces ahead of it give cell3.
    int cell = 0;
    for (const Record& piece : sortedForTab(Tab::Equip, USER_DATA(), false)) {
        if (piece["eid"] == stack["eid"]) break;
        if (isDrawn(piece)) ++cell;
    }
    game.pressName("cell" + std::to_string(cell));
    ASSERT_TRUE(game.shows("×" + std::to_string(pieces)));
    game.pressName("dismantle");
    game.press("+");
    game.pressName("dismantleGo");
    // Two pieces of the stack are taken although sell_all is sent as 1, so the flag does not stand
    // for the whole stack: of four pieces, two remain.
    EXPECT_THAT(game.requests(), Contains(HasSubstr("&sell_count@2&sell_all@1")));
    EXPECT_EQ(USER_DATA()["equips"][stack["eid"].integer64()]["equip_num"].integer(), pieces - 2);
    EXPECT_THAT(game.missing(), IsEmpty()) << "the sounds of the sale and the dismantling";
}

/// A sale's and a dismantling's reply that come only once the warehouse has gone are filed all the same: the client
/// holds as many of each item as the server does.
TEST_F(WarehouseScene, ASaleAndADismantlingAnsweredAfterTheWarehouseHasGoneAreFiledAllTheSame) {
    // Every item in the client's list is compared, not just the one pressed, because a sale
    // changes the coins too and a dismantling yields items.
    const auto heldAsTheServer = [&] {
        for (const auto& [no, item] : USER_DATA()["items"].entries())
            EXPECT_EQ(item["num"].integer64(), held(std::stoi(no))) << "item " << no;
    };
    // Waits until the reply is being held back before it opens the other scene, so that the old
    // scene is gone when the reply comes in. The last check makes sure that the reply has been let
    // through; comparing the counts earlier would compare them with a client that has not heard
    // yet.
    const auto leaveWhileItWaits = [&](int code) {
        ASSERT_TRUE(game.until([&] { return game.holdsReply(); })) << code;
        game.open("old.mode_base");
        game.settle();
        ASSERT_FALSE(game.holdsReply()) << code;
    };
    game.open("old.mode_bag", Record::map({{"tab", "MATERIAL"}}));
    game.settle();
    const std::int64_t plates = held(40001);
    // Set before the press that sends the request, or its reply could arrive while the warehouse
    // is still open.
    game.answerLate(4030);
    game.pressName(cellOf(40001, "MATERIAL"));
    game.pressName("sell");
    game.pressName("saleGo");
    leaveWhileItWaits(4030);
    // The plus button is not pressed here, so a single plate is sold.
    ASSERT_EQ(held(40001), plates - 1) << "the server sold it";
    heldAsTheServer();

    game.open("old.mode_bag");
    game.settle();
    game.tap(screen::middle()); // past the first-visit help of the tab
    game.settle();
    game.answerLate(4036);
    // Whichever piece stands first will do, since the check afterwards compares item counts and
    // not pieces.
    game.pressName("cell0");
    game.pressName("dismantle");
    game.pressName("dismantleGo");
    leaveWhileItWaits(4036);
    heldAsTheServer();
}

/// A box opened, and a unit made of its data, when their replies come only once the warehouse has gone, are filed all
/// the same: the client holds the items and the unit that the server gave.
TEST_F(WarehouseScene, ABoxOpenedAfterTheWarehouseHasGoneIsFiledAllTheSame) {
    // A copy of the counts from before the opening, against which the changed ones are found
    // below.
    const Record before = game.server().account(aid())["stacks"].clone();
    openItems();
    game.answerLate(4034);
    game.pressName(cellOf(20101));
    game.tap(game.findName("openOne"));
    ASSERT_TRUE(leaveBeforeTheReply("old.mode_base"));
    int changed = 0;
    for (const auto& [no, count] : game.server().account(aid())["stacks"].entries()) {
        // What the box gives is not fixed, so each count that differs is checked against the
        // client, the spent box among them. An item that was not held before has no old count and
        // so differs as well.
        if (count == before[no]) continue;
        ++changed;
        EXPECT_EQ(USER_DATA()["items"][no]["num"].integer64(), count.integer64()) << "item " << no;
    }
    // If no count had changed, the loop would have compared nothing and the test would pass
    // without a reason.
    EXPECT_GT(changed, 0) << "the server opened it";
}

TEST_F(WarehouseScene, AUnitMadeOfItsDataAfterTheWarehouseHasGoneIsFiledAllTheSame) {
    // Picks the first unit from 16 to 25 that may be made now. A unit's data is the item numbered
    // 100000 above it, so unit 25 needs item 100025.
    int unit = 0;
    for (int no = 16; no <= 25 && !unit; ++no)
        if (unitComposition(no, USER_DATA()["items"][100000 + no]["num"].number(), USER_DATA()) ==
            UnitComposition::Allowed)
            unit = no;
    ASSERT_NE(unit, 0) << "the veteran holds the data of a unit it lacks";
    openItems();
    game.press("データ");
    game.tap(screen::middle()); // past the first-visit help of the tab
    game.settle();
    game.answerLate(4032);
    game.pressImage("image/document/icon/" + std::to_string(100000 + unit) + ".png");
    game.tap(game.findName("composeUnit"));
    ASSERT_TRUE(leaveBeforeTheReply("old.mode_base"));
    ASSERT_EQ(held(100000 + unit), USER_DATA()["items"][100000 + unit]["num"].integer64()) << "the data spent";
    // The new unit's key among the partners is not known beforehand, so it is looked for by its
    // number.
    bool made = false;
    for (const Record& partner : USER_DATA()["partners"].values())
        made = made || partner["no"].is(unit);
    EXPECT_TRUE(made) << "unit " << unit << " is the player's";
}

TEST_F(WarehouseScene, StrengtheningAPieceAsksInTheMiddleOfTheScreen) {
    game.open("old.mode_bag");
    game.settle();
    game.tap(screen::middle()); // past the first-visit help of the tab
    game.settle();
    // Looks for the first drawn piece that is still below the highest strengthening level of its
    // quality; pieces already at that level are passed over, as the question is about raising one
    // further.
    int cell = 0;
    for (const Record& piece : sortedForTab(Tab::Equip, USER_DATA(), false)) {
        if (!isDrawn(piece)) continue;
        if (piece["strenlevel"].integer() < strengthenCap(piece["quality"].integer())) break;
        ++cell;
    }
    game.pressName("cell" + std::to_string(cell));
    game.pressName("strengthen");
    for (const char* answer : {"はい", "いいえ"}) {
        // Both answers within the screen, where a player can press them.
        const Node button = game.findText(answer);
        ASSERT_TRUE(button.alive()) << answer;
        const Bounds bounds = button.contentBounds();
        EXPECT_GE(bounds.left, 0) << answer;
        EXPECT_GE(bounds.top, 0) << answer;
        EXPECT_LE(bounds.right, screen::size().width) << answer;
        EXPECT_LE(bounds.bottom, screen::size().height) << answer;
    }
}

TEST_F(WarehouseScene, TheCompositionsStartButtonIsWithinReachAboveTheBottomMenusPlace) {
    // A plate a level above the veteran's stack of them, which can take one of the stack.
    Record made;
    // Added at the server before the tab is opened, so that the list shown there includes it.
    game.server().withPlayer(aid(), [&](server::Player& player) { made = server::old::addPiece(player, 80003, 2); });
    game.open("old.mode_bag", Record::map({{"tab", "EQUIP"}}));
    game.settle();
    game.tap(screen::middle()); // past the first-visit help of the tab
    game.settle();
    int cell = 0;
    for (const Record& piece : sortedForTab(Tab::Equip, USER_DATA(), false)) {
        if (piece["eid"].text() == made["eid"].text()) break;
        if (isDrawn(piece)) ++cell;
    }
    game.pressName("cell" + std::to_string(cell));
    game.pressName("compose");
    game.pressImage("image/document/icon/80003.png"); // a copy of the stack, the frontmost of the pictures
    game.press("合成開始");
    // A press that landed on the bottom menu instead of the start button would have led to another
    // scene. Staying here, with the question open, shows that the button took it.
    EXPECT_EQ(game.scene(), "old.mode_bag");
    EXPECT_TRUE(game.shows("上記の装備を使用して合成を行います。よろしいですか？"));
    game.press("はい");
    game.wait(2500);
    // The piece whose popup was open is the one that grows, so its eid must be the one sent, not
    // that of the stack which gives the material.
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4040&eid@" + made["eid"].text())));
    EXPECT_TRUE(game.findName("footer_bag").alive()) << "the bottom menu back once the composition is over";
}

TEST_F(WarehouseScene, ACopyStrengthenedOutOfItsStackOpensWithTheActionsOfAPiece) {
    game.open("old.mode_bag", Record::map({{"tab", "EQUIP"}}));
    game.settle();
    game.tap(screen::middle()); // past the first-visit help of the tab
    game.settle();
    game.pressImage("image/document/icon/80003.png"); // the veteran's stack of four plates
    // Confirms that the picture pressed was the stack's and not a single piece's.
    ASSERT_TRUE(game.shows("×4"));
    game.pressName("strengthen");
    game.press("はい");
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4042")));
    EXPECT_TRUE(game.shows("複合装甲")) << "the copy's own popup, under its name";
    EXPECT_TRUE(game.findName("compose").alive());
    EXPECT_TRUE(game.findName("dismantle").alive());
}

TEST_F(WarehouseScene, ALongListBuildsOnlyTheRowsInSightAndKeepsEveryPieceWithinReach) {
    // The 300 pieces come on top of those that the veteran already has, and each takes a cell of
    // its own, as the check for more than 300 drawn entries requires.
    game.server().withPlayer(aid(), [](server::Player& player) {
        for (int piece = 0; piece < 300; ++piece)
            (void)server::old::addPiece(player, 80005);
    });
    game.open("old.mode_bag", Record::map({{"tab", "EQUIP"}}));
    game.settle();
    game.tap(screen::middle()); // past the first-visit help of the tab
    game.settle();
    int drawn = 0;
    // Each drawn entry adds 1 and each other entry 0. Cells count from 0, so with 306 drawn
    // entries the last is cell305.
    for (const Record& piece : sortedForTab(Tab::Equip, USER_DATA(), false))
        drawn += isDrawn(piece);
    ASSERT_GT(drawn, 300);
    const std::string last = "cell" + std::to_string(drawn - 1);
    EXPECT_TRUE(game.findName("cell0").alive());
    EXPECT_FALSE(game.findName("cell60").alive()) << "rows far out of sight are not built";
    EXPECT_FALSE(game.findName(last).alive());

    // The last cell exists only once its row comes into sight, which is what ends the loop. Each
    // drag moves up by 250, and the limit of 40 keeps a list that does not scroll from running on
    // forever.
    for (int fling = 0; fling < 40 && !game.findName(last).alive(); ++fling)
        game.drag({160, 400}, {160, 150}, 6);
    game.settle();
    ASSERT_TRUE(game.findName(last).alive()) << "the list scrolls to its last piece";
    EXPECT_FALSE(game.findName("cell0").alive()) << "the first rows are dropped once out of sight";
    game.pressName(last);
    EXPECT_TRUE(game.findName("dismantle").alive()) << "a cell built while scrolling opens its piece";
}

// Opens a unit by its number and keeps its pid, under which both the client and the server file
// the unit.
class UnitScene : public EarlierGame {
protected:
    void openUnit(int no) {
        game.open("old.mode_card");
        game.settle();
        // Partners are keyed by pid while the tests name a unit by its number, so the key has to
        // be searched for. It stays 0 when the unit is not there, which the check below catches
        // before it is used as a key.
        for (const auto& [pid, unit] : USER_DATA()["partners"].entries())
            if (unit["no"].is(no)) pid_ = std::stoi(pid);
        ASSERT_GT(pid_, 0);
        game.open("old.mode_card", Record::map({{"charaData", USER_DATA()["partners"][pid_]}}));
        game.settle();
        (void)game.requests();
    }

    // Reads the account anew on each call, so it shows the state after the latest request.
    [[nodiscard]] Record serverUnit() { return game.server().account(aid())["old"]["partners"][pid_]; }

    int pid_ = 0;
};

TEST_F(UnitScene, TheCombatPowerStandsInSpriteDigitsWithinItsPlace) {
    openUnit(16);
    const Group power(game.findName("combatPower").id());
    ASSERT_TRUE(power.alive());
    const std::string fp = fmt::format("{}", USER_DATA()["partners"][pid_]["status"]["fp"].number());
    // Each character of the figure needs one child: a figure written 1234 has four. A child too
    // many or too few means that the digits shown are not those of the figure.
    ASSERT_EQ(power.children().size(), fp.size()) << "a digit image a figure of " << fp;
    EXPECT_LE(power.getWidth(), 40);
}

TEST_F(UnitScene, DressingAnAvatarListsTheUnitUnderItAndTakingItOffBringsItBack) {
    openUnit(16);
    game.pressName("avatar");
    game.press(screen::middle()); // past the first-visit help of the avatars
    game.pressName("form1");
    game.pressName("avatarSet");
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4013&pid@" + std::to_string(pid_))));
    // The client keeps the unit under the same pid and only changes its number to the avatar's,
    // while the server keeps the avatar's pid with the unit. The two sides are therefore checked
    // by different fields.
    EXPECT_EQ(USER_DATA()["partners"][pid_]["no"].integer(), 1016);
    EXPECT_GT(serverUnit()["avatar_pid"].integer(), 0);
    EXPECT_TRUE(game.shows("装備しました"));

    // form0 is the unit without an avatar: choosing it brings the number back to 16 and sets the
    // server's avatar_pid to 0.
    game.pressName("form0");
    game.pressName("avatarSet");
    EXPECT_EQ(USER_DATA()["partners"][pid_]["no"].integer(), 16);
    EXPECT_EQ(serverUnit()["avatar_pid"].integer(), 0);

    // The form chosen is the one already worn, so the press brings a notice and no change.
    game.pressName("avatarSet");
    EXPECT_TRUE(game.shows("すでに装備しています"));
}

TEST_F(UnitScene, ADressAnsweredAfterTheUnitSceneHasGoneIsFiledAllTheSame) {
    openUnit(16);
    game.pressName("avatar");
    game.press(screen::middle()); // past the first-visit help of the avatars
    game.pressName("form1");
    game.answerLate(4013);
    game.tap(game.findName("avatarSet"));
    ASSERT_TRUE(leaveBeforeTheReply());
    // Checked before the client, because the client's number says something about the late reply
    // only if the server has really dressed the unit.
    ASSERT_GT(serverUnit()["avatar_pid"].integer(), 0) << "the server dressed it";
    EXPECT_EQ(USER_DATA()["partners"][pid_]["no"].integer(), 1016);
}

TEST_F(UnitScene, ASecretaryAnsweredAfterTheUnitSceneHasGoneIsFiledAllTheSame) {
    openUnit(17);
    game.answerLate(4018);
    game.tap(game.findName("secretary"));
    ASSERT_TRUE(leaveBeforeTheReply());
    // Asks the server itself, past the game's client, so that the two answers are independent.
    ASSERT_EQ(game.server().ask(aid(), "reqcode@103")["favorite_pid"].integer(), 17) << "the server took it";
    EXPECT_EQ(USER_DATA()["favorite_pid"].integer(), 17);
}

TEST_F(UnitScene, CandyThatFillsTheLevelRaisesItAndTheBadges) {
    openUnit(17); // 40 of the 50 points of level 1
    const std::int64_t candies = held(10013);
    game.pressName("heart");
    // The count starts at 1 and nine presses make it 10, exactly the points missing to the 50 of
    // the level.
    for (int press = 0; press < 9; ++press)
        game.pressImage("image/ui/volume_plus.png");
    game.pressName("useCandy");
    game.press("はい");
    // The wait is split so that the liquid can be looked at while the level is still rising; the
    // second wait lets the rise end before the new level is checked.
    game.wait(1000);
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@111"))) << "the head bar's figures are asked for";
    EXPECT_EQ(game.findName("heartLiquid").y(), 0) << "the liquid stands still; its mask rises over it";
    game.wait(1500);
    EXPECT_EQ(held(10013), candies - 10);
    EXPECT_EQ(serverUnit()["affection_level"].integer(), 2);
    EXPECT_EQ(USER_DATA()["partners"][pid_]["affection_level"].integer(), 2);
    ASSERT_TRUE(game.findName("levelUpConfirm").alive());
    game.pressName("levelUpConfirm");
    EXPECT_FALSE(game.findName("levelUpConfirm").alive());
    EXPECT_THAT(game.missing(), IsEmpty()) << "the sound of the level gained";
    const Node level = game.findName("heartLevel");
    ASSERT_TRUE(level.alive());
    const Bounds place = level.contentBounds();
    int digits = 0;
    // Goes through the pictures on the screen and keeps the font images whose centre lies within
    // the level's place, so digits of other figures do not count. Exactly one may remain, the 2 of
    // the new level.
    for (const inspection::Visible& image : inspection::images()) {
        const Point at = image.node.contentBounds().center();
        if (image.content.starts_with("image/font/") && at.x >= place.left && at.x <= place.right &&
            at.y >= place.top && at.y <= place.bottom) {
            EXPECT_EQ(image.content, "image/font/l_2.png");
            ++digits;
        }
    }
    EXPECT_EQ(digits, 1) << "the heart shows the new level in sprite digits";
}

TEST_F(UnitScene, CandyAnsweredAfterTheUnitSceneHasGoneIsFiledAllTheSame) {
    openUnit(17);
    const std::int64_t candies = held(10013);
    game.answerLate(4020);
    game.pressName("heart");
    // The plus button is left alone, so one candy is used.
    game.pressName("useCandy");
    game.press("はい");
    ASSERT_TRUE(leaveBeforeTheReply("old.mode_base"));
    ASSERT_EQ(held(10013), candies - 1) << "the server took the candy";
    EXPECT_EQ(USER_DATA()["items"][10013]["num"].integer64(), candies - 1);
    // Both sides are compared with each other instead of with a fixed figure, so the check holds
    // whatever the candy is worth.
    EXPECT_EQ(USER_DATA()["partners"][pid_]["affection"], serverUnit()["affection"]);
}

TEST_F(UnitScene, ARefusedDressChangesNeitherTheUnitNorTheServer) {
    openUnit(16);
    game.refuse(4013, "装備できません");
    game.pressName("avatar");
    game.press(screen::middle());
    game.pressName("form1");
    game.pressName("avatarSet");
    EXPECT_TRUE(game.shows("装備できません"));
    // The unit may take on the avatar's number only when the server agrees, so after a refusal it
    // must still be 16.
    EXPECT_EQ(USER_DATA()["partners"][pid_]["no"].integer(), 16);
    EXPECT_EQ(serverUnit()["avatar_pid"].integer(), 0);
}

} // namespace
} // namespace torva::old::growth

namespace torva::old::growth {
namespace {

TEST_F(UnitScene, TheGridScrollsItsLastRowWithItsSquadMarksClearOfTheBottomMenu) {
    game.open("old.mode_card");
    game.settle();
    // Three drags of 90 each carry the grid to its end; the waiting after them lets it come to
    // rest before anything is measured.
    for (int fling = 0; fling < 3; ++fling)
        game.drag({160, 390}, {160, 300}, 6);
    game.settle();
    game.wait(1000);
    // Zero doubles as not found: if the menu's picture is missing, the check below fails instead
    // of comparing the marks with the top of the screen.
    double menuTop = 0;
    std::vector<Bounds> marks;
    for (const inspection::Visible& image : inspection::images()) {
        if (image.content == "image/ui/old/footer_bg.png") menuTop = image.bounds.top;
        if (image.content == "image/ui/team/formation_formation.png") marks.push_back(image.bounds);
    }
    ASSERT_GT(menuTop, 0);
    ASSERT_FALSE(marks.empty());
    // What the list's mask cuts off is left out of the bounds: a mark shown whole is as high as it is drawn.
    for (const Bounds& mark : marks) {
        EXPECT_NEAR(mark.height(), 13, 0.5) << "a squad mark cut off at " << mark.bottom;
        // Heights grow downwards, so a mark clear of the menu ends at or above the menu's top
        // edge.
        EXPECT_LE(mark.bottom, menuTop);
    }
}

// Adds nothing to its base; it only gives the profile's tests a group of their own.
class UnitProfile : public UnitScene {};

TEST_F(UnitProfile, TheViewTabLowersThePanelAndTheFirstBackRaisesItAgain) {
    openUnit(17);
    game.pressName("profile");
    EXPECT_TRUE(game.shows("name : ツバキ"));
    EXPECT_FALSE(game.shows("ホーム")) << "the menus make way for the view";
    game.pressName("profileTab3");
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4015&no@17")));
    game.pressName("profileTab2");
    // Gives the panel time to go down, so that the first back finds it lowered and raises it
    // instead of closing the profile.
    game.wait(400);
    game.pressName("profileBack");
    EXPECT_TRUE(game.findName("profileBack").alive()) << "the first back only raises the panel";
    game.pressName("profileBack");
    EXPECT_FALSE(game.findName("profileBack").alive());
    EXPECT_TRUE(game.shows("ホーム")) << "the bottom menu is back";
}

TEST_F(UnitProfile, TheBackKeyClosesTheProfileAndDoesNotAskToQuit) {
    openUnit(17);
    game.pressName("profile");
    game.key("back");
    game.settle();
    EXPECT_FALSE(game.findName("profileBack").alive());
    // The profile must use up the key press. If it also reached the scene below, the question
    // about quitting would stand over the unit.
    EXPECT_FALSE(game.shows("アプリを終了しますか？"));
    EXPECT_TRUE(game.shows("ホーム"));
}

} // namespace
} // namespace torva::old::growth
