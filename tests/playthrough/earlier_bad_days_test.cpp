// The earlier generation on bad days: a veteran's tour of every earlier scene and window, with one request code or one
// script operation meeting one kind of trouble. The player must find the way back to the earlier home and see the
// account as the server keeps it. docs/playthrough.md says how to play them all.

#include "core/scene_manager.hpp"
#include "localserver/features.hpp"
#include "localserver/frame/registry.hpp"
#include "old/common/frame/top_values.hpp"
#include "tests/playthrough/bad_day.hpp"
#include "tests/playthrough/earlier_play.hpp"
#include "tests/playthrough/errands.hpp"
#include "tests/playthrough/player.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <iterator>
#include <ostream>

namespace torva::playthrough {
namespace {

using testing::IsEmpty;

bool meets(const BadDay& day, const EarlierSent& sent) {
    return day.operation.empty() ? sent.codes.contains(day.code) : sent.operations.contains(day.operation);
}

/// A veteran at the earlier home, from the logo.
void reachEarlierHome(Game& game) {
    Player player{game};
    ASSERT_TRUE(player.playUntil([&] { return game.scene() == "old.mode_home"; }, 60)) << player.lastMoves();
}

/// One play of the day; false when the trouble was never met.
bool playOnce(const BadDay& day) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    bringOn(game, day);
    bool troubled = false;
    const auto afterMove = [&](const std::vector<std::string>& requests) {
        EarlierSent now;
        now.add(requests);
        if (troubled || !meets(day, now)) return;
        troubled = true;
        if (game.holdsReply()) {
            if (game.scene() == "old.mode_logo" || game.scene() == "old.mode_title")
                game.restartAtLogo();
            else
                gm().setViewWhenFree("old.mode_home");
        }
        const bool out = backToEarlierHome(game, 40);
        EXPECT_TRUE(out) << "no way out from " << game.scene() << ": "
                         << fmt::format("{}", fmt::join(game.texts(), " | "));
        EXPECT_THAT(earlierDisagreements(game), IsEmpty()) << "on the way out";
    };
    Player player{game};
    const bool home = player.playUntil(
        [&] {
            afterMove(game.requests());
            return troubled || game.scene() == "old.mode_home";
        },
        60);
    EXPECT_TRUE(home) << player.lastMoves();
    if (!home) return true;
    game.settle();
    afterMove(game.requests());
    (void)tourEarlier(game, {.afterMove = afterMove, .done = [&] { return troubled; }, .upToErrand = day.errand});
    game.settle();
    EXPECT_THAT(earlierDisagreements(game), IsEmpty());
    return troubled;
}

/// From the logo, with the trouble on the first request of that code or operation: on the way in to the home, where
/// much is asked for, or on the tour, or on the day's errand after the errands of its feature when it is the first to
/// send it; where those alone do not bring it on, the whole tour again, with the home's entries before the errands. A
/// reply held back has its scene taken away from under it, or, before the home, the game started again by a player
/// tired of waiting. Past the trouble, the way home must be there and the account must agree; the tour then ends at
/// the next entry of the home or the next errand.
void live(const BadDay& day) {
    SCOPED_TRACE(day.listed());
    if (playOnce(day)) return;
    if (!day.errand.empty()) {
        std::fprintf(stderr, "not sent on its feature's errands alone: played again over the whole tour\n");
        BadDay whole = day;
        whole.errand.clear();
        if (playOnce(whole)) return;
    }
    ADD_FAILURE() << "the tour never sent it";
}

/// The codes and script operations that the earlier half of the local server knows.
EarlierSent known() {
    server::Registry registry;
    server::installEarlierCommon(registry);
    EarlierSent all;
    for (const auto& route : registry.routes())
        if (route.options.earlier) all.codes.insert(route.code);
    for (const auto& route : registry.scripts())
        all.operations.insert(route.operation.empty() ? route.script : route.script + " " + route.operation);
    return all;
}

/// The account as the server keeps it: level, experience, the count of each item, the partners and their levels, and
/// its union.
std::vector<std::string> accountOf(Game& game) {
    const Record user = game.server().ask(game.uid(), "reqcode@103");
    std::vector<std::string> account{fmt::format("level {}, experience {}", user["level"].text(), user["exp"].text())};
    for (const Record& item : user["bag"]["items"].values())
        account.push_back(fmt::format("item {}: {}", item["no"].text(), item["num"].text()));
    for (const Record& partner : user["partners"].values())
        account.push_back(fmt::format("partner {}: unit {} level {}", partner["pid"].text(), partner["no"].text(),
                                      partner["lv"].text()));
    // The hit points that a mission's fights took and left are the fights' chance, which each tour draws anew.
    for (const std::string& line : earlierUnionOf(game, game.uid()))
        if (!line.starts_with("mission/boss_hp:") && !line.starts_with("mission/damage/"))
            account.push_back("union " + line);
    std::ranges::sort(account);
    return account;
}

/// What one account holds that the other does not, a line each, marked by the account that holds it.
std::vector<std::string> differences(const std::vector<std::string>& troubled, const std::vector<std::string>& calm) {
    std::vector<std::string> only;
    std::ranges::set_difference(troubled, calm, std::back_inserter(only));
    for (std::string& line : only)
        line = "troubled: " + line;
    std::vector<std::string> calmOnly;
    std::ranges::set_difference(calm, troubled, std::back_inserter(calmOnly));
    for (const std::string& line : calmOnly)
        only.push_back("calm: " + line);
    return only;
}

struct Toured {
    EarlierSent sent;
    std::vector<std::string> account;
};

/// The whole tour, with the first reply to each of those codes and operations lost after the server has served it,
/// and with the server started again between its work and the reply when it `restarts`.
Toured tour(const EarlierSent& losing = {}, const TourOptions& options = {}, bool restarts = false) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    reachEarlierHome(game);
    const server::Fault lost{.losesReply = true, .restartsServer = restarts, .times = 1};
    for (const int code : losing.codes)
        game.server().setFault(code, lost);
    for (const std::string& operation : losing.operations) {
        const auto [script, name] = scriptAndOperation(operation);
        game.server().setScriptFault(script, lost, name);
    }
    Toured toured;
    toured.sent = tourEarlier(game, options);
    game.settle();
    EXPECT_THAT(earlierDisagreements(game), IsEmpty());
    toured.account = accountOf(game);
    return toured;
}

