#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "old/common/earlier_state.hpp"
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

} // namespace
} // namespace torva::old
