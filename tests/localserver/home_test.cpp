/*
 * Tests the login bonus and the chat through request strings sent to a local server, read back
 * from its replies. The three accounts of the fixture stand for the roles in a guild, and a hook
 * gives them their seats in the chat. Days pass when a test adds to the shared clock `now`, so the
 * steps inside a test depend on their order.
 */
#include "tests/localserver/server_test.hpp"

namespace torva::server {
namespace {

class HomeServer : public ServerTest {
protected:
    /// The first account leads a guild of which the second is a member; the third has none.
    HomeServer()
        : ServerTest([this](Registry& registry) {
              // Reads `leader` and `outsider` when it runs, not when it is registered: the base
              // class is built before those members have their values.
              registry.onChatSeat([this](Player& player, Record& seat) {
                  seat.set("gid", player.uid() == outsider ? 0 : 7);
                  seat.set("moderator", player.uid() == leader);
              });
          }) {}

    // The text is joined in as it is, so it must hold no "&" or "@", which divide the fields.
    Record say(int uid, int channel, const std::string& text) {
        return server.ask(uid, "reqcode@308&chatType@" + std::to_string(channel) + "&message@" + text);
    }
    bool erases(int uid, int channel, const Record& message) {
        const std::string request = "reqcode@308&chatType@" + std::to_string(channel) + "&deleteID@";
        return server.ask(uid, request + message["id"].text())["code"].is(0);
    }

    const int leader = server.makeAccount();
    const int member = server.makeAccount();
    const int outsider = server.makeAccount();
};

TEST_F(HomeServer, TheLoginBonusComesOnceADayAndOnlyTheDailyOneStartsAgain) {
    const auto coins = held(member, item::coin);
    EXPECT_EQ(server.ask(member, "reqcode@302")["loginBonus"].size(), 2);
    EXPECT_TRUE(server.ask(member, "reqcode@302")["loginBonus"].absent());
    EXPECT_EQ(held(member, item::coin), coins + 3000);

    // Day 1 was claimed above. The first page counts to 28 and shows 1 again on day 29; the second
    // entry stops coming after day 7.
    for (int day = 2; day <= 29; ++day) {
        now += secondsPerDay;
        const Record reply = server.ask(member, "reqcode@302");
        const Record page = reply["loginBonus"][1];
        ASSERT_EQ(page["login"].integer(), day == 29 ? 1 : day);
        EXPECT_EQ(reply["loginBonus"].size(), day <= 7 ? 2 : 1);
        EXPECT_EQ(reply["reward_multi"].is(1), day == 7);
        const int todayCell = day == 7 ? 1 : page["login"].integer() - reply["loginCount"].integer();
        EXPECT_EQ(reply["loginBonus2"][1][todayCell]["login"], page["login"]);
    }
}

TEST_F(HomeServer, ChatKeepsGuildsApartAndLetsOnlyAuthorsAndGuildModeratorsDelete) {
    const Record inWorld = say(member, 1, "hello")["chat_data"].values().back();
    const Record inGuild = say(member, 2, "secret")["chat_data_guild"].values().back();
    EXPECT_TRUE(server.ask(outsider, "reqcode@307")["chat_data_guild"].absent());
    for (const Record& refused :
         {say(outsider, 2, "hi"), say(member, 3, "hi"), say(member, 1, " "), say(member, 1, std::string(131, 'a'))})
        EXPECT_NE(errorOf(refused), "");

    // The refusals come first, while both messages still exist. The leader moderates the guild,
    // which gives no right over the world channel.
    EXPECT_FALSE(erases(leader, 1, inWorld));
    EXPECT_FALSE(erases(outsider, 2, inGuild));
    EXPECT_TRUE(erases(member, 1, inWorld));
    EXPECT_TRUE(erases(leader, 2, inGuild));
}

TEST_F(HomeServer, APollCountsAMessageOfTheSameSecondAsNews) {
    const Record seen = say(member, 1, "first")["chat_data"].values().back()["message_time"];
    const std::string poll = "reqcode@307&currentTime@" + seen.text();
    // Time alone cannot decide this: the seen message and the later one share a second, yet just
    // the later one is news.
    EXPECT_FALSE(server.ask(member, poll)["new_message"].isSet());
    say(leader, 1, "second");
    EXPECT_EQ(server.ask(member, poll)["new_count"].integer(), 1);
}

} // namespace
} // namespace torva::server