/// The features whose errands the tour takes, in its order; each feature's errands make a test of their own, from the
/// veteran's account.
constexpr std::array<std::string_view, 6> errandFeatures{"home", "growth", "commerce", "union", "battle", "bench"};

/// The feature of an errand, by its name.
std::string_view featureOf(std::string_view errand) {
    return errand.substr(0, errand.find(':'));
}

std::string_view featureOf(const Errand& errand) {
    return featureOf(errand.name);
}

/// The feature's errands alone, from the veteran's account: a tour up to its last errand takes all of them, in their
/// order. None when the feature has no errand, or when an errand before the last begins with its name, where the tour
/// would stop.
TourOptions errandsOf(std::string_view feature) {
    std::vector<std::string_view> names;
    for (const Errand& errand : earlierErrands())
        if (featureOf(errand) == feature) names.push_back(errand.name);
    EXPECT_FALSE(names.empty()) << feature;
    if (names.empty()) return {.entries = false, .errands = false};
    for (std::size_t i = 0; i + 1 < names.size(); ++i)
        if (names[i].starts_with(names.back())) {
            ADD_FAILURE() << "the tour would stop at " << names[i];
            return {.entries = false, .errands = false};
        }
    return {.entries = false, .upToErrand = names.back()};
}

/// The purchases and draws that charge the account: the shop's and its limited goods', the store's packs and crystals,
/// the union's shop and the gacha's draw, and a test build's crystals (which the tour's build, without the sandbox,
/// never buys).
constexpr std::array<int, 7> purchaseCodes{4076, 4078, 4080, 4081, 4088, 4089, 4402};

/// The parts of the tour that play their purchases through lost replies, side by side: the home's entries, and a
/// feature's errands from the veteran's account, as the lost replies' tests take them. Each names the purchases that
/// it is the first of the whole tour to send, which it must send; it loses the replies of all that it sends.
struct PurchasePart {
    std::string_view name;
    std::vector<int> firstSends;
};

const PurchasePart purchaseParts[] = {
    {.name = "entries", .firstSends = {4080, 4081, 4402}},
    {.name = "commerce", .firstSends = {4076, 4078}},
    {.name = "union", .firstSends = {4088}},
};

void PrintTo(const PurchasePart& part, std::ostream* out) {
    *out << part.name;
}

