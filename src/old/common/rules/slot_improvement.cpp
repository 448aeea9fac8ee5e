/*
 * Works out how far fed items raise a slot and what the piece gains by it. The server's check is
 * read into a SlotCheck, whose level table drives the preview; the levels that the preview adds
 * are then what the status arithmetic multiplies. Nothing is stored here: the caller keeps the
 * Preview and passes it back on the next run.
 */
#include "old/common/rules/slot_improvement.hpp"

#include "old/common/data/local_readers.hpp"

#include <fmt/format.h>

#include <cmath>

namespace torva::old::slots {

SlotCheck SlotCheck::from(const Record& reply) {
    SlotCheck check;
    check.slotno = reply["slotno"].integer();
    check.slotlv = reply["slotlv"].integer();
    check.slotexp = reply["slotexp"].number();
    for (const Record& need : reply["lvexp"].values())
        check.lvexp.push_back(need.number());
    // Kept optional, so that a reply without a numeric statusup stays distinct from one that says
    // 0.
    check.statusup = reply["statusup"].asNumber();
    check.usegold = reply["usegold"].number();
    check.usegem = reply["usegem"].number();
    check.grade = reply["grade"];
    return check;
}

std::optional<double> SlotCheck::entry(int level) const {
    // Levels count from 1 and the vector from 0, so level 1 reads index 0. Level 0 and levels past
    // the table give nothing, which stops the climb in advance.
    if (level < 1 || level > static_cast<int>(lvexp.size())) return std::nullopt;
    return lvexp[static_cast<std::size_t>(level - 1)];
}

double unitExperience(const Record& master, const Record& gradeMap) {
    if (master["value"].number() > 0) return master["value"].number();
    return gradeMap[master["grade"].text()].number();
}

std::string usesText(const Feed& feed) {
    std::string text;
    for (const auto& [no, count] : feed) {
        if (!text.empty()) text += "-";
        text += fmt::format("{}*{}", no, count);
    }
    return text;
}

Preview advance(const SlotCheck& check, Preview preview, double experience) {
    preview.gained = false;
    if (!check.canImprove()) return preview;
    // What is left after the levels already paid for, the slot's own progress included. It must be
    // taken anew after each change of consumed.
    const auto remaining = [&] { return check.slotexp + experience - preview.consumed; };
    preview.remaining = remaining();
    // Steps down count toward the five as well as steps up, so a large change of feed takes
    // several runs, each starting from the last result.
    for (int step = 0; step < 5; ++step) {
        const int level = check.slotlv + preview.added;
        // The feed shrank below what was paid, so the top level is given back. With entries 100
        // and 200, slotlv 0 and slotexp 30, a feed of 300 reaches level 2 with 30 left; lowered to
        // 100 it leaves 130 - 300 = -170, returns the 200 and stands at level 1 with 30.
        if (preview.remaining < 0) {
            preview.consumed -= check.entry(level).value_or(0);
            preview.added = std::max(0, preview.added - 1);
        } else if (const auto next = check.entry(level + 1); next && *next <= preview.remaining) {
            preview.consumed += *next;
            ++preview.added;
            preview.gained = true;
        } else {
            break;
        }
        preview.remaining = remaining();
    }
    return preview;
}

double statusIncrease(double value, double statusup, int levels) {
    // Rounding up comes before the multiplication: 15 at 10 % is 1.5, so 2 a level and 6 for three
    // levels, not 5.
    return std::ceil(value * (statusup * 0.01)) * levels;
}

Record afterRecord(const Record& equipment, const Record& material, const std::set<std::string>& raised,
                   double statusup, int levels) {
    Record after = equipment.clone();
    double power = after["power"].number();
    for (const Record& status : getStatusName().values()) {
        const std::string key = status["key"].text();
        // A master's status column that holds nothing reads as 0: the material has the status when it gives some.
        if (!raised.contains(key) || equipment[key].absent() || material[key].number() <= 0) continue;
        const double gain = statusIncrease(material[key].number(), statusup, levels);
        after.set(key, equipment[key].number() + gain);
        // Power grows by the same amount as each raised status, so the two must change together.
        power += gain;
    }
    after.set("power", power);
    return after;
}

std::set<std::string> raisedKeys(const Record& strengthenCheck) {
    std::set<std::string> keys;
    for (const Record& key : strengthenCheck["statusList"].values())
        keys.insert(key.text());
    return keys;
}

} // namespace torva::old::slots
