/*
 * Holds the battle's units and links the rules to chance, the sequencer and the presenter.
 * Completions given to the presenter pass through the sequencer, so closing the field can void
 * them all at once.
 */
#include "scenes/battle/rules/field.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace torva::battle {

Field::Field(BattleSetup battleSetup, Random& source, Presenter& presenter)
    : setup(std::move(battleSetup)), random(source), presenter_(&presenter) {}

Unit& Field::addUnit(const Record& data, Side side, int index) {
    Unit& unit = units_.emplace_back(newBattleUnit(data, {side, index, setup.info().isArena()}, setup.charaMaster));
    // The id is the index in `all` and in `units_`, so both must grow together and never shrink.
    // The deque keeps the addresses stable while units are added.
    unit.id = static_cast<int>(all.size());
    all.push_back(&unit);
    (side == Side::Player ? players : enemies).push_back(&unit);
    if (chance(unit.firstAttack)) firstAttackers.push_back(&unit);
    return unit;
}

Units Field::standing() const {
    Units units = players;
    units.insert(units.end(), enemies.begin(), enemies.end());
    std::erase_if(units, [](const Unit* unit) { return unit->death; });
    return units;
}

bool Field::chance(double percent) {
    // Draws are whole numbers, so 30.5 percent succeeds as often as 30.
    return percent >= 100 || (percent > 0 && random.between(1, 100) <= percent);
}

Done Field::then(Step next) {
    // The presenter calls its completion unchecked, so an empty step becomes a function that does
    // nothing.
    if (!next) return [] {};
    return steps.once(std::move(next));
}

void Field::playEffect(const Unit& unit, const Effect& effect, Step next) {
    presenter_->playEffect(unit, effect, then(std::move(next)));
}

void Field::speak(const Unit& unit, Voice voice) {
    // In the order of `Voice`, whose values index it.
    constexpr std::string_view names[] = {"Attack", "Attacked", "Skill", "Unable", "Victory", "Failure"};
    if (!unit.look.isCharacter) return;
    presenter_->playSound(fmt::format("sound/document/voice/{0}/{0}_{1}.mp3", unit.no, names[static_cast<int>(voice)]));
}

void Field::close() {
    steps.stop();
    presenter_ = &nobody_;
}

int countStanding(const Units& units) {
    return static_cast<int>(std::ranges::count(units, false, &Unit::death));
}

} // namespace torva::battle
