/*
 * Sends request strings for skill training straight to the game server and checks its replies and
 * the account's item counts. A start spends books and fills a slot. Once time has passed or been
 * paid for, a collection pays out the experience, while a cancel empties the slot early. The
 * helpers build a start from the unit and skill in the user record and dig answers out of the
 * nested reply. Server state carries over from request to request, so the order of the steps
 * within a test matters.
 */
#include "tests/old/common/earlier_game.hpp"

namespace torva::old::growth {
namespace {

/// The training slots, asked of the server straight.
class TrainingServer : public EarlierGame {
protected:
    Record ask(const std::string& request) { return game.server().ask(aid(), request); }
    static bool ok(const Record& reply) { return reply["code"].is(0); }
    static std::string refusal(const Record& reply) { return reply["__bastion"]["error_data"]["error_msg"].text(); }
    /// A master table as the server holds it.
    Record table(std::string_view name) {
        // The clone outlives the callback, so the tests read a copy and leave the server's own
        // table alone.
        Record rows;
        game.server().editMaster(name, [&rows](Record& held) { rows = held.clone(); });
        return rows;
    }
    // Asks the server again at each call, so the state is the one after the latest request.
    Record slot(int n) { return ask("reqcode@4061")["skills"]["skill_lvup"][n]; }

    /// A unit of the account and the `sid` of its first skill, as the user record gives them.
    std::pair<Record, Record> firstUnit() {
        // Record lists count from 1, so index 1 is the first entry both here and in `skill_list`.
        const Record unit = ask("reqcode@103")["partners"][1];
        return {unit, unit["skill_list"][1]};
    }
    std::string start(const Record& unit, const Record& skill, int slotId, int book, int count) {
        return "reqcode@4096&pid@" + unit["pid"].text() + "&slot_id@" + std::to_string(slotId) + "&skill_id@" +
               skill["sid"].text() + "&item_id@" + std::to_string(book) + "&usecount@" + std::to_string(count);
    }
};

TEST_F(TrainingServer, AStartTakesItsBooksAndACollectionRaisesTheSkill) {
    auto [unit, skill] = firstUnit();
    ASSERT_TRUE(skill["sid"].present());
    EXPECT_EQ(skill["resid"].integer(), 6610) << "the role's first skill, of type 1, which takes the books 31001 on";
    const std::int64_t books = held(31001);
    ASSERT_TRUE(ok(ask(start(unit, skill, 1, 31001, 3))));
    EXPECT_EQ(held(31001), books - 3);
    EXPECT_TRUE(slot(1)["cur_state"].is(1));
    // The slot's `pid` holds the unit's number `no`, not the `pid` that the start request carried.
    EXPECT_EQ(slot(1)["pid"].integer(), unit["no"].integer());
    EXPECT_EQ(refusal(ask("reqcode@4098&slot_id@1")), "まだ強化が終わっていません");

    game.skipTime(1800);
    const Record collected = ask("reqcode@4098&slot_id@1");
    ASSERT_TRUE(ok(collected));
    EXPECT_TRUE(collected["levelflag"].present()) << "150 experience passes the 100 of level 1";
    EXPECT_EQ(collected["skill_lvlup_info"]["skill_resid"].integer(), 6610);
    // Level 1 takes 100 of the 150 points; the other 50 carry over into level 2.
    EXPECT_EQ(collected["partners"][1]["skill_list"][1]["level"].integer(), 2);
    EXPECT_EQ(collected["partners"][1]["skill_list"][1]["exp"].integer(), 50);
    EXPECT_FALSE(slot(1)["cur_state"].is(1));
    EXPECT_FALSE(ok(ask("reqcode@4098&slot_id@1"))) << "collected once";
}

TEST_F(TrainingServer, FinishingNowChargesTheServersCountAndCancellingFreesTheSlot) {
    auto [unit, skill] = firstUnit();
    ASSERT_TRUE(ok(ask(start(unit, skill, 2, 31002, 1)))); // 1500 seconds
    // Skipping 61 seconds leaves 1500 - 61 = 1439, just under 24 minutes. After 60 seconds exactly
    // 24 minutes would be left, and rounding up could not be told from rounding down.
    game.skipTime(61);
    const std::int64_t gems = held(10002);
    EXPECT_EQ(refusal(ask("reqcode@4091&time@23&slot_id@2")), "必要なクリスタルの数が変わりました");
    EXPECT_EQ(held(10002), gems);
    ASSERT_TRUE(ok(ask("reqcode@4091&time@24&slot_id@2")));
    EXPECT_EQ(held(10002), gems - 24) << "1439 seconds left: 24 minutes begun";
    // Finishing now only ends the wait; the experience still has to be collected, which then frees
    // slot 2.
    EXPECT_TRUE(ok(ask("reqcode@4098&slot_id@2")));

    ASSERT_TRUE(ok(ask(start(unit, skill, 1, 31001, 1))));
    // Slot 2 is free again by now, so the refusal is about the unit, which may train in one slot
    // at a time.
    EXPECT_EQ(refusal(ask(start(unit, skill, 2, 31001, 1))), "このユニットは強化中です");
    ASSERT_TRUE(ok(ask("reqcode@4100&slot_id@1")));
    EXPECT_FALSE(slot(1)["cur_state"].is(1));
    EXPECT_FALSE(ok(ask("reqcode@4100&slot_id@1"))) << "nothing left to cancel";
}

TEST_F(TrainingServer, EveryUnitKnowsItsRolesFirstSkillsEachWithItsRowAndItsBooks) {
    const Record user = ask("reqcode@103");
    ASSERT_FALSE(user["partners"].empty());
    const Record roles = table("roles");
    const Record master = table("skills");
    for (const Record& unit : user["partners"].values()) {
        const Record role = roles[unit["no"].integer64()];
        const Record skills = unit["skill_list"];
        ASSERT_EQ(skills.size(), 2U) << unit["no"].text();
        for (int place = 1; place <= 2; ++place) {
            const Record resid = skills[place]["resid"];
            // The role's column name is built from the place: place 2 reads `skill2_no`.
            EXPECT_TRUE(resid.is(role["skill" + std::to_string(place) + "_no"].number())) << unit["no"].text();
            const Record row = master[resid.integer64()];
            EXPECT_TRUE(row["name"].present() && row["icon"].present() && row["info"].present()) << resid.text();
            EXPECT_TRUE(row["skill_type"].is(place == 1 ? 1 : 2)) << resid.text() << " takes no books";
        }
    }
}

TEST_F(TrainingServer, StartsOutsideTheRulesAreRefusedAndTakeNothing) {
    auto [unit, skill] = firstUnit();
    const std::int64_t books = held(31001);
    // Slot 3, the item 30001, eleven books, three of 31003 and zero books are tried in turn on one
    // account, so a single count after the loop shows whether any of them took a 31001.
    for (const std::string& request :
         {start(unit, skill, 3, 31001, 1), start(unit, skill, 1, 30001, 1), start(unit, skill, 1, 31001, 11),
          start(unit, skill, 1, 31003, 3), start(unit, skill, 1, 31001, 0)})
        EXPECT_FALSE(ok(ask(request))) << request;
    EXPECT_EQ(held(31001), books);
    EXPECT_FALSE(slot(1)["cur_state"].is(1));
}

} // namespace
} // namespace torva::old::growth
