/*
 * Checks the guild's decisions as plain functions of records, with no scene or server running.
 * Most cases build small JSON records, pass them to one rule and compare the enum, number or text
 * that comes back. Cases that need a player share one builder, which fixes the player's uid and
 * the numbers of the offices. The raid clock and the offering keep state between calls, so the
 * order of the calls in their tests is part of what is checked.
 */
#include "scenes/guild/rules/buff.hpp"
#include "scenes/guild/rules/donation.hpp"
#include "scenes/guild/rules/member_actions.hpp"
#include "scenes/guild/rules/navigation.hpp"
#include "scenes/guild/rules/raid_rules.hpp"

#include <gmock/gmock.h>

namespace torva::guild {
namespace {

// The player is always uid 7. Post 1 is the master and 2 the submaster; a post outside that table,
// such as 0, stands for an ordinary member.
GuildState stateOf(int post, std::string_view guild = "{}", int attempts = 4) {
    return {.guild_data = Record::parse(guild),
            .guild_user = Record::map({{"uid", "7"}, {"user_post", post}, {"raid_battle_count", attempts}}),
            .user_post = Record::map({{"MASTER", 1}, {"SUBMASTER", 2}})};
}

TEST(GuildRules, WithoutAGuildNoWayBackLeadsToItsPages) {
    // The flag alone changes where guildRaid leads, while a view name that the rules do not know
    // falls back to the home scene even when the flag is true.
    EXPECT_EQ(wayBack(viewNamed("guildRaid"), true), WayBack::GuildHome);
    EXPECT_EQ(wayBack(viewNamed("guildRaid"), false), WayBack::HomeScene);
    EXPECT_EQ(wayBack(viewNamed("material"), false), WayBack::HomeScene);
    EXPECT_EQ(wayBack(viewNamed("guildCreate"), false), WayBack::FirstPage);
    EXPECT_EQ(wayBack(viewNamed("unheard of"), true), WayBack::HomeScene);
}

TEST(GuildRules, OnlyTheMasterHasButtonsOnOtherMembersRows) {
    using enum MemberAction;
    const struct {
        int ownPost, uid, post;
        MemberListMode mode;
        MemberButtons buttons;
    } cases[] = {
        {1, 7, 1, {}, {BeginTransfer, Leave}},
        {1, 7, 1, {.transferring = true}, {.outer = EndTransfer}},
        {1, 8, 2, {}, {Expel, Depose}},
        {1, 8, 0, {}, {.inner = Expel}},
        {1, 8, 0, {.mayAppoint = true}, {Expel, Appoint}},
        {1, 8, 2, {.transferring = true}, {.outer = Transfer}},
        {2, 7, 2, {}, {.outer = Leave}},
        {2, 8, 0, {.mayAppoint = true}, {}},
    };
    // The streamed pointer difference is the index of the failing case, counted from 0.
    for (const auto& row : cases)
        EXPECT_EQ(
            memberButtons(stateOf(row.ownPost), Record::map({{"uid", row.uid}, {"user_post", row.post}}), row.mode),
            row.buttons)
            << &row - cases;
}

TEST(GuildRules, TheRaidButtonChecksCostThenAttemptsThenOffice) {
    // The limit is inclusive: 99 stamina against a cost of 100 lacks the cost, while 100 passes
    // and lets the next check decide.
    const char* poor = R"({"raid_free_count": 0, "cost_master": {"cost": 100}, "total_stamina": 99})";
    const char* justEnough = R"({"raid_free_count": 0, "cost_master": {"cost": 100}, "total_stamina": 100})";
    const char* running = R"({"raid_battle": true, "raid_free_count": 0, "cost_master": {"cost": 100}})";
    EXPECT_EQ(raidEntry(stateOf(0, poor)), RaidEntry::LacksCost);
    EXPECT_EQ(raidEntry(stateOf(0, justEnough)), RaidEntry::NotAnOfficer);
    // With no raid running, zero attempts do not stop an officer from choosing a difficulty.
    // Attempts count once a raid runs: there even the master is turned away at 0, and an ordinary
    // member with 4 may sortie.
    EXPECT_EQ(raidEntry(stateOf(2, justEnough, 0)), RaidEntry::ChooseDifficulty);
    EXPECT_EQ(raidEntry(stateOf(0, running)), RaidEntry::Sortie);
    EXPECT_EQ(raidEntry(stateOf(1, running, 0)), RaidEntry::NoAttemptsLeft);

    const Record stage = Record::map({{"difficult", "初級"}});
    EXPECT_EQ(openingQuestion(Record::parse(poor), stage), "コストを100消費して拠点防衛戦初級を開始しますか。");
    // A reply without raid_free_count gets the question without a price, although it names a cost.
    EXPECT_EQ(openingQuestion(Record::parse(R"({"cost_master": {"cost": 1}})"), stage),
              "拠点防衛戦初級を開始しますか。");
}

TEST(GuildRules, TheRaidClockKeepsItsOwnCountUntilThatRunsOut) {
    const auto running = [](int seconds) { return Record::map({{"raid_battle", true}, {"time_limit", seconds}}); };
    RaidClock clock;
    // 125 seconds seen at 1000 end at 1125, so 120 are left at 1005. The 999 reported next is
    // ignored because the clock is still counting. After it has run out at 1200 a new limit is
    // taken up, and 600 gives 599 one second later. A record without a raid clears the clock.
    clock.follow(running(125), 1000);
    EXPECT_EQ(clock.advance(1005), 120);
    clock.follow(running(999), 1005);
    EXPECT_EQ(clock.timeLimit(), 120);
    EXPECT_EQ(clock.advance(1200), std::nullopt);
    clock.follow(running(600), 1200);
    EXPECT_EQ(clock.advance(1201), 599);
    clock.follow(Record::map(), 1201);
    EXPECT_EQ(clock.timeLimit(), std::nullopt);
}

TEST(GuildRules, ATieLeavesBothGuildsAhead) {
    // Without any points the share is 0 rather than the result of dividing by a zero total.
    // Otherwise it is the own part of the sum: 100 / (100 + 300) = 0.25.
    EXPECT_EQ(GvgSide::of(0, 0).share, 0);
    EXPECT_EQ(GvgSide::of(5, 5).verdict(true), "WIN");
    EXPECT_EQ(GvgSide::of(100, 300).share, 0.25);
    EXPECT_EQ(GvgSide::of(100, 300).verdict(false), "劣勢");
}

TEST(GuildRules, ABuffReadsItsTextsAndItsCostFromTheNextLevel) {
    const Record costs = Record::parse(R"({"1": {"cost": 100}, "2": {"note": 1}})");
    const auto at = [&](Record level) {
        return Buff(Record::map({{"info", "rate%/rate"}, {"rate", 1.5}, {"data", Record::map({{"level", level}})}}),
                    costs);
    };
    // A missing level counts as 0, and both places where the text says rate are filled in. The
    // next effect at level 1 is 1.5 * 2 = 3.
    EXPECT_EQ(at({}).effect(), "0%/0");
    EXPECT_EQ(at({}).raiseWith(100), Buff::Raise::Possible);
    EXPECT_EQ(at({}).raiseWith(99), Buff::Raise::LacksPoints);
    EXPECT_EQ(at(1).nextEffect(), "3%/3");
    // The price is read from the row of the next level. Row 2 exists without a cost, so the text
    // is "--" and 0 points are enough. There is no row 3, which makes level 2 the maximum however
    // many points are held.
    EXPECT_EQ(at(1).costText(), "--");
    EXPECT_EQ(at(1).raiseWith(0), Buff::Raise::Possible);
    EXPECT_EQ(at(2).levelText(), "Lv:Max");
    EXPECT_EQ(at(2).raiseWith(1e9), Buff::Raise::AtMaximum);
}

TEST(GuildRules, DonationsCountEveryDishAgainstTheCapAndCoinsAsFarAsTheyGo) {
    const Record table = Record::parse(R"({"1": {"exp": 0}, "2": {"exp": 860, "coin_exp": 10}, "3": {"exp": 1000}})");
    const Record level = Record::parse(R"({"level": 2, "now_exp": 40, "next_exp": 100})");
    const Record dish = Record::map({{"no", 60001}, {"num", 2}});
    Offering offering;
    offering.toggle(dish, 50);
    EXPECT_FALSE(reachesCap(table, level, offering.gain()));
    offering.changeCount(dish, 1);
    // This second step changes nothing: the player owns 2 of the dish, so the count stays at 2.
    offering.changeCount(dish, 1);
    EXPECT_EQ(offering.list(), "60001,2");
    EXPECT_TRUE(reachesCap(table, level, offering.gain()));

    // At 10 coins for a point, 600 coins give 60 points. 259 give 25, and the remaining 9 coins
    // buy nothing.
    EXPECT_EQ(CoinRate::at(table, level, 600).mostPoints, 60);
    EXPECT_EQ(CoinRate::at(table, level, 259).mostPoints, 25);
}

TEST(GuildRules, LockedWornAndSpentThingsAreNotOffered) {
    const Record user = Record::parse(R"({"equips": [
        {"eid": 1, "genre": 1}, {"eid": 2, "genre": 2}, {"eid": 3, "genre": 1, "is_lock": 1},
        {"eid": 4, "genre": 1, "chara_no": 101}, {"eid": 5, "genre": 1, "hidden": 3}], "dinner": [{"no": 1, "num": 0}]})");
    // Of the genre 1 pieces, eid 3 is locked, eid 4 is worn and eid 5 is hidden, which leaves eid
    // 1. The dinner entry drops out because its num is 0.
    EXPECT_THAT(donatable(Material::Weapon, user), testing::ElementsAre(user["equips"][1]));
    EXPECT_THAT(donatable(Material::Armor, user), testing::ElementsAre(user["equips"][2]));
    EXPECT_TRUE(donatable(Material::Dinner, user).empty());
}

} // namespace
} // namespace torva::guild
