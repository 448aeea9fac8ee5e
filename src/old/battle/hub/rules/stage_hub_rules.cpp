/*
 * Works out the hub's decisions from server records and the user record, as plain functions
 * without state. The scene and its pages pass records in and get back states, sorted rows or texts
 * to draw. Missing fields are mostly handled by defaults picked so that the comparison after them
 * comes out in a definite way, so a default is part of the rule and not a mere filler.
 */
#include "old/battle/hub/rules/stage_hub_rules.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace torva::old::battle {
namespace {

// Monday comes first: day 1 of a stage's `open` list is index 0.
constexpr std::array<const char*, 7> weekdayNames{"月", "火", "水", "木", "金", "土", "日"};
constexpr int daysInWeek = 7;
constexpr int limitedTries = 1;

bool holdsNumber(const Record& list, double number) {
    const auto values = list.values();
    return std::any_of(values.begin(), values.end(), [&](const Record& value) { return value.is(number); });
}

/// Ascending by the key, then by `no`; a stable order for equal records.
std::vector<Record> sortedBy(std::vector<Record> records, std::string_view key) {
    std::stable_sort(records.begin(), records.end(), [&](const Record& a, const Record& b) {
        const double left = a[key].number();
        const double right = b[key].number();
        if (left != right) return left < right;
        return a["no"].number() < b["no"].number();
    });
    return records;
}

} // namespace

// Not the opposite of flaggedOff(): a number such as 2 is neither, so the two can't replace each
// other.
bool truthy(const Record& flag) {
    return flag.isBool() ? flag.isSet() : flag.is(1);
}

bool flaggedOff(const Record& flag) {
    return flag.isBool() ? !flag.isSet() : flag.is(0);
}

RoundProgress readRoundProgress(const Record& round) {
    RoundProgress progress;
    // Each field falls back by itself, so one bad value does not discard the other.
    if (const auto current = round["cur_normal_round"].asNumber()) progress.current = *current;
    if (const auto newest = round["new_round"].asNumber()) progress.newest = *newest;
    return progress;
}

// With the newest round 10102, 10101 is Cleared, 10102 Newest and 10103 Locked. The current round
// plays no part.
RoundState roundState(double no, const RoundProgress& progress) {
    if (no < progress.newest) return RoundState::Cleared;
    if (no > progress.newest) return RoundState::Locked;
    return RoundState::Newest;
}

std::vector<Record> shownChapters(const Record& chapters) {
    std::vector<Record> shown;
    for (const Record& chapter : chapters.values()) {
        // Stops rather than skips: a chapter after an empty one stays hidden even if it has
        // rounds.
        if (chapter["rounds"].empty()) break;
        shown.push_back(chapter);
    }
    return shown;
}

// The result is an index into the list passed in, so it fits the pages only if they were built
// from that same list.
int pageOfRound(const std::vector<Record>& chapters, double round) {
    for (std::size_t page = 0; page < chapters.size(); ++page)
        for (const Record& entry : chapters[page]["rounds"].values())
            if (entry["no"].is(round)) return static_cast<int>(page);
    return 0;
}

ChestState chestState(const Record& chapter, int n) {
    if (chapter["chapter_reward"][n].is(1)) return ChestState::Claimed;
    // With 20 stars and flags of 0, chest 2 is claimable and chest 3, which needs 30, is closed. A
    // flag that is neither 1 nor 0 gives Closed whatever the stars.
    if (chapter["chapter_reward"][n].is(0) && chapter["totalStar"].number() >= n * starsPerChest)
        return ChestState::Claimable;
    return ChestState::Closed;
}

double chestStars(const Record& chapter, int n) {
    return chapter[fmt::format("starnum{}", n)].number(starsPerChest);
}

std::string contentLines(const Record& items, const std::function<std::string(const Record&)>& nameOf) {
    std::string lines;
    for (const Record& entry : items.values()) {
        if (!lines.empty()) lines += "\n";
        // Entries are read from index 1: the item first, then the quantity, which is "0" when
        // missing.
        lines += fmt::format("{} x{}", nameOf(entry[1]), entry[2].text("0"));
    }
    return lines;
}

