/*
 * Picks the toast for a refused invite code, and sorts and measures the list of candidates, each
 * from its argument alone.
 */
#include "old/common/rules/invite_code.hpp"

#include <algorithm>

namespace torva::old {

int inviteRefusalText(const Record& reply) {
    const std::string reason = reply["info"].text() + " " + reply["messe"].text();
    struct Reason {
        std::string_view word;
        int text;
    };
    // The order decides when several words occur: "lv inviteMax" gives 600069.
    for (const Reason& r :
         {Reason{"already", 600068}, Reason{"lv", 600069}, Reason{"inviteMax", 600070}, Reason{"inviteId", 600071}})
        if (reason.find(r.word) != std::string::npos) return r.text;
    return 600072;
}

std::vector<Record> candidatesByLogin(const Record& list) {
    std::vector<Record> rows = list.values();
    // Candidates with the same login keep the order in which the list gave them.
    std::ranges::stable_sort(
        rows, [](const Record& a, const Record& b) { return a["login"].number() > b["login"].number(); });
    return rows;
}

double candidateScrollRange(std::size_t rows) {
    constexpr std::size_t shown = 3;
    constexpr double rowHeight = 61;
    // 5 rows give (5 - 3) * 61 = 122.
    return rows > shown ? static_cast<double>(rows - shown) * rowHeight : 0;
}

} // namespace torva::old
