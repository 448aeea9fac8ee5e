/*
 * Runs a battle as a chain of phases, in which most end by giving the presenter or a Gathering the
 * step to run next. A turn goes from decisionOrder through startTurn and openTurn to a loop of
 * actionPhase, damagePhase and chargePhase, then to endTurn and closeTurn, which leads back to
 * decisionOrder. actionOrder_, actorIndex_ and attackCount_ carry the turn's progress between the
 * phases. Once a side has nobody standing, or the turn limit is reached, decide leads to
 * resultPhase, which opens the next wave or finishes.
 */
#include "scenes/battle/rules/turn_engine.hpp"

#include "scenes/battle/rules/actions.hpp"
#include "scenes/battle/rules/buff_removal.hpp"
#include "scenes/battle/rules/buffs.hpp"
#include "scenes/battle/rules/health.hpp"
#include "scenes/battle/rules/stage_event.hpp"

#include <algorithm>
#include <tuple>

namespace torva::battle {
namespace {

constexpr double shortPauseMs = 200;
constexpr double actionPauseMs = 300;
constexpr double longPauseMs = 500;
constexpr double actorFlashMs = 200;
constexpr int suddenDeathRate = 100;

/// Fastest first; units of equal speed draw lots.
Units bySpeed(Units units, Random& random) {
    // Each unit draws its lot once, before the sort, so comparisons stay consistent. Speed is
    // negated to put the fastest first; units with equal speed and equal lot go by id.
    std::vector<std::tuple<double, int, int, Unit*>> keyed;
    for (Unit* unit : units)
        keyed.emplace_back(-unit->status[Stat::Speed], random.between(1, 10), unit->id, unit);
    std::ranges::sort(keyed);
    std::ranges::transform(keyed, units.begin(), [](const auto& key) { return std::get<Unit*>(key); });
    return units;
}

Units standingFirstAttackers(Units units) {
    std::erase_if(units, [](const Unit* unit) { return unit->death; });
    // No lots here: equal speeds go by the higher number first.
    std::ranges::stable_sort(units, std::greater{},
                             [](const Unit* unit) { return std::pair(unit->status[Stat::Speed], unit->no); });
    return units;
}

} // namespace

Step TurnEngine::step(Phase phase) {
    // The step holds the engine by pointer, so the engine must outlive every step it has handed
    // out.
    return [this, phase] { (this->*phase)(); };
}

void TurnEngine::setNextPhase(Phase phase, double ms) {
    // A pause of 500 lasts 250 at speed level 2. The level must not be zero.
    field_.presenter().wait(ms / field_.speedLevel, field_.then(step(phase)));
}

Step TurnEngine::later(Phase phase, double ms) {
    // The pause begins when the step is run, not when it is made, so it can follow the end of an
    // effect.
    return [this, phase, ms] { setNextPhase(phase, ms); };
}

void TurnEngine::start() {
    // Slots count from 1, and an empty one is still reported to the presenter, with a null unit.
    for (int slot = 1; slot <= teamSlots; ++slot) {
        const Record data = field_.setup.teamData[slot];
        const Unit* unit = data.empty() ? nullptr : &field_.addUnit(data, Side::Player, slot);
        field_.presenter().addPlayer(slot, unit);
    }
    addEnemies(1);
    // A battle without waves counts as won and goes straight to its result.
    if (field_.setup.totalWave() > 0) return moveWave();
    won_ = true;
    resultPhase();
}

void TurnEngine::addEnemies(int waveNo) {
    // A wave won at the turn limit leaves survivors, who take no further part.
    for (Unit* survivor : field_.enemies)
        survivor->death = survivor->fallen = true;
    field_.enemies.clear();
    for (const Record& data : field_.setup.enemiesOfWave(waveNo))
        field_.addUnit(data, Side::Enemy, static_cast<int>(field_.enemies.size()));
    field_.presenter().addEnemies(waveNo, field_.enemies);
}

void TurnEngine::moveWave() {
    ++waveNo_;
    // Zero tells decisionOrder to put the first attackers in front again, and makes the next turn
    // number 1, on which openTurn applies passives.
    turnNo_ = 0;
    stageEvent_ = parseStageEvent(field_.setup.stageEffects[waveNo_]);
    field_.presenter().showWave(waveNo_, field_.setup.totalWave());
    if (const std::string music = field_.setup.bgmList[waveNo_].text(); !music.empty())
        field_.presenter().playMusic("sound/document/bgm/" + music + ".mp3");
    // start has already added the enemies of the first wave; those of later waves come in
    // enterWave, after the band.
    if (waveNo_ == 1) return enterWave();
    changeRows(false, {});
    field_.presenter().playWaveBand(waveNo_, field_.then(step(&TurnEngine::enterWave)));
}

void TurnEngine::enterWave() {
    if (waveNo_ > 1) addEnemies(waveNo_);
    // The order of the turn is decided only after the entrances have ended and a short pause has
    // passed.
    const Gathering entrances(later(&TurnEngine::decisionOrder, shortPauseMs));
    for (const Unit* enemy : field_.enemies)
        if (!enemy->death) field_.presenter().playEntrance(*enemy, field_.then(entrances.part()));
    entrances.close();
}

void TurnEngine::changeRows(bool animated, Step next) {
    const Gathering moves(std::move(next));
    for (Unit* player : field_.players) {
        if (!player->positionChangeFlag) continue;
        player->positionChange();
        field_.presenter().showRowRequest(*player);
        field_.presenter().moveToRow(*player, animated, field_.then(moves.part()));
    }
    moves.close();
}

void TurnEngine::decisionOrder() {
    actionOrder_.clear();
    actorIndex_ = 0;
    attackCount_ = 0;
    // First attackers also get their usual place by speed below, so before the first turn of a
    // wave they receive an extra action.
    if (turnNo_ == 0)
        for (Unit* unit : standingFirstAttackers(field_.firstAttackers))
            actionOrder_.push_back({.unit = unit, .firstAttack = true});
    // Speeds are read once here; a change of speed during the turn counts from the next one.
    for (Unit* unit : bySpeed(field_.standing(), field_.random))
        actionOrder_.push_back({unit});
    field_.presenter().fadeInOrder(actionOrder_, field_.then(later(&TurnEngine::startTurn, longPauseMs)));
}

void TurnEngine::startTurn() {
    // Raised only after the order is set, because decisionOrder recognises a new wave by turn 0.
    ++turnNo_;
    // The arena shows no limit, yet endTurn still applies one if it is set.
    const int shownLimit = field_.setup.info().isArena() ? 0 : field_.setup.turnLimit.value_or(0);
    field_.presenter().playTurnBand(turnNo_, shownLimit,
                                    field_.then([this] { runStageEvent(false, &TurnEngine::openTurn); }));
}

void TurnEngine::runStageEvent(bool afterTurnStart, Phase next) {
    // Asked twice in a turn, before and after its opening. The event plays only at the point its
    // flag names; otherwise the next phase runs at once.
    if (!stageEvent_.firesAt(turnNo_) || stageEvent_.afterTurnStart != afterTurnStart) return (this->*next)();
    const Step check = [this, next] { checkAfterStageEvent(next); };
    field_.presenter().announceStageEvent(stageEvent_,
                                          field_.then([this, check] { applyStageEvent(field_, stageEvent_, check); }));
}

void TurnEngine::checkAfterStageEvent(Phase next) {
    // The enemies are counted first, so an event that fells both sides is a victory. A defeat here
    // ends without an offer to continue.
    if (countStanding(field_.enemies) == 0) return decide(true);
    if (countStanding(field_.players) == 0) return decide(false);
    field_.presenter().wait(longPauseMs, field_.then(step(next)));
}

void TurnEngine::openTurn() {
    // An event timed after the start of the turn waits for all effects gathered below.
    const Gathering effects([this] { runStageEvent(true, &TurnEngine::beginActions); });
    fireDelayedBuffs(effects);
    if (turnNo_ == 1)
        applyPassives(effects);
    else if (field_.setup.suddenDeathOn && turnNo_ > field_.setup.suddenDeathTurn)
        applySuddenDeath(effects);
    effects.close();
}

void TurnEngine::fireDelayedBuffs(const Gathering& effects) {
    for (Unit* unit : bySpeed(field_.all, field_.random)) {
        BuffList due = unit->triggered(Trigger::Delay);
        std::erase_if(due, [](const BuffDefinition& delayed) { return delayed.triggerVal > 0; });
        // A unit with nothing due keeps its delayed buffs.
        if (due.empty()) continue;
        // Those that are not yet due go with the rest.
        unit->dropTriggers(Trigger::Delay);
        for (const BuffDefinition& delayed : due)
            triggerBuffPlay(field_, *unit, delayed, effects.part());
        field_.presenter().showBuff(*unit);
    }
}

void TurnEngine::applyPassives(const Gathering& effects) {
    // Players receive their passives in the first wave only; later waves serve the new enemies
    // alone.
    const bool firstWave = waveNo_ == 1;
    for (Unit* unit : firstWave ? bySpeed(field_.all, field_.random) : field_.enemies)
        passiveSkill(field_, *unit);
    for (Unit* unit : field_.standing())
        if (firstWave || unit->side == Side::Enemy) flashMarks(field_, *unit, effects);
}

void TurnEngine::applySuddenDeath(const Gathering& effects) {
    // Shows 100, then 200 and so on. The count is not reset between waves.
    field_.presenter().showSuddenDeath(suddenDeathRate * ++suddenDeathCount_);
    for (Unit* unit : bySpeed(field_.standing(), field_.random)) {
        // Outside the arena, sudden death weighs on the players only.
        if (unit->side == Side::Enemy && !field_.setup.info().isArena()) continue;
        unit->suddenDeathRate += suddenDeathRate;
        field_.playEffect(*unit, {"s_debuff1"}, effects.part());
        field_.presenter().showBuff(*unit);
    }
}

void TurnEngine::beginActions() {
    setNextPhase(&TurnEngine::actionPhase, longPauseMs);
}

void TurnEngine::actionPhase() {
    // The turn's opening may have felled those at the head of the order.
    if (!findActor()) return passToNextActor();
    field_.presenter().flashActor(*actionOrder_[actorIndex_].unit, actorFlashMs / field_.speedLevel,
                                  field_.then(later(&TurnEngine::damagePhase, 0)));
}

void TurnEngine::damagePhase() {
    // The current entry stays in place while the unit acts; chargePhase decides whether it is used
    // up.
    act(field_, *actionOrder_[actorIndex_].unit, later(&TurnEngine::chargePhase, actionPauseMs));
}

void TurnEngine::chargePhase() {
    OrderEntry& entry = actionOrder_[actorIndex_];
    Unit& actor = *entry.unit;
    if (!actor.has(State::Silent)) gainCharge(field_, actor, 1);
    // attackCount_ rises only if the entry is neither a first attack nor that of a dead actor.
    // With attackCountMax at 2, the first action gives 1 and keeps the entry open, the second
    // gives 2 and closes it.
    entry.actionEnd = entry.firstAttack || actor.death || ++attackCount_ >= actor.attackCountMax;
    // Cleared so that the next actor starts counting from zero.
    if (entry.actionEnd) attackCount_ = 0;
    field_.presenter().showOrder(actionOrder_);
    passToNextActor();
}

void TurnEngine::passToNextActor() {
    if (countStanding(field_.enemies) == 0) return decide(true);
    if (countStanding(field_.players) == 0) return offerContinue();
    // An entry whose actionEnd is still false is found again, which is how a unit acts several
    // times in a row.
    setNextPhase(findActor() ? &TurnEngine::actionPhase : &TurnEngine::endTurn, actionPauseMs);
}

bool TurnEngine::findActor() {
    // The index only moves forward within a turn, past entries that are done and units that have
    // died.
    for (; actorIndex_ < actionOrder_.size(); ++actorIndex_)
        if (const OrderEntry& entry = actionOrder_[actorIndex_]; !entry.actionEnd && !entry.unit->death) return true;
    return false;
}

void TurnEngine::endTurn() {
    const BattleSetup& setup = field_.setup;
    // Comes before the countdown, so at the limit no end-of-turn effects run. Whether it is a loss
    // depends on the battle type.
    if (setup.turnLimit && turnNo_ >= *setup.turnLimit) return decide(!setup.info().losesAtTurnLimit);
    const Gathering effects(step(&TurnEngine::closeTurn));
    // The list is fixed when the loop starts, but one unit's countdown may fell another, hence the
    // second look at death.
    for (Unit* unit : field_.standing())
        if (!unit->death) countDown(field_, *unit, effects);
    effects.close();
}

void TurnEngine::closeTurn() {
    // The players are counted first here, unlike after an action: if end-of-turn effects fell both
    // sides, the offer to continue comes before any victory.
    if (countStanding(field_.players) == 0) return offerContinue();
    if (countStanding(field_.enemies) == 0) return decide(true);
    // Row changes asked for during the turn take effect now, before the next order is decided.
    changeRows(true, later(&TurnEngine::decisionOrder, shortPauseMs));
}

void TurnEngine::offerContinue() {
    if (!field_.setup.info().offersContinue) return decide(false);
    // Shared, because the answer arrives after this function has returned. It is empty until then.
    const auto accepted = std::make_shared<std::optional<bool>>();
    const Done answered = field_.then([this, accepted] { **accepted ? continueBattle() : decide(false); });
    // value_or keeps the first answer, so a second call cannot turn it around.
    field_.presenter().offerContinue(field_.setup.continueCost, [accepted, answered](bool continued) {
        *accepted = accepted->value_or(continued);
        answered();
    });
}

void TurnEngine::continueBattle() {
    // The turn number stays as it is, so first attackers do not strike again and passives are not
    // repeated.
    const Gathering revivals(later(&TurnEngine::decisionOrder, shortPauseMs));
    for (Unit* player : field_.players) {
        // Lifted first, so that full HP means the maximum without its debuffs.
        debuffCancel(field_, *player);
        revive(field_, *player, 1, revivals.part());
        // A count equal to the charge time makes each skill ready at once.
        for (Skill& skill : player->activeSkills)
            skill.chargeCount = skill.chargeTime;
        skillCharge(field_, *player);
    }
    revivals.close();
}

void TurnEngine::decide(bool won) {
    // Only records the outcome; the result follows after a pause.
    won_ = won;
    setNextPhase(&TurnEngine::resultPhase, shortPauseMs);
}

void TurnEngine::retreat() {
    // A battle that has finished keeps its outcome.
    if (finished_) return;
    // Pending steps are dropped first, so that none of them carries the battle on after the
    // result.
    field_.steps.abandon();
    won_ = false;
    resultPhase();
}

void TurnEngine::resultPhase() {
    const BattleSetup& setup = field_.setup;
    // Debug battles and those without waves skip the outcome display.
    if (setup.type == BattleType::Debug || setup.totalWave() <= 0) return finish();
    // Winning wave 2 of 3 leads on to the next wave; a defeat or the last wave ends the battle.
    const bool over = !won_ || waveNo_ >= setup.totalWave();
    if (over && !field_.players.empty())
        field_.speak(*field_.players[field_.random.index(field_.players.size())],
                     won_ ? Voice::Victory : Voice::Failure);
    field_.presenter().playOutcome(
        won_, field_.then(over ? step(&TurnEngine::finish) : later(&TurnEngine::moveWave, shortPauseMs)));
}

void TurnEngine::finish() {
    // Set before the presenter is told, so a retreat called from there returns at once.
    finished_ = true;
    field_.presenter().finish(won_);
}

} // namespace torva::battle
