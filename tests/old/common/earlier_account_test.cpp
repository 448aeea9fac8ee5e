#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "core/user_record.hpp"
#include "old/common/data/earlier_state.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old {
namespace {

class EarlierAccountData : public EarlierGame {};

TEST_F(EarlierAccountData, UnitsAndCostumesAreFiledByPidAndTheLiveAccountStaysItsOwn) {
    const Record& user = USER_DATA();
    EXPECT_EQ(earlier().AID, aid());
    EXPECT_EQ(user["tutorialState"].integer(), 1000);
    ASSERT_GE(user["partners"].size(), 8);
    for (const auto& [pid, partner] : user["partners"].entries())
        EXPECT_EQ(partner["pid"].text(), pid);
    for (const auto& [pid, avatar] : user["avatars"].entries())
        EXPECT_EQ(avatar["pid"].text(), pid);
    // The secretary is named by a unit number that the account owns.
    EXPECT_TRUE(std::ranges::any_of(user["partners"].values(), [&](const Record& partner) {
        return partner["no"].integer() == user["favorite_pid"].integer();
    }));
    EXPECT_EQ(user["round"]["new_round"].integer(), 31);
    EXPECT_EQ(user["items"][10001]["num"].integer(), held(10001));

    // The device's live account is another, untouched by the earlier one's kit.
    const Record live = game.server().ask(-1, "reqcode@102&oudid@" + setting().oudid);
    ASSERT_TRUE(live["uid"].present());
    EXPECT_NE(live["uid"].integer(), aid());
    EXPECT_TRUE(game.server().ask(live["uid"].integer(), "reqcode@103")["partners"].absent());
}

/// The live title logs in on the same run after the earlier one: the live record is the live login's alone, and an
/// earlier reply that comes in after it still files the earlier record.
TEST_F(EarlierAccountData, ALiveLoginAfterTheEarlierOneKeepsNoneOfItsUnitsRoundOrSecretary) {
    ASSERT_GE(USER_DATA()["partners"].size(), 8);
    const Record earlierLogin = game.server().ask(aid(), "reqcode@103");
    const Record liveAccount = game.server().ask(-1, "reqcode@102&oudid@" + setting().oudid);
    const Record liveLogin = game.server().ask(liveAccount["uid"].integer(), "reqcode@103");
    ASSERT_FALSE(liveLogin["generation"].is("earlier"));

    fileLoginData(liveLogin);
    const Record& user = USER_DATA();
    EXPECT_EQ(user["uid"].integer(), liveAccount["uid"].integer());
    EXPECT_TRUE(user["partners"].isMap());
    EXPECT_EQ(user["partners"].size(), 0);
    EXPECT_TRUE(user["round"].isMap());
    EXPECT_EQ(user["round"].size(), 0);
    EXPECT_EQ(user["favorite_pid"].integer(), -1);

    fileLoginData(earlierLogin);
    EXPECT_GE(USER_DATA()["partners"].size(), 8);
    EXPECT_EQ(USER_DATA()["round"]["new_round"].integer(), 31);
    EXPECT_EQ(USER_DATA()["favorite_pid"].integer(), earlierLogin["favorite_pid"].integer());
}

} // namespace
} // namespace torva::old
