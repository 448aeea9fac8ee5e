/*
 * Puts the player's controls and the queries in front of one TurnEngine, whose Field holds the
 * state they work on. `start` and `retreat` go through the field's step runner, while the toggles
 * and the speed change the field directly. A unit passed in serves to identify; the one changed is
 * looked up by its id.
 */
#include "scenes/battle/rules/battle.hpp"

#include "scenes/battle/rules/turn_engine.hpp"

#include <algorithm>

namespace torva::battle {

Battle::Battle(BattleSetup setup, Random& random, Presenter& presenter)
    : engine_(std::make_shared<TurnEngine>(std::move(setup), random, presenter)) {
    // Done in the body because the steps are tied to the shared pointer, which must exist first.
    engine_->field().steps.belongTo(engine_);
}

Battle::~Battle() {
    // Closes the field explicitly, since giving up this pointer would not end the engine if
    // something else still shared it.
    engine_->field().close();
}

void Battle::start() {
    engine_->field().steps.run([engine = engine_.get()] { engine->start(); });
}

void Battle::setSpeedLevel(int level) {
    // 0 becomes 1, and 5 becomes 3.
    engine_->field().speedLevel = std::clamp(level, 1, topSpeedLevel);
}

void Battle::toggleSkillAuto(const Unit& player) {
    if (player.side != Side::Player) return;
    Field& field = engine_->field();
    Unit& unit = field.unit(player.id);
    unit.skillAuto = !unit.skillAuto;
    // Switching off also withdraws a skill already reserved, which would otherwise still be used
    // at the unit's next action.
    if (!unit.skillAuto) unit.skillReserve = false;
    field.presenter().showCharge(unit);
}

void Battle::toggleRowChange(const Unit& player) {
    if (player.side != Side::Player || setup().info().isArena()) return;
    Field& field = engine_->field();
    Unit& unit = field.unit(player.id);
    unit.positionChangeFlag = !unit.positionChangeFlag;
    field.presenter().showRowRequest(unit);
}

void Battle::toggleFocus(const Unit& enemy) {
    if (enemy.side != Side::Enemy || !setup().info().allowsFocus) return;
    Field& field = engine_->field();
    // Choosing the marked enemy again clears the mark, and choosing another moves it.
    field.focusTarget = field.focusTarget == &enemy ? nullptr : &field.unit(enemy.id);
    field.presenter().showFocus(field.focusTarget);
}

void Battle::retreat() {
    engine_->field().steps.run([engine = engine_.get()] { engine->retreat(); });
}

const BattleSetup& Battle::setup() const {
    return engine_->field().setup;
}

const Units& Battle::players() const {
    return engine_->field().players;
}

const Units& Battle::enemies() const {
    return engine_->field().enemies;
}

const Unit* Battle::focusTarget() const {
    return engine_->field().focusTarget;
}

int Battle::speedLevel() const {
    return engine_->field().speedLevel;
}

int Battle::waveNo() const {
    return engine_->waveNo();
}

int Battle::turnNo() const {
    return engine_->turnNo();
}

double Battle::damageDealt() const {
    double sum = 0;
    for (const Unit* player : players())
        sum += player->damageTotal;
    return sum;
}

double Battle::enemyHealTotal() const {
    return engine_->field().enemyHealTotal;
}

bool Battle::finished() const {
    return engine_->finished();
}

bool Battle::won() const {
    return engine_->won();
}

} // namespace torva::battle
