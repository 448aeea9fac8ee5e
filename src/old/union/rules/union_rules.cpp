/*
 * Trims and measures typed texts, words the time since a logout, files received items, works out a
 * level's progress and gates the board's poll. Only filing and the gate change anything: the first
 * writes into the items it is given, the second keeps two flags between calls.
 */
#include "old/union/rules/union_rules.hpp"

#include "characters/characters.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace torva::old::unions {

TextLimits TextLimits::of(const Record& reply) {
    return {reply["maxlen"].integer(), reply["maxheight"].integer(), reply["error_text"].text()};
}

std::string withoutReturns(std::string_view text) {
    std::string kept(text);
    std::erase(kept, '\r');
    return kept;
}

std::string commentLine(std::string_view comment, int most) {
    const std::string first = withoutReturns(comment.substr(0, comment.find('\n')));
    // A short first line still ends in the mark when more text follows: "abc" before a line feed
    // becomes "abc…".
    const bool cut = first.size() < comment.size();
    if (characters::count(first) <= most && !cut) return first;
    // One character is given up for the mark, so a line of 13 keeps 11 at the default 12.
    return characters::prefix(first, most - 1) + "…";
}

bool withinLimits(std::string_view text, const TextLimits& limits) {
    const std::string plain = withoutReturns(text);
    const auto lines = static_cast<int>(std::ranges::count(plain, '\n')) + 1;
    return lines < limits.height && characters::count(plain) <= limits.len;
}

std::string sinceLogout(std::int64_t seconds) {
    if (seconds < 3600) {
        // A negative time, as from clocks that disagree, counts as 0. 59 seconds give 1 and so
        // "1分以内"; 60 give 2 and "2分前".
        const std::int64_t minutes = std::max<std::int64_t>(seconds, 0) / 60 + 1;
        return minutes <= 1 ? "1分以内" : fmt::format("{}分前", minutes);
    }
    const std::int64_t hours = seconds / 3600;
    // The 24th hour is still told in hours, so days begin at 25 hours with "1日前".
    if (hours <= 24) return fmt::format("{}時間前", hours);
    const std::int64_t days = hours / 24;
    return days > 365 ? "1年以上" : fmt::format("{}日前", days);
}

void fileNewItems(Record items, const Record& newItems) {
    for (const Record& item : newItems.values()) {
        const Record held = items[item["no"].integer()];
        if (held.present()) {
            // The sent count replaces the held one; it is not added to it.
            items.child(item["no"].integer()).set("num", item["num"]);
            continue;
        }
        items.set(item["no"].integer(),
                  Record::map({{"no", item["no"]}, {"num", item["num"]}, {"itid", item["itid"]}}));
    }
}

Record capacityOf(const Record& levels, int level) {
    if (level < 1) return {};
    return levels[level]["num"];
}

LevelProgress levelProgress(const Record& levels, int level, std::int64_t exp) {
    // `exp` in the table is a running total, so a level spans from the row below to its own. With
    // 100 below, 400 at the level and 112 gained in all, the text is "12/300" and the share 0.04.
    const Record below = level > 1 ? levels[level - 1]["exp"] : Record{};
    const Record top = level > 0 ? levels[level]["exp"] : Record{};
    const std::int64_t start = below.integer64();
    const std::int64_t span = top.integer64() - start;
    if (top.absent() || span <= 0) return {"-/-", 0};
    const std::int64_t gained = exp - start;
    return {fmt::format("{}/{}", gained, span),
            std::clamp(static_cast<double>(gained) / static_cast<double>(span), 0.0, 1.0)};
}

// Starting uses up the permission, so after `settle` another `allow` is needed before the next
// wait.
bool PollGate::start() {
    if (!allowed_ || out_) return false;
    allowed_ = false;
    out_ = true;
    return true;
}

} // namespace torva::old::unions
