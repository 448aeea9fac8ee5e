#pragma once

#include "base/record.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The skill training's rules, free of the display: the slot records, the countdown, the cost of finishing now, the
/// research books a skill takes and how many, and what a collection files.
namespace torva::old::growth::training {

inline constexpr int slotCount = 2;
inline constexpr int topSkillLevel = 10;

/// A slot as the server's record says; the numbers may come as decimal texts.
struct SlotRecord {
    bool inUse = false;
    std::int64_t resid = 0;
    std::int64_t pid = 0;
    std::int64_t doneTime = 0;
};

[[nodiscard]] SlotRecord readSlot(const Record& record);
/// The two slots of `skills.skill_lvup`; none when the reply lacks either.
[[nodiscard]] std::optional<std::array<SlotRecord, slotCount>> readSlots(const Record& reply);

/// The units standing in the slots, from the server's records: the unit's number, -1 for a free slot. Written into
/// `USER_DATA.skills` at each build, so the unit picker leaves out what the server trains.
void adoptSlotUnits(Record userSkills, const std::array<SlotRecord, slotCount>& slots);
/// The unit of a slot (1 or 2) that the client believes in; -1 for none.
[[nodiscard]] std::int64_t slotUnit(const Record& userSkills, int slot);
/// Writes the unit of a slot into the list, making the slot's record where the list lacks it.
void setSlotUnit(Record userSkills, int slot, std::int64_t no);

/// The remaining seconds of a slot counting down by the clock: the seconds elapsed since the last tick come off, and
/// it stops at 0, so that a stall neither delays the end nor skips the rebuild at 0.
[[nodiscard]] std::int64_t countDown(std::int64_t remaining, std::int64_t elapsed);

/// One crystal for each minute begun; nothing with no time left.
[[nodiscard]] std::int64_t finishNowCost(std::int64_t remaining);

/// The research books that a skill's type takes: the numbers above `after` and below `before`.
struct BookFamily {
    int after;
    int before;
    [[nodiscard]] bool holds(int no) const { return no > after && no < before; }
};
[[nodiscard]] std::optional<BookFamily> bookFamily(int skillType);
/// The most books of that number that one training takes.
[[nodiscard]] int bookCap(int no);

struct Book {
    int no = 0;
    double owned = 0;
};
/// The player's books of the family, by number.
[[nodiscard]] std::vector<Book> booksFor(const Record& items, int skillType);

/// The count of books chosen, and where its gauge stands.
class BookCount {
public:
    BookCount(int cap, double owned);
    [[nodiscard]] int count() const { return count_; }
    [[nodiscard]] int cap() const { return cap_; }
    /// The highest count: the cap, or the books owned when fewer.
    [[nodiscard]] int limit() const;
    void plus();
    void minus();
    /// A drag to a place along the gauge, 0 at its left end and 1 at its right; beyond either end the count is 1 or
    /// the limit.
    void dragTo(double place);
    /// Where the knob stands after a press of plus or minus.
    [[nodiscard]] double fraction() const;

private:
    int cap_;
    int owned_;
    int count_ = 1;
};

/// The units that the unit picker lists: those of `partners` that no slot holds.
[[nodiscard]] std::vector<Record> pickableUnits(const Record& partners, const Record& userSkills);

/// Whether a skill entry can be trained further, and the experience line it shows: none at level 0, "MAX" at the top,
/// else its experience against the goal of its level.
[[nodiscard]] bool trainable(const Record& entry);
[[nodiscard]] std::optional<std::string> experienceLine(const Record& entry, const Record& levels);

/// Files the units of a collection reply under their `pid`, each with `base_no` its own number and, when it wears an
/// avatar, the number of the avatar record whose `pid` is its `avatar_pid`; without such a record it keeps its own.
void fileCollectedUnits(Record partners, const Record& avatars, const Record& units);

/// A skill's description with its value at that level, `rate` and `level_rate` for each level above 1, in place of
/// the word "rate"; a level below 1 counts as 1.
[[nodiscard]] std::string skillInfoAt(const Record& skill, int level);
/// The level of the skill `resid` among the units' skills (a list or a map of unit records); 1 when none holds it.
[[nodiscard]] int skillLevelIn(const Record& units, std::int64_t resid);

} // namespace torva::old::growth::training
