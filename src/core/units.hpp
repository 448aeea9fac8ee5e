#pragma once

#include "base/record.hpp"

/// What the records of characters, boosters, equipment and items mean, wherever they are shown.
namespace torva {

/// Numbers up to 5 are the protagonist's first classes, the others below 100 the advanced ones.
enum class CharaTier { LowClass, HighClass, Character };
[[nodiscard]] CharaTier charaTier(int no);
[[nodiscard]] bool isProtagonist(int no);
[[nodiscard]] bool isAvatar(const Record& unit);
/// A unit panel tells a booster from a piece of equipment by its `break_level`.
[[nodiscard]] bool isFairy(const Record& equipOrFairy);

/// Why an owned piece is no longer listed: the values of `hidden`.
enum class Hidden { Listed = 0, Released = 1, Sold = 2, Donated = 3, Delivered = 4 };
void hideUnit(Record unit, Hidden reason);
/// Whether a booster or a piece is listed and counts against its cap.
[[nodiscard]] bool isListed(const Record& unit);
[[nodiscard]] std::vector<Record> listedUnits(const Record& collection);
[[nodiscard]] bool isLocked(const Record& unit);
/// The character that wears it, if any.
[[nodiscard]] std::optional<int> wearerOf(const Record& unit);
/// The stacks of which any are held.
[[nodiscard]] std::vector<Record> heldStacks(const Record& collection);
/// The held stacks that item lists show: all but the currencies and stamina.
[[nodiscard]] std::vector<Record> listedItems();

/// By a row of `item_master`.
[[nodiscard]] bool isBox(const Record& item);
[[nodiscard]] bool isMaterial(const Record& item);

/// A value of `status`, or the top-level field that some equipment records carry instead.
[[nodiscard]] Record statusOf(const Record& unit, std::string_view type);
/// Whether the piece's type suits the character's class, and the piece is not another's alone.
[[nodiscard]] bool canWear(const Record& chara, const Record& equip);

enum class SkillType { Active = 1, Passive = 2 };
[[nodiscard]] std::optional<SkillType> skillTypeOf(const Record& skill);

/// The `max_level` of that rank, when `rank_up_master` has it.
[[nodiscard]] std::optional<int> maxLevelOfRank(int rank);
/// The name of the master table that holds that character's levels.
[[nodiscard]] std::string_view levelTableOf(int charaNo);

struct LevelProgress {
    double gained = 0; ///< Since the level was reached.
    double needed = 0; ///< From this level to the next.
    bool last = false;

    /// From 0 to 1; the last level is full.
    [[nodiscard]] double share() const;
};

/// From a table of cumulative experience by level.
[[nodiscard]] LevelProgress levelProgress(const Record& table, int level, double exp);

// Where a thing's art is.
[[nodiscard]] std::string itemIconPath(const Record& no);
[[nodiscard]] std::string charaIconPath(const Record& no);
[[nodiscard]] std::string classIconPath(const Record& vehicleClass);
/// The default icon when the name is empty.
[[nodiscard]] std::string skillIconPath(const Record& icon);
/// Of an avatar, of the avatar that a character wears, or else the character's own.
[[nodiscard]] std::string portraitPath(const Record& chara);
/// The master row that holds the placements of that portrait.
[[nodiscard]] Record portraitMaster(const Record& chara);

} // namespace torva