/// The tour reaches the earlier scenes and sends their requests; what the server knows and the tour never sends is
/// listed, for the reader.
TEST(EarlierBadDays, TheTourSendsTheEarlierRequestsAndEndsAsTheServerKeepsTheAccount) {
    const Toured calm = tour();
    const EarlierSent all = known();
    std::vector<int> unsentCodes;
    std::ranges::set_difference(all.codes, calm.sent.codes, std::back_inserter(unsentCodes));
    std::vector<std::string> unsentOperations;
    std::ranges::set_difference(all.operations, calm.sent.operations, std::back_inserter(unsentOperations));
    // Counted over those the server knows; the tour sends others too, such as the older table service's.
    std::fprintf(stderr, "sent %zu of %zu earlier codes and %zu of %zu script operations\nnever sent: %s\n%s\n",
                 all.codes.size() - unsentCodes.size(), all.codes.size(),
                 all.operations.size() - unsentOperations.size(), all.operations.size(),
                 fmt::format("{}", fmt::join(unsentCodes, " ")).c_str(),
                 fmt::format("{}", fmt::join(unsentOperations, ", ")).c_str());
    EXPECT_GT(calm.sent.codes.size(), 50u);
    // Files the content does not hold yet are listed, not failed on: they are drawn as placeholders.
    if (!calm.sent.missing.empty())
        std::fprintf(stderr, "missing: %s\n", fmt::format("{}", fmt::join(calm.sent.missing, ", ")).c_str());
    // Each purchase of the tour loses its reply in the part that sends it first, the way in being the entries'; one
    // that the tour never sends, in none.
    for (const int code : purchaseCodes) {
        const auto first = calm.sent.codeFirstSentIn.find(code);
        const std::string_view sender = first == calm.sent.codeFirstSentIn.end() ? "no part"
                                        : first->second.empty()                  ? "entries"
                                                                                 : featureOf(first->second);
        for (const PurchasePart& part : purchaseParts)
            EXPECT_EQ(std::ranges::find(part.firstSends, code) != part.firstSends.end(), part.name == sender)
                << code << " is first sent by " << sender << ", and the part " << part.name << " says otherwise";
    }
}

/// No request does anything twice when its reply is lost and it is sent again: every code and operation of the tour
/// loses its first reply, and the account ends as on a calm day. The home's entries and each feature's errands make a
/// test, which run side by side.
TEST(EarlierBadDays, EveryFirstReplyLostOnTheHomesEntriesChangesNothing) {
    const TourOptions entries{.errands = false};
    const Toured calm = tour({}, entries);
    const Toured troubled = tour(calm.sent, entries);
    EXPECT_THAT(differences(troubled.account, calm.account), IsEmpty());
}

TEST(EarlierBadDays, EveryErrandBelongsToAFeatureWhoseLostRepliesArePlayed) {
    for (const Errand& errand : earlierErrands())
        EXPECT_THAT(errandFeatures, testing::Contains(featureOf(errand))) << errand.name;
}

class EarlierLostReplies : public testing::TestWithParam<std::string_view> {};

