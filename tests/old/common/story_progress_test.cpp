/*
 * Checks how the story number, the flag string and the research books of an earlier account
 * change, and when an equipment slot counts as fillable. The story and flag setters write the
 * account in memory and, when asked to save, also send a request, so game.settle() has to run
 * before the server's copy or the replaced local string is read. The slot test runs without the
 * account fixture: it fills the item masters itself and swaps in its own slotReaders(), whose
 * answers it then varies between calls.
 */
#include "core/earlier_masters.hpp"
#include "core/game_state.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/frame/story_progress.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;

// A new account at tutorial state 0 has no useful story or flags yet, so each test that depends on
// PLAYERSTORY or PLAYERFLAG sets or clears it first.
class StoryProgress : public EarlierGame {
protected:
    StoryProgress() : EarlierGame({.account = Account::New, .tutorialState = 0, .earlier = true, .sandbox = true}) {}
};

TEST_F(StoryProgress, OnlyRisesAndSavesWhenAsked) {
    EarlierAccount& account = earlier();
    account.PLAYERSTORY = 1200;
    int done = 0;
    // The result tells whether the call was finished at once. 1000 lies below the 1200 held and no
    // save is asked, so the callback has already run and no request left; the saving call below
    // gives false and its callback is counted only after settle().
    EXPECT_TRUE(setPlayerStory(1000, {}, [&] { ++done; }));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(game.requests().empty());

    EXPECT_FALSE(setPlayerStory(1500, {.save = true}, [&] { ++done; }));
    EXPECT_EQ(account.PLAYERSTORY, 1500);
    game.settle();
    EXPECT_THAT(game.requests(), Contains(HasSubstr("t@storySave&mid@" + std::to_string(aid()) + "&story@1500")));
    EXPECT_EQ(done, 2);
    EXPECT_EQ(game.server().account(aid())["story"].integer(), 1500);

    struct Case {
        std::optional<int> story;
        bool over;
    };
    // A missing story counts as a finished tutorial, and the limit itself is included: 9999 is
    // still inside it, 10000 is past it.
    for (const Case& one : {Case{{}, true}, Case{9999, false}, Case{10000, true}}) {
        account.PLAYERSTORY = one.story;
        EXPECT_EQ(tutorialEndCheck(), one.over);
    }
}

TEST_F(StoryProgress, AFlagAddedToNoFlagsIsBracketedAndSoSet) {
    EarlierAccount& account = earlier();
    account.PLAYERFLAG.clear();
    // The name goes in bare and is stored in brackets, while checkPlayerFlags takes the bare name.
    // Adding a flag already held leaves the string as it was, and an empty flag is finished at
    // once even with save set.
    setPlayerFlags("weaponMix", {});
    EXPECT_TRUE(checkPlayerFlags("weaponMix"));
    EXPECT_EQ(account.PLAYERFLAG, "[weaponMix]");
    setPlayerFlags("weaponMix", {});
    EXPECT_EQ(account.PLAYERFLAG, "[weaponMix]");
    EXPECT_TRUE(setPlayerFlags("", {.save = true}));

    account.PLAYERFLAG.clear();
    setPlayerFlags("[weaponSlotSet][materialRare31st]", {}); // The login's whole string.
    EXPECT_TRUE(checkPlayerFlags("materialRare31st"));
    EXPECT_FALSE(checkPlayerFlags("weaponMix"));

    // The two flags set above were never saved, so the server knows neither. Saving a third makes
    // its string just [weaponMix], and taking that over drops the two local ones.
    setPlayerFlags("weaponMix", {.save = true});
    game.settle();
    EXPECT_EQ(game.server().account(aid())["flags"].text(), "[weaponMix]");
    EXPECT_EQ(account.PLAYERFLAG, "[weaponMix]"); // The server's string replaces the local one.
}

TEST_F(StoryProgress, ResearchBooksAreItemsInTheEarlierGenerationAndGemsInTheLive) {
    SetUserData(Record::map({{"no", 30005}, {"num", 2}}));
    EXPECT_EQ(USER_DATA()["items"][30005]["num"].integer(), 2);
    EXPECT_TRUE(USER_DATA()["gem"][30005].absent());
    // The same call files a research book elsewhere once a scene outside the earlier generation is
    // open; no restart or new account is needed for the switch.
    game.open(Harness::blankScene);
    SetUserData(Record::map({{"no", 30006}, {"num", 1}}));
    EXPECT_TRUE(USER_DATA()["gem"][30006].present());
}

TEST(SlotReadiness, AnEmptySlotCountsWhenItsMaterialIsOwnedOrCanBeMade) {
    Game game;
    // Material 501 is owned; 502 is made of two 601 and one 602; 503 of itself; 504 needs level 5.
    for (const auto& [no, fields] : std::map<int, Record>{
             {501, Record::map()},
             {502, Record::map({{"recipe", R"({"recipe":[{"no":601,"qty":2},{"no":602,"qty":1}]})"}})},
             {503, Record::map({{"recipe", R"({"recipe":{"no":503,"qty":1}})"}})},
             {504, Record::map({{"equipLevel", 5}})},
             {601, Record::map()},
             {602, Record::map()}}) {
        Record item = fields.clone();
        item.set("no", no);
        ITEMMASTER().set(no, item);
    }
    // Exactly enough for one 502: two of 601 and one of 602. The readers below capture this map
    // and the slots by reference, so a later change to either shows in the next checkSlotEquip.
    std::map<int, double> owned{{501, 1}, {601, 2}, {602, 1}};
    Record slots = Record::map({{"slot1no", 0}});
    slotReaders() = {
        .loadHerosData =
            [](int no) {
                // Hero 7 is the only one known and wears one piece, in its second place; any other
                // number gets the NoData answer.
                return no == 7 ? Record::map({{"equip2id", 40}}) : Record("NoData");
            },
        .loadEquipsData =
            [](int) {
                // Level 3 is what material 504, which needs 5, is measured against.
                return Record::map({{"lv", 3}, {"slot1no", 0}, {"slot2no", 0}});
            },
        .getEquipSlotMaster = [&](const Record&) { return slots; },
        .loadItemData =
            [&](int no) {
                // Indexing a std::map gives 0 for a key it lacks, so 502, 503 and 504 read as not
                // owned.
                return Record::map({{"qty", owned[no]}});
            },
    };
    struct Case {
        int material;
        bool fillable;
    };
    // 503 lists itself as its ingredient, so the search has to end there with false instead of
    // following the recipe round. Material 0 means that the slot does not exist, which is not the
    // same as an empty one.
    for (const Case& one : {Case{501, true}, Case{502, true}, Case{503, false}, Case{504, false}, Case{0, false}}) {
        slots.set("slot1no", one.material);
        EXPECT_EQ(checkSlotEquip(7), one.fillable) << one.material;
    }
    owned[601] = 1; // One short of the recipe.
    slots.set("slot1no", 502);
    EXPECT_FALSE(checkSlotEquip(7));
    // Owning 502 itself makes the short recipe irrelevant. The second argument limits the check to
    // one equipment place: the hero wears something in 2 and nothing in 3.
    owned[502] = 1;
    EXPECT_TRUE(checkSlotEquip(7, 2));
    EXPECT_FALSE(checkSlotEquip(7, 3));
    EXPECT_FALSE(checkSlotEquip(8));
}

} // namespace
} // namespace torva::old
