/*
 * Turns a skill record into the lines that describe it at a given level: its own `info` first,
 * then one line for each buff in key order. Each value is worked out from the level, scaled for
 * display and put in place of the word "rate".
 */
#include "scenes/common/units/skill_text.hpp"

#include "base/numbers.hpp"
#include "base/strings.hpp"

namespace torva {
namespace {

// `rate` is the value at level 1. With a rate of 10 and a `level_rate` of 2, level 4 gives 10 + 2
// * 3 = 16.
double valueAt(const Record& effect, int level) {
    return effect["rate"].number() + effect["level_rate"].number() * (level - 1.0);
}

/// Values of the rate type 2 are fractions, shown as percentages.
double asShown(double value, const Record& rateType) {
    return rateType.is(2) ? value * 100 : value;
}

double buffValue(const Record& buff, int level, OriginalRate original) {
    // Both fields are needed, since the original value is scaled by its own type: 0.25 with type 2
    // shows as 25.
    if (original == OriginalRate::Prefer && buff["original_rate"].present() && buff["original_rate_type"].present())
        return asShown(buff["original_rate"].number(), buff["original_rate_type"]);
    return asShown(valueAt(buff, level), buff["rate_type"]);
}

std::string infoWith(const Record& effect, double value) {
    return replaceAll(effect["info"].text(), "rate", formatNumber(value));
}

} // namespace

std::vector<std::string> skillEffectLines(const Record& skill, int level, OriginalRate original) {
    // With either field missing, the text is kept as it stands, including a literal "rate" in it.
    const bool hasValue = skill["rate"].present() && skill["level_rate"].present();
    std::vector lines{hasValue ? infoWith(skill, valueAt(skill, level)) : skill["info"].text()};
    for (const Record& buff : skill["buff"].valuesByKey())
        lines.push_back(infoWith(buff, buffValue(buff, level, original)));
    return lines;
}

std::string_view skillKindWord(const Record& skill) {
    // The type may be a word or a number. A number below 2 is active, and a missing type falls
    // back to 2, hence passive.
    const Record type = skill["skill_type"];
    return type.is("active") || type.number(2) < 2 ? "Active" : "Passive";
}

} // namespace torva
