/*
 * Works the selection menu as a player would, picking cells and pressing buttons by name or word,
 * and checks the requests sent and the player data afterwards. The fixture's open() builds a menu
 * of the kind asked for, lets it settle and drops the requests made so far. Replies come from a
 * local server, in which two codes are given plain answers. The last tests need no screen and put
 * DeliveryChoice, which matches held pieces and dishes to the requirements, through its outcomes
 * directly.
 */
#include "scenes/common/units/select_menu/select_menu.hpp"

#include "core/units.hpp"
#include "localserver/handler.hpp"
#include "scenes/common/global_menu/menu_windows.hpp"
#include "scenes/common/units/growth_windows.hpp"
#include "scenes/common/units/select_menu/delivery_choice.hpp"
#include "tests/support/game.hpp"

namespace torva {
namespace {

using namespace testing;

// Takes the first match in the menu's own listing, and gives an empty record where none is listed.
Record firstPiece(int no) {
    for (const Record& piece : listedUnits(USER_DATA()["equips"]))
        if (piece["no"].is(no)) return piece;
    return {};
}

struct SelectMenu : Test {
    // Codes 801 and 1510 are answered with an empty success, so for them the tests check the
    // request and what the menu does next.
    Game game{{.account = Account::Veteran, .handlers = [](server::Registry& registry) {
                   for (const int code : {801, 1510})
                       registry.handle(code, [](server::Call&) { return server::Answer(); });
               }}};

