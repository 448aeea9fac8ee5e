/*
 * Takes buffs, state entries and stored triggers off a unit and reverses what the removed buffs
 * and entries had shifted. Cancels and the turn countdown share the same removal helpers and
 * differ in the test they pass. `spendCount` and `countDown` refresh the unit's display
 * themselves, whereas the cancels leave that to their caller.
 */
#include "scenes/battle/rules/buff_removal.hpp"

#include "scenes/battle/rules/buffs.hpp"
#include "scenes/battle/rules/health.hpp"
#include "scenes/battle/rules/states.hpp"

namespace torva::battle {
namespace {

// Subtracts the recorded value, so a buff that added 12.5 takes off exactly 12.5. Maximum HP is
// instead refitted once after the walk, however many such buffs ended. `ends` may change the
// record, so ask it once per buff.
template <class Test>
void removeBuffs(Field& field, Unit& unit, Test ends) {
    bool maxHpChanged = false;
    walkAndRemove(unit.buffs, [&](BuffRecord& buff) {
        if (!ends(buff)) return false;
        if (changesMaxHp(buff.definition))
            maxHpChanged = true;
        else
            shiftValue(unit, buff.definition, -buff.value);
        return true;
    });
    if (maxHpChanged) refitMaxHp(field, unit, 0);
}

template <class Test>
void removeEntries(Unit& unit, State state, Test ends) {
    walkAndRemove(unit.entries(state), [&](StateEntry& entry) {
        if (!ends(entry)) return false;
        shiftForState(unit, state, -1);
        return true;
    });
}

template <class Test>
void cancelStates(Unit& unit, Test matches) {
    for (std::size_t state = 0; state < stateCount; ++state)
        removeEntries(unit, static_cast<State>(state),
                      [&](const StateEntry& entry) { return !entry.definition.locked && matches(entry); });
}

/// Takes a turn off a duration and says whether that was its last.
bool runsOut(int& turns) {
    // A duration of 0 or less has no end and stays untouched; 2 becomes 1, then 0, and only the
    // second call returns true.
    return turns > 0 && --turns == 0;
}

// Death triggers are tested first so that their `triggerVal` is never counted down.
void countDownTriggers(Unit& unit) {
    walkAndRemove(unit.triggerBuffs, [](BuffDefinition& stored) {
        // A delayed buff stays at 0 until the next turn's start fires it.
        return stored.trigger != Trigger::Death && runsOut(stored.triggerVal) && stored.trigger != Trigger::Delay;
    });
}

} // namespace

// The sign of the recorded value decides, not the stat; zero falls to `debuffCancel`.
void buffCancel(Field& field, Unit& unit) {
    removeBuffs(field, unit, [](const BuffRecord& buff) { return !buff.definition.locked && buff.value > 0; });
    cancelStates(unit, [](const StateEntry& entry) { return !entry.harmful; });
}

void debuffCancel(Field& field, Unit& unit) {
    removeBuffs(field, unit, [](const BuffRecord& buff) { return !buff.definition.locked && buff.value <= 0; });
    cancelStates(unit,
                 [](const StateEntry& entry) { return entry.harmful && entry.definition.type == BuffType::Special; });
}

void abnormalCancel(Unit& unit) {
    cancelStates(unit, [](const StateEntry& entry) { return entry.harmful; });
}

// The count lives in the first entry, but its end clears all entries of the state.
void spendCount(Field& field, Unit& unit, State state) {
    if (!unit.has(state) || --unit.entries(state).front().definition.condition > 0) return;
    unit.entries(state).clear();
    field.presenter().showBuff(unit);
}

void countDown(Field& field, Unit& unit, const Gathering& effects) {
    removeBuffs(field, unit, [](BuffRecord& buff) { return runsOut(buff.definition.turn); });
    for (std::size_t i = 0; i < stateCount; ++i) {
        const auto state = static_cast<State>(i);
        if (!unit.has(state)) continue;
        // Acts before the duration drops, so a state on its last turn still takes effect once
        // more.
        actAtTurnEnd(field, unit, state, effects);
        removeEntries(unit, state, [](StateEntry& entry) { return runsOut(entry.definition.turn); });
    }
    countDownTriggers(unit);
    field.presenter().showBuff(unit);
}

} // namespace torva::battle
