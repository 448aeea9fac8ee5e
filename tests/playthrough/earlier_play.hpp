#pragma once

#include "tests/support/game.hpp"

#include <map>
#include <set>
#include <string>

namespace torva::playthrough {

/// The earlier home's controls, by name, from which the tour sets out: its side column, its stage, gacha and union
/// buttons, the purchase bonus, the player's icon, the options and the bottom menu.
inline constexpr std::array earlierHomeEntries{
    "presentsButton", "newsButton",  "missionsButton", "otherButton",  "bonusButton", "stageButton",
    "gachaButton",    "unionButton", "secretaryIcon",  "optionGear",   "footer_bag",  "footer_stage",
    "footer_card",    "footer_base", "footer_shop",    "footer_union", "chatButton",  "eventBanner"};

/// What the earlier generation sent, and what it missed: its request codes, and its script operations as "script t"
/// ("playerdata_proc.php mainStatus"; a body without an operation as the script's name alone).
struct EarlierSent {
    std::set<int> codes;
    std::set<std::string> operations;
    /// Where each was first sent: the errand's name, or empty on the way in and the home's entries.
    std::map<int, std::string> codeFirstSentIn;
    std::map<std::string, std::string> operationFirstSentIn;
    /// The files that were needed and not found on the way.
    std::set<std::string> missing;
    /// Keeps what those requests sent, and where a code or operation first was, the stretch of the tour named so.
    void add(const std::vector<std::string>& requests, std::string_view where = {});
};

/// Answers and closes what stands over the earlier home when it opens (the review question, the login bonus, the
/// news), until the home itself can be used; false when it stays covered.
[[nodiscard]] bool clearEarlierHome(Game& game);
/// Back to a usable earlier home from wherever the player stands: windows closed, the back button, the bottom menu's
/// home, at most that many moves; false when there is no way. `afterMove` runs after each of them.
[[nodiscard]] bool backToEarlierHome(Game& game, int moves = 30, const std::function<void()>& afterMove = {});

struct TourOptions {
    /// Runs after each thing done, with what has been sent since the last call.
    std::function<void(const std::vector<std::string>& requests)> afterMove;
    /// Ends the tour early once it holds, at the next entry of the home.
    std::function<bool()> done;
    /// How many controls the tour tries on the way from one entry of the home.
    int movesPerEntry = 60;
    /// The home's entries, and the errands after them, which set out from the veteran's account as the entries leave
    /// it.
    bool entries = true;
    bool errands = true;
    /// When named (by the start of its name), the tour takes that errand alone, after the errands of its feature
    /// before it (whose account it counts on), and no entry of the home: a bad day on a request that the errand is the
    /// first to send need not play the whole tour before it.
    std::string_view upToErrand;
};

/// A veteran of the earlier generation, from its home: each entry of `earlierHomeEntries` pressed, then every control
/// of what it opened tried in turn, each screen's untried ones first, confirmations too, so that each scene and window
/// does its main action (a claim, a draw, a purchase, a sortie, a level-up); then back home. Whatever goes wrong fails
/// the test. Gives what it sent.
EarlierSent tourEarlier(Game& game, const TourOptions& options = {});

/// An account's document as the server keeps it, without the clocks that follow the time alone.
[[nodiscard]] Record keptAccount(Game& game, int uid);
/// The top-level fields in which two documents differ.
[[nodiscard]] std::vector<std::string> changedFields(const Record& before, const Record& after);

/// The earlier union that the account belongs to as the server keeps it, a line a fact: its settings, members and their
/// posts, applications, board, log, construction and mission, without the clocks (a time reads "(time)", and a map
/// keyed by times numbers its entries in order); "no union" when it belongs to none.
[[nodiscard]] std::vector<std::string> earlierUnionOf(Game& game, int uid);

/// Where the client's idea of the earlier account differs from the server's user record.
[[nodiscard]] std::vector<std::string> earlierDisagreements(Game& game);

} // namespace torva::playthrough
