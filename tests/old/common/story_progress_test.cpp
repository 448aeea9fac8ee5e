#include "core/game_state.hpp"
#include "old/common/earlier_state.hpp"
#include "old/common/story_progress.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

using testing::Contains;
using testing::HasSubstr;

class StoryProgress : public EarlierGame {
protected:
    StoryProgress() : EarlierGame({.account = Account::New, .tutorialState = 0, .earlier = true}) {}
};

TEST_F(StoryProgress, OnlyRisesAndSavesWhenAsked) {
    EarlierAccount& account = earlier();
    account.PLAYERSTORY = 1200;
    int done = 0;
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
    for (const Case& one : {Case{{}, true}, Case{9999, false}, Case{10000, true}}) {
        account.PLAYERSTORY = one.story;
        EXPECT_EQ(tutorialEndCheck(), one.over);
    }
}

TEST_F(StoryProgress, AFlagAddedToNoFlagsIsBracketedAndSoSet) {
    EarlierAccount& account = earlier();
    account.PLAYERFLAG.clear();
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

    setPlayerFlags("weaponMix", {.save = true});
    game.settle();
    EXPECT_EQ(game.server().account(aid())["flags"].text(), "[weaponMix]");
    EXPECT_EQ(account.PLAYERFLAG, "[weaponMix]"); // The server's string replaces the local one.
}

TEST_F(StoryProgress, ResearchBooksAreItemsInTheEarlierGenerationAndGemsInTheLive) {
    SetUserData(Record::map({{"no", 30005}, {"num", 2}}));
    EXPECT_EQ(USER_DATA()["items"][30005]["num"].integer(), 2);
    EXPECT_TRUE(USER_DATA()["gem"][30005].absent());
    game.open(Harness::blankScene);
    SetUserData(Record::map({{"no", 30006}, {"num", 1}}));
    EXPECT_TRUE(USER_DATA()["gem"][30006].present());
}

} // namespace
} // namespace torva::old