    // Ends by emptying the request list, so a test can compare the complete list of what its own
    // presses sent.
    void open(SelectList type, SelectMenuOptions options = {}) {
        makeSelectMenu(game.root(), type, std::move(options));
        game.settle();
        (void)game.requests();
    }
    [[nodiscard]] bool isOpen() const { return game.findName("selectMenu").alive(); }
    // Runs after every test of this fixture, so art missing from any menu opened on the way fails
    // that test.
    void TearDown() override { EXPECT_THAT(game.missing(), IsEmpty()); }
};

TEST_F(SelectMenu, LocksAndSellsEquipmentForGood) {
    // Kept by its eid, to find the same piece again after the restart. The test counts on cell1
    // being this piece, which the last check confirms.
    const int locked = firstPiece(70001)["eid"].integer();
    const int held = USER_DATA()["equips"].size();
    upcalls<BagWindows>().openItemList({});
    game.press("装備");
    game.pressName("cell1");
    game.press("装備売却");
    game.pressName("cell1");
    game.pressName("lock");
    EXPECT_FALSE(game.findName("sell").alive()) << "locking takes the piece out of the sale";
    game.pressName("cell1");
    EXPECT_TRUE(game.shows("ロック中です"));

    // Another piece is picked before the order is changed, and the sale has to keep it: exactly
    // one piece is gone afterwards.
    game.pressName("cell2");
    game.press("ID");
    game.press("実行");
    game.pressName("sell");
    game.press("はい");
    EXPECT_EQ(TextNode(game.findName("heldCount").id()).text(), std::to_string(held - 1));

    // Starts the game anew, so the lock and the sale count only if they were stored and not just
    // shown.
    game.restart();
    EXPECT_EQ(USER_DATA()["equips"].size(), held - 1);
    EXPECT_TRUE(isLocked(USER_DATA()["equips"][locked]));
}

TEST_F(SelectMenu, ReleasesBoostersAndRaisesTheirCap) {
    open(SelectList::Fairy);
    game.press("契約解除");
    game.pressName("cell1");
    game.pressName("cell2");
    game.pressName("sell");
    game.press("はい");
    game.pressName("raiseCap");
    game.press("はい");
    EXPECT_THAT(game.requests(), IsSupersetOf({"reqcode@911&fid@1,2", "reqcode@1006&possessionType@2"}));
    // Released boosters stay in the record and are left out of the count, so the two numbers
    // differ by 2.
    EXPECT_EQ(heldCount(Holding::Fairy), USER_DATA()["fairys"].size() - 2);
    EXPECT_TRUE(game.shows("/55"));
}

TEST_F(SelectMenu, OpensBoxesOnlyWhenTheServerAgrees) {
    // With a single kind of item in the bag, the buttons work without a cell being pressed first.
    USER_DATA().set("items", Record::map({{"10050", Record::map({{"no", 10050}, {"num", 2}})}}));
    open(SelectList::Item);
    // After a refusal and a long wait the same images must be up, so neither a window nor an
    // opening was started.
    const auto before = game.images();
    for (const auto& [code, button] : {std::pair{2101, "詳細"}, {2100, "開封"}}) {
        game.refuse(code, "だめです");
        game.press(button);
        game.wait(4000);
        EXPECT_EQ(game.images(), before) << button;
    }
    game.press("一括開封");
    // Opening them all asks for the whole stock, here 2.
    EXPECT_THAT(game.requests(), Contains("reqcode@2100&boxNo@10050&open_num@2"));
    game.wait(10'000);
    game.press("終了");
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(game.findName("back").alive());
}

TEST_F(SelectMenu, FillsAndEmptiesATeamSlot) {
    int changes = 0;
    const SelectMenuOptions options{
        .hideList = {102, 103, 105, 110},
        .isEquip = true,
        .slot = {.teamNo = 1, .teamIndex = 2, .dispatchChara = Record::map({{"101", 1}}), .teamSetting = [&](int, int) {
                     ++changes;
                 }}};
    // The high values bring 101 and 104 to the front in that order, at cell2 and cell3. 101 is
    // away on dispatch and offers no button to place it, so 104 is the one sent.
    USER_DATA()["charas"][101].set("fp", 99999);
    USER_DATA()["charas"][104].set("fp", 88888);
    open(SelectList::Chara, options);
    game.pressName("cell2");
    EXPECT_THAT(game.texts(), AllOf(Contains("派遣中"), Not(Contains("編成する"))));
    game.pressName("cell3");
    game.press("編成する");
    EXPECT_THAT(game.requests(), ElementsAre("reqcode@801&teamNo@1&teamIndex@2&charaNo@104&teamType@1"));
    open(SelectList::Chara, options);
    // Emptying the slot uses the same request with -1 as the character. It tells teamSetting as
    // well, which makes two changes in all.
    game.pressImage("image/ui/Team_off.png");
    EXPECT_THAT(game.requests(), ElementsAre(HasSubstr("charaNo@-1")));
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(isOpen());
}

TEST_F(SelectMenu, MovesWornEquipmentAfterAsking) {
    const Record piece = firstPiece(70004);
    for (const int charaNo : {101, 104}) {
        open(SelectList::Equip, {.list = {firstPiece(70019), piece},
                                 .charaNo = charaNo,
                                 .slot = {.teamNo = 1, .teamSetting = [](int, int) {}}});
        // The list was given two pieces, but 70019 belongs to someone else and gets no cell.
        EXPECT_FALSE(game.findName("cell2").alive()) << "another's exclusive piece";
        game.press("装備する");
        // The first round put the piece on 101, so giving it to 104 brings up a question.
        // Afterwards 101 has nothing left, which shows that the piece was moved and not doubled.
        if (charaNo == 104) game.press("はい");
        EXPECT_EQ(wearerOf(piece), charaNo);
    }
    EXPECT_EQ(USER_DATA()["charas"][101]["equip"].size(), 0);
    EXPECT_EQ(USER_DATA()["charas"][104]["equip"].size(), 1);
}

TEST_F(SelectMenu, DressesACharacterAndSetsABoosterAndADish) {
    const SlotOptions slot{.teamNo = 1, .teamSetting = [](int, int) {}};
    open(SelectList::Avatar, {.charaNo = 101});
    game.press("装備");
    EXPECT_EQ(USER_DATA()["charas"][101]["avatar_no"], 501);
    open(SelectList::Fairy, {.charaNo = 101, .slot = slot});
    game.press("編成する");
    EXPECT_EQ(wearerOf(USER_DATA()["fairys"][1]), 101);
    open(SelectList::Fairy, {.charaNo = 101, .isEquip = true, .slot = slot});
    // With isEquip set, pressing the first cell takes the booster off again.
    game.pressName("cell1");
    EXPECT_EQ(wearerOf(USER_DATA()["fairys"][1]), std::nullopt);
    open(SelectList::Dinner, {.slot = {.teamNo = 1, .dinnerIndex = 2, .dinnerSetting = [](int) {}}});
    game.press("設定する");
    EXPECT_THAT(game.requests(), ElementsAre("reqcode@806&teamNo@1&itemSlot@2&itemNo@60001"));
    EXPECT_FALSE(isOpen());
}

TEST_F(SelectMenu, EmptiesFillsAndRaisesASkillSlot) {
    const Record chara = USER_DATA()["chara_players"][1];
    // A copy, so marking it as equipped leaves the player's own skill alone. The menu and the test
    // share this copy, which is why the change can be read from it below.
    Record skill = chara["active_skill_data"][1].clone();
    skill.set("is_equip", true);
    // Stands in for the real window and replies at once with the highest level and 77 points. The
    // menu has to take both from the reply.
    upcalls<GrowthWindows>().skillLevelUp = [](const Record&, const Record& raised, bool, const OnReply& done) {
        done(Reply(Record::map({{"level", raised["max_level"]}, {"skill_point", 77}}).json()));
    };
    open(SelectList::Skill, {.list = {skill}, .isEquip = true, .skill = {.charaData = chara}});
    game.pressName("cell1");
    EXPECT_EQ(skill["is_equip"], false);
    game.press("装備");
    EXPECT_TRUE(game.shows("装備中"));
    game.press("強化");
    EXPECT_THAT(game.texts(), IsSupersetOf({"77", "最大レベル"}));
}

TEST_F(SelectMenu, HandsTheSelectionToTheEnhancementHook) {
    std::vector<int> heard;
    open(SelectList::Fairy, {.enhanceFunc = [&](const Enhancement& e) { heard.push_back(e.data["fid"].integer()); },
                             .enhanceInfo = [&](const Record& unit, bool) { heard.push_back(unit["fid"].integer()); }});
    // No cell has been pressed yet, so the hook gets the unit that the menu selects by itself,
    // which is 1. Choosing cell3 then reports 3 through the other hook.
    game.pressName("enhanceButton");
    game.pressName("cell3");
    EXPECT_THAT(heard, ElementsAre(1, 3));
    EXPECT_FALSE(game.shows("契約解除") || game.findName("lock").alive());
}

TEST_F(SelectMenu, HandsInADeliveryOnceItIsComplete) {
    const Record piece = firstPiece(70002);
    bool delivered = false;
    open(SelectList::Equip,
         {.delivery = DeliveryOptions{Record::parse(R"([{"no": 70002, "num": 1}, {"no": 60001, "num": 3}])"), 7, true,
                                      [&](const Reply&) { delivered = true; }}});
    game.pressName("cell1");
    // Only the first requirement is met at this point, so the menu names the shortage and sends
    // nothing.
    game.press("納品する");
    EXPECT_TRUE(game.shows("必要なアイテムが足りません"));
    game.pressName("requirement2");
    game.pressName("cell1");
    game.press("納品する");
    game.press("はい");
    // A piece is named by its eid, a dish by its number. One press on the dish covered all 3 that
    // were asked for.
    EXPECT_THAT(game.requests(),
                ElementsAre("reqcode@1510&rewardKey@7&equips@" + piece["eid"].text() + "&dinners@60001"));
    EXPECT_TRUE(delivered && !isOpen() && !isListed(piece));
}

TEST(DeliveryChoice, NeverTakesALockedPieceNorAnyPieceTwice) {
    const Record equips = Record::parse(R"([
        {"no": 70001, "eid": 1, "performances": 1, "is_lock": 1}, {"no": 70001, "eid": 2, "performances": 2, "is_union": 1},
        {"no": 70001, "eid": 3, "performances": 9, "customname": "真", "customname_under": "改"},
        {"no": 70001, "eid": 4, "performances": 5}, {"no": 70001, "eid": 5, "hidden": 2}])");
    DeliveryChoice choice(Record::parse(R"([{"no": 70001, "num": 1, "custom_name": "-1"},
        {"no": 70001, "num": 1, "custom_name": "真改"}, {"no": 70001, "num": 1, "custom_name": "-1"}])"),
                          {}, equips);
    for (int press = 0; press < 2; ++press) {
        choice.chooseAutomatically();
        // The answer follows the requirements: 4 for the first, 3 for the one that asks for the
        // name put together from its two parts. Nothing is left for the third, since 1, 2 and 5
        // are not taken automatically. A second run changes nothing.
        EXPECT_THAT(choice.chosenEquips(), ElementsAre(4, 3));
    }
    using enum DeliveryChoice::Outcome;
    EXPECT_EQ(choice.toggle(2, equips[1]), Locked);
    EXPECT_EQ(choice.toggle(0, equips[2]), AlreadyMet);
    // Records count from 1, so this is the piece with eid 4. It moves here from the first
    // requirement, which is then open again and can take piece 2 by hand.
    EXPECT_EQ(choice.toggle(2, equips[4]), Picked);
    EXPECT_FALSE(choice.complete());
    EXPECT_EQ(choice.toggle(0, equips[2]), Picked);
    EXPECT_THAT(choice.chosenEquips(), ElementsAre(2, 3, 4));
    EXPECT_TRUE(choice.complete());
}

TEST(DeliveryChoice, SharesADishsStockAmongRequirements) {
    const Record dishes = Record::parse(R"([{"no": 60001, "num": 5}])");
    DeliveryChoice choice(Record::parse(R"([{"no": 60001, "num": 3}, {"no": 60001, "num": 3}])"), dishes, {});
    using enum DeliveryChoice::Outcome;
    EXPECT_EQ(choice.toggle(0, dishes[1]), Picked);
    // Of 5 in stock the first requirement holds 3, which leaves 2. That is too few for the second,
    // until the first is dropped and all 5 are free again.
    EXPECT_EQ(choice.stockOf(dishes[1]), 2);
    EXPECT_EQ(choice.toggle(1, dishes[1]), DishShort);
    EXPECT_EQ(choice.toggle(0, dishes[1]), Dropped);
    EXPECT_EQ(choice.stockOf(dishes[1]), 5);
}

} // namespace
} // namespace torva
