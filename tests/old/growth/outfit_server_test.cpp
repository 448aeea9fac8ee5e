/*
 * Sends the requests that put equipment on and take it off, and checks both the reply and the
 * lists that the server gives afterwards. Each request is one string of name@value pairs joined by
 * &, where reqcode picks the operation: 4044 puts a piece on a slot, 4046 clears one slot and 4048
 * clears the whole unit. The tests find a piece by its resid and then follow it by its eid, which
 * tells a stack from the piece taken out of it.
 */
#include "tests/old/growth/growth_server.hpp"

namespace torva::old::growth {
namespace {

/// The equipment requests of the earlier scene. The veteran's ツバキ (17, a type 2 unit) wears a gun in slot 1 and an
/// armour plate in slot 2; a stack of four plates lies spare.
class OutfitServer : public GrowthServerTest {
protected:
    // Fetches the list again on each call, so a call made after a request shows what that request
    // left behind.
    Record pieces() {
        Record byEid = Record::map();
        for (const Record& piece : ask("reqcode@4006")["equips"].values())
            byEid.set(piece["eid"].integer64(), piece);
        return byEid;
    }
    // Takes the first match in the list's order, and gives an empty Record when no piece has the
    // resid.
    Record pieceOf(int resid) {
        for (const Record& piece : pieces().values())
            if (piece["resid"].is(resid)) return piece;
        return {};
    }
    std::string pid(int no) { return unitOf(no)["pid"].text(); }
};

TEST_F(OutfitServer, APieceFromAStackIsWornAsARecordOfItsOwnAndRejoinsTheStackWhenTakenOff) {
    const Record stack = pieceOf(80003);
    ASSERT_EQ(stack["equip_num"].integer(), 4);
    const double fpBefore = unitOf(17)["status"]["fp"].number();

    // The flag equip_multi@0 does not fit a stack of four, so the request is refused; the same
    // request with 1 then passes.
    EXPECT_EQ(refusal(ask("reqcode@4044&pid@" + pid(17) + "&slot@4&eid@" + stack["eid"].text() + "&equip_multi@0")),
              "装備の情報が古くなっています");
    const Record worn = ask("reqcode@4044&pid@" + pid(17) + "&slot@4&eid@" + stack["eid"].text() + "&equip_multi@1");
    ASSERT_TRUE(ok(worn));
    EXPECT_NE(worn["wear_equip"]["eid"], stack["eid"]);
    EXPECT_EQ(worn["wear_equip"]["slot"].integer(), 4);
    EXPECT_GT(worn["chara_status"]["fp"].number(), fpBefore);
    // One of four is worn, so three stay. The refused request before it must have taken none.
    EXPECT_EQ(pieces()[stack["eid"].integer64()]["equip_num"].integer(), 3);
    EXPECT_EQ(unitOf(17)["equip_list"]["4"], worn["wear_equip"]["eid"]);

    const Record off = ask("reqcode@4046&pid@" + pid(17) + "&slot@4");
    ASSERT_TRUE(ok(off));
    EXPECT_EQ(off["equip_multi_eid"], stack["eid"]);
    EXPECT_EQ(pieces()[stack["eid"].integer64()]["equip_num"].integer(), 4);
    EXPECT_TRUE(pieces()[worn["wear_equip"]["eid"].integer64()].absent()) << "it rejoined the stack";
    EXPECT_EQ(refusal(ask("reqcode@4046&pid@" + pid(17) + "&slot@4")), "装備していません");
}

TEST_F(OutfitServer, APieceTakenFromAnotherUnitNamesItsFormerWearer) {
    const Record gun = pieceOf(80001);
    ASSERT_EQ(gun["pid"].text(), pid(17));
    const Record reply = ask("reqcode@4044&pid@" + pid(16) + "&slot@1&eid@" + gun["eid"].text() + "&equip_multi@0");
    ASSERT_TRUE(ok(reply));
    EXPECT_EQ(reply["old_chara_pid"].text(), pid(17));
    EXPECT_EQ(reply["old_chara_slot"].integer(), 1);
    EXPECT_TRUE(reply["old_chara_status"]["fp"].present());
    // The gun has to leave one unit's list as well as enter the other's, or it would be worn
    // twice.
    EXPECT_TRUE(unitOf(17)["equip_list"]["1"].absent());
    EXPECT_EQ(unitOf(16)["equip_list"]["1"], gun["eid"]);
}

TEST_F(OutfitServer, PiecesThatTheSlotOrTheUnitCannotTakeAreRefused) {
    const Record plate = pieceOf(80003);
    const Record missile = pieceOf(80006); // worn by type 3 units alone
    struct Case {
        std::string request;
        std::string refusal;
    };
    // The first two cases fail because the piece does not fit the slot or the unit. The others
    // name a slot, an eid or a unit that the server does not accept, and get a different text.
    const Case cases[] = {
        {"reqcode@4044&pid@" + pid(17) + "&slot@1&eid@" + plate["eid"].text() + "&equip_multi@1",
         "このユニットには装備できません"},
        {"reqcode@4044&pid@" + pid(17) + "&slot@4&eid@" + missile["eid"].text() + "&equip_multi@0",
         "このユニットには装備できません"},
        {"reqcode@4044&pid@" + pid(17) + "&slot@6&eid@" + plate["eid"].text() + "&equip_multi@1",
         "リクエストが正しくありません"},
        {"reqcode@4044&pid@" + pid(17) + "&slot@3&eid@999&equip_multi@0", "リクエストが正しくありません"},
        {"reqcode@4048&pid@999", "リクエストが正しくありません"},
    };
    // The copy is compared once after the loop, so a change left by any case shows there.
    const Record before = pieces().clone();
    for (const Case& c : cases)
        EXPECT_EQ(refusal(ask(c.request)), c.refusal) << c.request;
    EXPECT_EQ(pieces(), before);
}

TEST_F(OutfitServer, TakingAllOffFreesEveryPieceOfTheUnit) {
    const Record reply = ask("reqcode@4048&pid@" + pid(17));
    ASSERT_TRUE(ok(reply));
    EXPECT_TRUE(unitOf(17)["equip_list"].empty());
    // The wearer is recorded twice, in the unit's list and on the piece, and both must be cleared.
    for (const Record& piece : pieces().values())
        EXPECT_NE(piece["pid"].text(), pid(17));
    EXPECT_LT(reply["chara_status"]["fp"].number(), 1e9);
}

} // namespace
} // namespace torva::old::growth
