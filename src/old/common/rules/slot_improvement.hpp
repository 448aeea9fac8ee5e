#pragma once

#include "base/record.hpp"

#include <map>
#include <set>
#include <string>
#include <vector>

/// The arithmetic of a material slot's improvement: what the player's feed is worth, how far it carries the slot's
/// level, and what each level adds to the piece.
namespace torva::old::slots {

/// The server's account of a slot: its level, the experience toward the next, what each level takes and costs.
struct SlotCheck {
    int slotno = 0;
    int slotlv = 0;
    double slotexp = 0;
    std::vector<double> lvexp; ///< Entry k (from 1) takes level k - 1 to level k.
    std::optional<double> statusup;
    double usegold = 0;
    double usegem = 0;
    Record grade; ///< Experience of one unit by its grade, keyed "1", "2" ...

    [[nodiscard]] static SlotCheck from(const Record& reply);
    /// The experience that takes the slot from level - 1 to level; absent past the last level.
    [[nodiscard]] std::optional<double> entry(int level) const;
    [[nodiscard]] bool canImprove() const { return usegem > 0; }
};

/// One unit's experience: the master's `value` when above 0, else the grade's entry of the check, else 0.
[[nodiscard]] double unitExperience(const Record& master, const Record& gradeMap);

/// The feed, by item number in the order the items were first touched, with counts from 0.
using Feed = std::vector<std::pair<int, int>>;
/// "<no>*<count>" joined by "-", an untouched count of 0 included.
[[nodiscard]] std::string usesText(const Feed& feed);

struct Preview {
    int added = 0;
    double consumed = 0;
    double remaining = 0;
    bool gained = false; ///< A level came in the last run.
};

/// Carries the preview to the feed's experience, five levels at most a run. Nothing moves while the slot cannot
/// improve.
[[nodiscard]] Preview advance(const SlotCheck& check, Preview preview, double experience);

/// ceil(value × statusup %) per level, times the levels.
[[nodiscard]] double statusIncrease(double value, double statusup, int levels);

/// The piece after `levels` more: each raised status that the piece and the material both have, and the power.
[[nodiscard]] Record afterRecord(const Record& equipment, const Record& material, const std::set<std::string>& raised,
                                 double statusup, int levels);

/// The keys of the strengthening check's `statusList`.
[[nodiscard]] std::set<std::string> raisedKeys(const Record& strengthenCheck);

} // namespace torva::old::slots
