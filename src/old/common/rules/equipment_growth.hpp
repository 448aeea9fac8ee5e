#pragma once

#include "base/record.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// What the equipment detail decides without drawing: the mannequin, the listed statuses, the proficiency preview,
/// the skill texts, the evolution and synthesis figures, the forging slots and the words of each refusal.
namespace torva::old::growth {

// The detail.

struct Mannequin {
    std::string gender = "m";
    bool switchable = true;
};

/// A hero master's `gender`, "m" or "f", which the earlier masters also write as 1 or 2.
[[nodiscard]] std::string genderOf(const Record& hero);
/// The hero numbers that a list field names, "[101][102]", in order.
[[nodiscard]] std::vector<int> listedNumbers(const Record& field);
/// The mannequin that shows body armour: the first exclusive hero's, else the sex limit's, else the wearer's.
[[nodiscard]] Mannequin mannequinFor(const Record& master, const Record& heroes, const Record& record);
/// The podium under the mannequin by grade: brown to 3, silver, gold, then rainbow.
[[nodiscard]] std::string podiumFor(int grade);
/// The given name of a full name, the part before "・".
[[nodiscard]] std::string givenName(const Record& name);

struct StatusLine {
    std::string label;
    Record value;
};
/// The detail's status lines after the total: each status above 0 in the table's order, without STR, AGI and INT;
/// `maxhp` as "HPボーナス", and not for weapons.
[[nodiscard]] std::vector<StatusLine> detailStatusLines(const Record& record, const Record& master);

/// The cut-in picture of a reply's `cutname`; nothing for a name that is absent, absolute or climbs out of its folder.
[[nodiscard]] std::optional<std::string> cutinPicture(const Record& cutname);

// Proficiency.

/// Rows of the hero level table, by level: the experience that completes it.
using LevelTable = std::map<int, double>;
[[nodiscard]] LevelTable levelTable(const Record& rows);

struct ProficiencyPreview {
    int level = 0;
    double exp = 0;      ///< Inside the level shown.
    double need = 1;     ///< What completes it.
    double overflow = 0; ///< Above 0 once the cap is reached with experience left.
    bool capped = false;
};
/// The level that the experience reaches from the record's, stopped at the cap.
[[nodiscard]] ProficiencyPreview previewProficiency(int level, double exp, double gained, const LevelTable& table,
                                                    int cap);
/// "<hammer>*<count>" joined by "-", for counts above 0.
[[nodiscard]] std::string hammerUseList(const std::map<int, int>& choice);
[[nodiscard]] std::string proficiencyRefusal(const Record& reply);

// Skills.

/// The skill's explanation at a level: name, description, and the effect with its values put in.
[[nodiscard]] std::string skillDescription(const Record& skills, int skill, int level);
/// The level that a skill's formulas use: 20 more for the second skill, 40 for the third.
[[nodiscard]] int skillFormulaLevel(int skill, int level);
[[nodiscard]] std::string skillUpNotice(const Record& name, int newLevel);
[[nodiscard]] std::string skillUpRefusal(const Record& reply);

// Evolution and synthesis.

/// The area's words instead of the gauge, or none.
[[nodiscard]] std::optional<std::string> evolutionMessage(const Record& check);
/// Whether the sub-window offers the synthesis: too few, and a lower step exists.
[[nodiscard]] bool offersSynthesis(const Record& check, const Record& material, bool lowerStepExists);

struct Synthesis {
    double shortfall = 0;
    double cost = 0;
};
[[nodiscard]] Synthesis synthesisOf(const Record& check, const Record& source);
[[nodiscard]] std::string synthesisRefusal(const Record& reply, const Record& sourceName);

// Forging.

enum class SlotMark { None, Green, Yellow };

struct ForgeSlot {
    int required = 0;
    int level = 0;
    bool filled = false;
    bool belowImproveGrade = false; ///< A press only says from which rarity improvement starts.
    bool openImprovement = false;
    SlotMark mark = SlotMark::None; ///< An empty slot's plus.
};

struct ForgeState {
    std::vector<ForgeSlot> slots;
    int filled = 0;
    bool improvable = false;
    int openImprovements = 0;
};

/// The owned count of an item, asked once an item for the whole panel.
using OwnedCounts = std::function<double(int no)>;
/// Whether a material can be made from what is owned, following its recipe 32 deep at most.
[[nodiscard]] bool makeableFromStock(const Record& master, const std::function<Record(int)>& masterOf,
                                     const OwnedCounts& owned, int depth = 0);
[[nodiscard]] ForgeState forgeState(const Record& record, const Record& layout, int improveGrade,
                                    const std::function<Record(int)>& masterOf, const OwnedCounts& owned);

/// The words of a refused forge or bulk set; none when the reply is no refusal.
[[nodiscard]] std::optional<std::string> forgeRefusal(const Record& reply);
[[nodiscard]] std::optional<std::string> bulkSetRefusal(const Record& reply);
/// The piece after a forge as the result shows it: the reply's `equip`, else a copy of the record, one grade up.
[[nodiscard]] Record forgedRecord(const Record& reply, const Record& record);

} // namespace torva::old::growth
