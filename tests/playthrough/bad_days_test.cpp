// The play-through on bad days: one request at a time meets one kind of trouble, and the player must still find a way
// home, finish and see the account as the server keeps it. docs/playthrough.md says how to play them all.

#include "core/scene_manager.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "tests/playthrough/bad_day.hpp"
#include "tests/playthrough/play.hpp"

#include <cstdlib>
#include <fmt/format.h>

namespace torva::playthrough {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// Plays it all with the trouble on the first request of that code, and takes the scene away from under a reply that is
/// held back.
void live(const BadDay& day) {
    SCOPED_TRACE(fmt::format("request {} meets {}", day.code, nameOf(day.trouble)));
    Game game{{.account = Account::None}};
    Player player{game};
    bringOn(game, day);
    std::set<int> sent;
    bool troubled = false;
    const auto afterMove = [&] {
        const std::set<int> codes = requestCodes(game);
        sent.insert(codes.begin(), codes.end());
        if (!troubled && codes.contains(day.code)) {
            troubled = true;
            if (game.holdsReply()) gm().setViewWhenFree("mode_title");
            // The tutorial leads the player on as it will, and the play-through has to finish it; after it, the
            // way out is the way home.
            if (tutorialState() == static_cast<int>(TutorialStep::Finished)) {
                EXPECT_TRUE(player.reachHome(40)) << "no way out\n" << player.lastMoves();
                EXPECT_THAT(disagreements(game), IsEmpty()) << "on the way out";
            }
        }
    };
    playThrough(game, player, {.afterMove = afterMove, .everyEntryShows = false});
    EXPECT_THAT(sent, Contains(day.code)) << "the play-through never sent it";
    EXPECT_THAT(disagreements(game), IsEmpty());
}

struct Played {
    std::set<int> codes;
    /// The account as the user record shows it: level, experience, the count of each item, the characters.
    std::vector<std::string> account;
};

std::vector<std::string> accountOf(Game& game) {
    const Record user = game.server().ask(game.uid(), "reqcode@103");
    std::vector<std::string> account{fmt::format("level {}, experience {}, tutorial {}", user["level"].text(),
                                                 user["now_exp"].text(), user["tutorialState"].text())};
    for (const Record& item : user["bag"]["items"].values())
        account.push_back(fmt::format("item {}: {}", item["no"].text(), item["num"].text()));
    for (const Record& chara : user["charas"].values())
        account.push_back(fmt::format("character {}", chara["no"].text()));
    std::ranges::sort(account);
    return account;
}

/// A play-through with the first reply to each of those codes lost after the server has served it, and with the
/// server started again between its work and the reply when it `restarts`.
Played play(const std::set<int>& losing = {}, bool restarts = false) {
    Game game{{.account = Account::None}};
    Player player{game};
    for (const int code : losing)
        game.server().setFault(code, {.losesReply = true, .restartsServer = restarts, .times = 1});
    Played played;
    playThrough(game, player, {.afterMove = [&] {
                    const std::set<int> codes = requestCodes(game);
                    played.codes.insert(codes.begin(), codes.end());
                }});
    played.account = accountOf(game);
    return played;
}

/// The codes that a plain play-through sends.
std::set<int> playedCodes() {
    return play().codes;
}

/// One of each trouble, on requests that grant, that lead on and that load a screen, in the tutorial and after it.
const BadDay sample[] = {{200, Trouble::Refusal},      {1219, Trouble::EmptyBody}, {601, Trouble::WrongShape},
                         {1101, Trouble::ServerError}, {302, Trouble::Dropped},    {2004, Trouble::Late},
                         {801, Trouble::Refusal},      {1101, Trouble::Lost}};

/// No request does anything twice when its reply is lost and it is sent again: every code that the play-through sends
/// loses its first reply, and the account ends as on a calm day.
TEST(BadDays, EveryFirstReplyLostChangesNothing) {
    const Played calm = play();
    const Played troubled = play(calm.codes);
    EXPECT_EQ(troubled.account, calm.account);
}

/// The purchases and the draws of the play-through lose their replies as the server stops, and are sent again to the
/// server as it has started anew: each is charged and granted once.
TEST(BadDays, APurchaseWhoseReplyIsLostAsTheServerRestartsIsChargedOnce) {
    const Played calm = play();
    std::set<int> buying;
    for (const int code : {1101, 1204, 1207, 1210, 1212, 1219})
        if (calm.codes.contains(code)) buying.insert(code);
    ASSERT_TRUE(buying.contains(1101)) << "the play-through draws no gacha";
    const Played troubled = play(buying, true);
    EXPECT_EQ(troubled.account, calm.account);
}

class BadDayTest : public testing::TestWithParam<BadDay> {};

TEST_P(BadDayTest, LeavesAWayOutAndNothingFalse) {
    live(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sample, BadDayTest, testing::ValuesIn(sample), [](const auto& day) {
    return fmt::format("request{}_{}", day.param.code,
                       day.param.trouble == Trouble::ServerError ? "status500" : nameOf(day.param.trouble));
});

/// The days that BAD_DAYS names: "all", or "300:refusal,601:late".
TEST(BadDays, ChosenOnes) {
    const char* chosen = std::getenv("BAD_DAYS");
    if (!chosen) GTEST_SKIP() << "BAD_DAYS chooses the days";
    std::vector<BadDay> days;
    if (std::string_view(chosen) == "all") {
        for (const int code : playedCodes())
            for (const auto& [trouble, name] : troubleNames)
                days.push_back({code, trouble});
    } else {
        days = daysIn(chosen);
    }
    const std::vector<BadDay> mine = thisShard(days, "BAD_DAYS_SHARD");
    for (std::size_t i = 0; i < mine.size(); ++i) {
        std::fprintf(stderr, "day %zu of %zu: request %d meets %s\n", i + 1, mine.size(), mine[i].code,
                     std::string(nameOf(mine[i].trouble)).c_str());
        live(mine[i]);
    }
}

} // namespace
} // namespace torva::playthrough