std::string openDaysText(const Record& open) {
    if (open.size() >= daysInWeek) return "全曜日開放";
    std::string text;
    for (const Record& day : open.values()) {
        const int no = day.integer();
        // Keeps the index into the seven names in range. Days 1, 9 and 3 give "月/水 限定".
        if (no < 1 || no > daysInWeek) continue;
        if (!text.empty()) text += "/";
        text += weekdayNames[no - 1];
    }
    return text + " 限定";
}

std::vector<DailyEntry> dailyEntries(const Record& stages, const Record& status) {
    std::vector<DailyEntry> today;
    std::vector<DailyEntry> others;
    // The default of -1 is no weekday, so without `day_of_week` no stage counts as open today.
    const double weekday = status["day_of_week"].number(-1);
    for (const Record& stage : stages.values()) {
        if (!stage["open"].isList() && !stage["open"].isMap()) continue;
        DailyEntry entry{.stage = stage, .openToday = holdsNumber(stage["open"], weekday)};
        if (stage["type"].is(limitedTries))
            if (const auto left = status["challenge_times"][stage["no"].text()].asNumber()) entry.triesLeft = *left;
        // A stage open today with 0 tries left is disabled, yet stays in the first group, since
        // the grouping looks at the weekday alone.
        entry.enabled = entry.openToday && (!entry.triesLeft || *entry.triesLeft > 0);
        entry.banner = stage["img"].text();
        (entry.openToday ? today : others).push_back(std::move(entry));
    }
    // Both groups keep the list order of the stages.
    today.insert(today.end(), others.begin(), others.end());
    return today;
}

std::vector<Record> difficultiesOf(const Record& difficulties, const Record& stageNo) {
    std::vector<Record> rows;
    // The two defaults differ on purpose of the comparison: a row without `round_no` never matches
    // a stage without a number.
    for (const Record& row : difficulties.values())
        if (row["round_no"].number(-1) == stageNo.number(-2)) rows.push_back(row);
    return sortedBy(std::move(rows), "difficulty");
}

std::string difficultyPicture(const DailyEntry& entry) {
    if (entry.banner.empty()) return {};
    return fmt::format("image/document/dailystage/{}_in.png", entry.banner);
}

bool eventRunning(const Record& event) {
    if (flaggedOff(event["eventflag"])) return false;
    // The missions must also be non-empty; an event with settings and progress but no missions is
    // not shown.
    return event["table_data"].isMap() && event["event_info"].isMap() && event["mission_data"].isCollection() &&
           !event["mission_data"].empty();
}

int leaderPid(const Record& favorite) {
    const int pid = favorite.integer(0);
    return pid < 1 ? defaultLeader : pid;
}

EventOffer eventOffer(const Record& type) {
    const double kind = type.number(1);
    if (kind <= 1) return EventOffer::Gacha;
    if (kind == 2) return EventOffer::Shop;
    return EventOffer::None;
}

MissionState missionState(int n, const Record& stageNo) {
    // Without a stage number the player stands at mission 1, so that one is Current and the rest
    // are Ahead.
    const double reached = stageNo.number(1);
    if (n < reached) return MissionState::Cleared;
    if (n == reached) return MissionState::Current;
    return MissionState::Ahead;
}

// With `max_chapter` 2 and `stage_no` 2, the dots after node 1 are lit, after node 2 dots 1 and 2
// are lit and 3 is greyed, and after node 3 all are greyed.
bool dotGreyed(int stage, int dot, const Record& progress) {
    const double furthest = progress["max_chapter"].number(1);
    if (stage > furthest) return true;
    return stage == furthest && dot > progress["stage_no"].number(1);
}

std::vector<Record> shopGoods(const Record& eventShop, const Record& eventNo) {
    return sortedBy(eventShop[eventNo.text()].values(), "order");
}

std::optional<std::string> unavailableReason(const Record& goods) {
    // Only a boolean false blocks the goods here; a missing `open` passes. This reason goes before
    // the one for used-up purchases.
    if (goods["open"].isBool() && !goods["open"].isSet()) return "まだ開放されていません";
    if (goods["times"].number() <= 0) return "これ以上購入出来ません";
    return std::nullopt;
}

int mostPurchasable(double owned, const Record& goods) {
    const double price = goods["price"][2].number();
    // Also keeps the division below from a price of zero. Owning 250 at a price of 100 gives 2, or
    // 1 when a single purchase is left.
    if (owned <= 0 || price <= 0) return 0;
    return static_cast<int>(std::min(std::floor(owned / price), goods["times"].number()));
}

} // namespace torva::old::battle
