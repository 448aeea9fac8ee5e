/*
 * Orders the invite window's reward rows, measures its lists and reads its replies, without state
 * of its own. The refusal texts come from a substring search over the reply's reason fields, so
 * they are meant for replies that inviteDone has turned down.
 */
#include "old/common/rules/invitations.hpp"

namespace torva::old {
namespace {

/// A failing reply's reason words. A reply that succeeded is never searched: a member's name may hold any word.
std::string reasonOf(const Record& reply) {
    // The space keeps a word from forming across the end of one field and the start of the other.
    return reply["info"].text() + " " + reply["messe"].text();
}

bool names(const Record& reply, std::string_view word) {
    return reasonOf(reply).find(word) != std::string::npos;
}

} // namespace

std::vector<Record> inviteRewardRows(const Record& list) {
    std::vector<Record> rows;
    for (const std::string_view bucket : {"okcnt", "oklv", "cnt", "lv", "endcnt", "endlv"})
        for (const Record& row : list[bucket].values())
            rows.push_back(row);
    return rows;
}

double inviteListRange(std::size_t rows) {
    constexpr std::size_t shown = 4;
    constexpr double rowHeight = 70;
    // 5 rows give -30 + 70 = 40 and 6 give 110; up to 4 do not scroll.
    return rows > shown ? -30 + static_cast<double>(rows - shown) * rowHeight : 0;
}

std::optional<std::string> rewardClaimType(const Record& row) {
    // A row that has both fields is claimed as a count reward.
    if (row["cnt"].present()) return "okcnt";
    if (row["lv"].present()) return "oklv";
    return std::nullopt;
}

bool autoTicked(bool before, const Record& reply) {
    if (!reply["auto"].present()) return before;
    return reply["auto"].number() == 1;
}

bool inviteDone(const Record& reply) {
    const std::string result = reply["result"].text();
    return result == "ok" || result == "OK";
}

int mailRefusalText(const Record& reply) {
    return names(reply, "mail") ? 600050 : 0;
}

int removalRefusalText(const Record& reply) {
    // "login" is tested first, so a reason that holds both words gives 600055.
    if (names(reply, "login")) return 600055;
    if (names(reply, "lv")) return 600056;
    return 0;
}

} // namespace torva::old
