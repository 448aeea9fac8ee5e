/*
 * Works out the training's rules on plain records and numbers. The slot functions turn the
 * server's reply into typed records and keep the client's own list of who stands where, which
 * pickableUnits then reads. The book functions narrow the player's items to one family and bound
 * the count chosen. The rest serves the display and files returned units. Slots are counted 1 and
 * 2 throughout, as are the record lists, while the arrays start at 0.
 */
#include "old/growth/training/rules/training.hpp"

#include "scenes/common/units/skill_text.hpp"

#include <algorithm>
#include <cmath>

namespace torva::old::growth::training {
namespace {

// A missing or unreadable number becomes 0, and a fraction is cut off.
std::int64_t numberOf(const Record& value) {
    return static_cast<std::int64_t>(value.asNumber().value_or(0));
}

} // namespace

SlotRecord readSlot(const Record& record) {
    return {.inUse = record["cur_state"].isNumber() && record["cur_state"].is(1),
            .resid = numberOf(record["resid"]),
            .pid = numberOf(record["pid"]),
            .doneTime = numberOf(record["done_time"])};
}

// Both entries must be maps, or the whole reply counts as having no slots; list entries 1 and 2
// become array entries 0 and 1.
std::optional<std::array<SlotRecord, slotCount>> readSlots(const Record& reply) {
    const Record list = reply["skills"]["skill_lvup"];
    if (!list.isList() || !list[1].isMap() || !list[2].isMap()) return std::nullopt;
    return std::array<SlotRecord, slotCount>{readSlot(list[1]), readSlot(list[2])};
}

void adoptSlotUnits(Record userSkills, const std::array<SlotRecord, slotCount>& slots) {
    for (int slot = 1; slot <= slotCount; ++slot) {
        const SlotRecord& record = slots[slot - 1];
        // A slot in use without a valid unit number is filed as free too.
        setSlotUnit(userSkills, slot, record.inUse && record.pid > 0 ? record.pid : -1);
    }
}

std::int64_t slotUnit(const Record& userSkills, int slot) {
    const auto no = userSkills[slot]["pid"].asNumber();
    return no && *no > 0 ? static_cast<std::int64_t>(*no) : -1;
}

void setSlotUnit(Record userSkills, int slot, std::int64_t no) {
    // Filling up first lets slot 2 be written into an empty list: two empty maps are pushed, then
    // the second gets its `pid`.
    while (userSkills.size() < slot)
        userSkills.push(Record::map());
    if (!userSkills[slot].isMap()) userSkills.set(slot, Record::map());
    userSkills[slot].set("pid", no);
}

std::int64_t countDown(std::int64_t remaining, std::int64_t elapsed) {
    // Zero and below come back unchanged, which keeps the scene's -1 mark at -1. A clock that ran
    // backwards counts as no time: 5 left with -3 elapsed stays 5, with 8 elapsed gives 0.
    if (remaining <= 0) return remaining;
    return std::max<std::int64_t>(remaining - std::max<std::int64_t>(elapsed, 0), 0);
}

std::int64_t finishNowCost(std::int64_t remaining) {
    // Rounds up in whole numbers: 60 seconds give 119 / 60 = 1, 61 give 120 / 60 = 2.
    return remaining > 0 ? (remaining + 59) / 60 : 0;
}

// Both bounds are exclusive, so type 0 takes 30001 to 30999. An unknown type has no family, and
// booksFor then returns an empty list.
std::optional<BookFamily> bookFamily(int skillType) {
    switch (skillType) {
    case 0: return BookFamily{30000, 31000};
    case 1: return BookFamily{31000, 32000};
    case 2: return BookFamily{32000, 33000};
    default: return std::nullopt;
    }
}

int bookCap(int no) {
    switch (no) {
    case 30001:
    case 31001:
    case 32001: return 10;
    case 30002:
    case 31002:
    case 32002: return 4;
    default: return 2;
    }
}

std::vector<Book> booksFor(const Record& items, int skillType) {
    std::vector<Book> books;
    const auto family = bookFamily(skillType);
    if (!family) return books;
    // An item without a count is still listed, as 0 owned.
    for (const Record& item : items.values())
        if (const int no = static_cast<int>(numberOf(item["no"])); family->holds(no))
            books.push_back({no, item["num"].asNumber().value_or(0)});
    std::sort(books.begin(), books.end(), [](const Book& a, const Book& b) { return a.no < b.no; });
    return books;
}

BookCount::BookCount(int cap, double owned) : cap_(std::max(cap, 1)), owned_(std::max(0, static_cast<int>(owned))) {}

int BookCount::limit() const {
    // Never below 1, even with no book owned: cap 10 with 3 owned gives 3, with 0 owned gives 1.
    return std::max(1, owned_ > cap_ ? cap_ : owned_);
}

void BookCount::plus() {
    if (count_ < limit()) ++count_;
}

void BookCount::minus() {
    if (count_ > 1) --count_;
}

void BookCount::dragTo(double place) {
    if (place <= 0) {
        count_ = 1;
    } else if (place >= 1) {
        count_ = limit();
    } else {
        // The gauge is divided into as many equal parts as the cap: with cap 10, place 0.35 gives
        // floor(3.5) + 1 = 4. The clamp holds the count to the limit when fewer books are owned.
        count_ = std::clamp(static_cast<int>(std::floor(cap_ * place)) + 1, 1, limit());
    }
}

double BookCount::fraction() const {
    // At least 1, so there is no division by zero with no books owned.
    const int whole = owned_ > cap_ ? cap_ : std::max(owned_, 1);
    return std::min(1.0, static_cast<double>(count_) / whole);
}

std::vector<Record> pickableUnits(const Record& partners, const Record& userSkills) {
    std::vector<Record> units;
    for (const Record& unit : partners.values()) {
        const std::int64_t no = numberOf(unit["no"]);
        // A free slot reads as -1, which does not match a unit lacking a number, since that reads
        // as 0.
        if (no == slotUnit(userSkills, 1) || no == slotUnit(userSkills, 2)) continue;
        units.push_back(unit);
    }
    return units;
}

bool trainable(const Record& entry) {
    return entry["level"].number() < topSkillLevel;
}

std::optional<std::string> experienceLine(const Record& entry, const Record& levels) {
    const int level = entry["level"].integer();
    if (level == 0) return std::nullopt;
    if (level >= topSkillLevel) return "MAX";
    // The goal is looked up by the level as text: level 3 with 40 gained and a goal of 100 in
    // entry "3" gives "40/100".
    return entry["exp"].text("0") + "/" + levels[std::to_string(level)]["exp"].text("0");
}

void fileCollectedUnits(Record partners, const Record& avatars, const Record& units) {
    for (const Record& unit : units.values()) {
        const auto pid = unit["pid"].asNumber();
        if (!pid) continue;
        // A copy, so that the changed numbers do not reach back into the reply's own record.
        Record filed = unit.clone();
        filed.set("base_no", unit["no"]);
        if (const auto avatarPid = unit["avatar_pid"].asNumber(); avatarPid && *avatarPid > 0)
            for (const Record& avatar : avatars.values())
                if (avatar["pid"].asNumber() == avatarPid) {
                    filed.set("no", avatar["no"]);
                    break;
                }
        partners.set(static_cast<std::int64_t>(*pid), filed);
    }
}

std::string skillInfoAt(const Record& skill, int level) {
    // Takes the first line alone, and so relies on skillEffectLines giving at least one.
    return skillEffectLines(skill, std::max(level, 1)).front();
}

int skillLevelIn(const Record& units, std::int64_t resid) {
    // The first match in the units' order decides, so callers wanting one unit's level pass a list
    // of just that unit.
    for (const Record& unit : units.values())
        for (const Record& entry : unit["skill_list"].values())
            if (entry["resid"].asNumber() == static_cast<double>(resid)) return entry["level"].integer(1);
    return 1;
}

} // namespace torva::old::growth::training