TEST_P(EarlierLostReplies, EveryFirstReplyLostOnTheFeaturesErrandsChangesNothing) {
    const TourOptions errands = errandsOf(GetParam());
    ASSERT_FALSE(errands.upToErrand.empty());
    const Toured calm = tour({}, errands);
    const Toured troubled = tour(calm.sent, errands);
    EXPECT_THAT(differences(troubled.account, calm.account), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Errands, EarlierLostReplies, testing::ValuesIn(errandFeatures),
                         [](const auto& feature) { return std::string(feature.param); });

class EarlierChargedOnce : public testing::TestWithParam<PurchasePart> {};

/// The shop's purchases, the store's and the draws of a part of the tour lose their replies as the server stops, and
/// are sent again to the server as it has started anew: each is charged and granted once.
TEST_P(EarlierChargedOnce, APurchaseWhoseReplyIsLostAsTheServerRestartsIsChargedOnce) {
    const PurchasePart& part = GetParam();
    const TourOptions options = part.name == "entries" ? TourOptions{.errands = false} : errandsOf(part.name);
    ASSERT_TRUE(part.name == "entries" || !options.upToErrand.empty());
    const Toured calm = tour({}, options);
    EarlierSent buying;
    for (const int code : purchaseCodes)
        if (calm.sent.codes.contains(code)) buying.codes.insert(code);
    std::fprintf(stderr, "buys with %s\n", fmt::format("{}", fmt::join(buying.codes, " ")).c_str());
    for (const int code : part.firstSends)
        ASSERT_TRUE(buying.codes.contains(code)) << "the part never sends " << code;
    const Toured troubled = tour(buying, options, true);
    EXPECT_THAT(differences(troubled.account, calm.account), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Parts, EarlierChargedOnce, testing::ValuesIn(purchaseParts),
                         [](const auto& part) { return std::string(part.param.name); });

/// A script's reply held back stays held while its scene stands, and comes once that scene has gone; a body of another
/// operation of the same script goes by.
TEST(EarlierBadDays, AScriptsLateReplyWaitsUntilItsSceneHasGone) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    reachEarlierHome(game);
    game.answerLate("playerdata_proc.php", "mainStat");
    old::setTopValue(false);
    game.settle();
    EXPECT_FALSE(game.holdsReply()) << "another operation's reply";
    game.answerLate("playerdata_proc.php", "mainStatus");
    old::setTopValue(false);
    ASSERT_TRUE(game.until([&] { return game.holdsReply(); }));
    game.wait(3000);
    EXPECT_TRUE(game.holdsReply());
    game.open("blank");
    EXPECT_FALSE(game.holdsReply());
}

/// Days that found faults, and one of each trouble besides, on requests that grant, that charge, that load a screen,
/// and on the script client: a shop purchase answered once the hub had gone (the shop's back button was left on the
/// next screen, calling into the freed shop), a composition's (its lock stayed over every screen after), a limit
/// break's and a sale's (the client kept what the server had taken), a limit break refused with a server error (the way
/// home went between its result and the quit question over it) and a refused finish of a training (an alert whose way
/// back reads もどる).
const BadDay sample[] = {{.code = 4088, .trouble = Trouble::Late, .errand = "union: the shop"},
                         {.code = 4040, .trouble = Trouble::Late, .errand = "growth: 倉庫の合成"},
                         {.code = 4011, .trouble = Trouble::Late, .errand = "growth: 突破"},
                         {.code = 4011, .trouble = Trouble::ServerError, .errand = "growth: 突破"},
                         {.code = 4091, .trouble = Trouble::Refusal, .errand = "growth: スキル強化"},
                         {.code = 4030, .trouble = Trouble::Late, .errand = "growth: 倉庫の売却"},
                         {.code = 4036, .trouble = Trouble::Lost, .errand = "growth: 倉庫の解体"},
                         {.code = 4200, .trouble = Trouble::EmptyBody},
                         {.code = 4084, .trouble = Trouble::Late},
                         {.trouble = Trouble::WrongShape, .operation = "playerdata_proc.php mainStatus"},
                         {.trouble = Trouble::Late, .operation = "playerdata_proc.php mainStatus"},
                         {.trouble = Trouble::Dropped, .operation = "localdbgetfunc.php getItems"}};

class EarlierBadDayTest : public testing::TestWithParam<BadDay> {};

TEST_P(EarlierBadDayTest, LeavesAWayHomeAndNothingFalse) {
    live(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sample, EarlierBadDayTest, testing::ValuesIn(sample), [](const auto& day) {
    std::string name = day.param.operation.empty() ? "request" + std::to_string(day.param.code) : day.param.operation;
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name + "_" +
           (day.param.trouble == Trouble::ServerError ? "status500" : std::string(nameOf(day.param.trouble)));
});

/// The days that EARLIER_BAD_DAYS names: "all", or "4056:refusal,playerdata_proc.php mainStatus:drop".
TEST(EarlierBadDays, ChosenOnes) {
    const char* chosen = std::getenv("EARLIER_BAD_DAYS");
    if (!chosen) GTEST_SKIP() << "EARLIER_BAD_DAYS chooses the days";
    std::vector<BadDay> days;
    if (std::string_view(chosen) == "all") {
        // Each code with every trouble in turn, so that a shard cut short has still met every kind of trouble.
        // A day whose code an errand first sends plays that errand alone.
        const EarlierSent sent = tour().sent;
        for (const auto& [code, errand] : sent.codeFirstSentIn)
            for (const auto& [trouble, name] : troubleNames)
                days.push_back({.code = code, .trouble = trouble, .errand = errand});
        for (const auto& [operation, errand] : sent.operationFirstSentIn)
            for (const auto& [trouble, name] : troubleNames)
                days.push_back({.trouble = trouble, .operation = operation, .errand = errand});
        // For EARLIER_BAD_DAYS, to play them again without this first tour.
        std::string listed;
        for (const BadDay& day : days)
            listed += (listed.empty() ? "" : ",") + day.listed();
        std::fprintf(stderr, "the days: %s\n", listed.c_str());
    } else {
        days = daysIn(chosen);
    }
    const std::vector<BadDay> mine = thisShard(days, "EARLIER_BAD_DAYS_SHARD");
    for (std::size_t i = 0; i < mine.size(); ++i) {
        std::fprintf(stderr, "day %zu of %zu: %s\n", i + 1, mine.size(), mine[i].listed().c_str());
        const auto start = std::chrono::steady_clock::now();
        live(mine[i]);
        std::fprintf(stderr, "day %zu took %.0f s\n", i + 1,
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

} // namespace
} // namespace torva::playthrough
