/*
 * Formats raid times and ranks for display, straight from the values passed in.
 */
#include "scenes/quest/rules/raid_texts.hpp"

#include "base/text_tools.hpp"

namespace torva::quest {

std::string raidPeriodText(const Record& raid) {
    const auto moment = [&raid](const char* field) { return formatTime(strtotime(raid[field].text()), "%m/%d %H:%M"); };
    return moment("start_time") + "~" + moment("end_time");
}

std::string ownRankText(int rank, double damage) {
    // Rank 9999 is still written out, 10000 is not.
    return rank > 9999 || damage <= 0 ? "--" : std::to_string(rank);
}

std::string rankRangeText(const Record& reward) {
    const std::string last = reward["ranking"].text() + "位";
    // With `ranking` 10, a `min` of 4 gives "4位 ~ 10位"; without it, `end_ranking` gives "10位 ~".
    if (reward["min"].isSet()) return reward["min"].text() + "位 ~ " + last;
    return reward["end_ranking"].isSet() ? last + " ~" : last;
}

} // namespace torva::quest
