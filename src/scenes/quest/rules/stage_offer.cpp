/*
 * Answers what a chosen stage allows at one difficulty: its title, whether it is open, the
 * attempts left, whether skipping is allowed and what the start button does. The answers are read
 * from the shared list row at the time of asking. Spending and restoring attempts write `times`
 * back into that row and settle whether a restore is offered, which the verdict looks at before
 * anything else.
 */
#include "scenes/quest/rules/stage_offer.hpp"

#include <algorithm>

namespace torva::quest {
namespace {

struct KindNames {
    std::string_view page;
    std::string_view battleType;
};

/// In the order of `StageKind`.
constexpr KindNames kindNames[] = {
    {"mainStage", "NORMAL"}, {"dailyStage", "DAILY"}, {"eventStage", "EVENT"}, {"charaStage", "CHARA"}};

} // namespace

std::string_view pageNameOf(StageKind kind) {
    return kindNames[static_cast<int>(kind)].page;
}

std::string_view battleTypeOf(StageKind kind) {
    return kindNames[static_cast<int>(kind)].battleType;
}

bool isFalse(const Record& flag) {
    return flag.present() && !flag.isSet();
}

StageOffer::StageOffer(StageKind kind, Record listRow, int difficulty)
    : kind_(kind), listRow_(std::move(listRow)), difficulty_(difficulty) {
    // `stage()` looks up the difficulty just stored, so this has to follow the initialisers. A
    // stage with difficulties 1 and 2 that is asked for 3 ends at 1.
    if (stage().absent()) difficulty_ = 1;
}

std::vector<int> StageOffer::difficulties() const {
    std::vector<int> found;
    // Keys that are not whole numbers and difficulties without rows are left out.
    for (const auto& [key, rows] : entry().entries())
        if (const auto difficulty = Record(key).asInteger(); difficulty && !rows.empty()) found.push_back(*difficulty);
    std::ranges::sort(found);
    return found;
}

std::string StageOffer::title() const {
    return (kind_ == StageKind::Daily ? listRow_ : stage())["name"].text();
}

std::optional<int> StageOffer::dailyType() const {
    return kind_ == StageKind::Daily ? listRow_["daily_type"].asInteger() : std::nullopt;
}

bool StageOffer::open() const {
    if (kind_ == StageKind::Event && listRow_["close_time"].isSet()) return false;
    // A missing `is_open` counts as open; only a flag that is there and unset closes the stage.
    return stage().present() && !isFalse(stage()["is_open"]);
}

std::optional<int> StageOffer::attemptsLeft() const {
    if (kind_ == StageKind::Main || listRow_["not_limit"].isSet()) return std::nullopt;
    return listRow_["times"].integer();
}

bool StageOffer::skipAllowed() const {
    // As a collection, the row's `first_clear` lists the cleared difficulties, and this one must
    // be among them. In any other form the stage's own flags decide.
    if (const Record cleared = listRow_["first_clear"]; cleared.isCollection())
        return std::ranges::any_of(cleared.values(), [this](const Record& one) { return one.is(difficulty_); });
    return !stage()["drop_first"].isSet() || stage()["first_clear"].isSet();
}

StartVerdict StageOffer::verdict(double fuel) const {
    // Must come first: after the last attempt is spent `exhausted()` holds as well, and NoAttempts
    // would hide the offer.
    if (offersRestore_) return StartVerdict::Restore;
    if (!open()) return StartVerdict::Closed;
    if (exhausted()) return StartVerdict::NoAttempts;
    return fuel < fuelCost() ? StartVerdict::NoFuel : StartVerdict::Go;
}

void StageOffer::spendOnQuickClear(int count) {
    if (!attemptsLeft()) return;
    listRow_.set("times", listRow_["times"].number() - count);
    // Reads the `times` just written. A daily stage with 3 attempts and a count of 3 comes to 0
    // and offers the restore; with a count of 2 it does not.
    offersRestore_ = exhausted() && dailyType();
}

void StageOffer::restoreAttempts(int times) {
    listRow_.set("times", times);
    offersRestore_ = false;
}

} // namespace torva::quest
