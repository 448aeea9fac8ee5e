/*
 * Runs the fight from its line-up to its result. The constructor builds the units and starts the
 * countdown; mainLoopFunc turns frame time into whole ticks, and step uses each tick to run the
 * clock, let enemies and then players act, and look for an end. Cooldowns choose a skill,
 * SetMotion starts its motion, and ActionFunc fires it on the motion's trigger frames. Animation,
 * buffs and the time limit wait on the same clock, so they stop together once ticks stop.
 */
#include "old/battle/rules/fight.hpp"

#include "base/random.hpp"
#include "platform/log.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace torva::old::battle {
namespace {

constexpr double loopDefault = 1; // mLSdef
// Counts frames that hit the tick limit in total, not in a row.
constexpr int overloadFrames = 300;

std::size_t sideIndex(Side side) {
    return side == Side::Player ? 0 : 1;
}

std::string voice(const Unit& unit, std::string_view what) {
    return "sound/document/voice/" + unit.serialNo + "/" + unit.serialNo + "_" + std::string(what) + ".wav";
}

} // namespace

// Slots are filled in order, enemy before player; units without a given status draw random hit
// points, so this order also fixes the order of those draws.
Fight::Fight(FightSetup setup, const Masters& masters, Random& random, Presenter& presenter)
    : setup_(std::move(setup)), rules_(rulesOf(setup_.kind)), masters_(masters), random_(random), presenter_(presenter),
      masterSpeed_(setup_.speed), autoMode_(setup_.autoMode) {
    // A limit of zero or less means no limit, not a fight lost at once.
    if (rules_.timeLimit && setup_.timeLimitSec && *setup_.timeLimitSec > 0) timeLimit_ = setup_.timeLimitSec;
    for (int slot = 1; slot <= 6; ++slot) {
        if (const auto& record = setup_.enemies[static_cast<std::size_t>(slot - 1)])
            characterList[1][static_cast<std::size_t>(slot - 1)] = makeCharacter(Side::Enemy, slot, *record);
        if (const auto& record = setup_.players[static_cast<std::size_t>(slot - 1)])
            characterList[0][static_cast<std::size_t>(slot - 1)] = makeCharacter(Side::Player, slot, *record);
    }
    countdown();
}

Fight::~Fight() = default;

// How many frames of a motion one animation step covers. Clip lengths and trigger frames are both
// divided by it and have to stay in step.
int Fight::masterAnimQuality() const {
    switch (setup_.effectLevel) {
    case EffectLevel::High: return 1;
    case EffectLevel::Low: return 2;
    case EffectLevel::Lowest:
    case EffectLevel::Other: return 5;
    }
    return 5;
}

// Milliseconds between animation steps, which the clock rounds to ticks. A 100-frame motion takes
// 100 steps of 1 tick at High, and 50 steps of 2 ticks at Low.
double Fight::masterAnimSpeed() const {
    switch (setup_.effectLevel) {
    case EffectLevel::High: return 10;
    case EffectLevel::Low: return 19;
    case EffectLevel::Lowest:
    case EffectLevel::Other: return 50;
    }
    return 50;
}

Unit* Fight::slot(Side side, int index) const {
    if (index < 1 || index > 6) return nullptr;
    return characterList[sideIndex(side)][static_cast<std::size_t>(index - 1)];
}

int Fight::standing(Side side) const {
    int count = 0;
    for (int index = 1; index <= 6; ++index)
        if (slot(side, index)) ++count;
    return count;
}

SkillRef Fight::skillOf(int no) const {
    const SkillMaster* master = masters_.skill(no);
    if (!master) return nullptr;
    // A fresh entry for each call, so every unit has its own cooldown count and addSkills can
    // rescale the copied record without touching the masters.
    auto entry = std::make_shared<SkillEntry>();
    entry->resid = no;
    entry->MASTER = *master;
    return entry;
}

Unit* Fight::makeCharacter(Side side, int slot, const UnitRecord& record) {
    auto unit = std::make_unique<Unit>();
    Unit& u = *unit;
    identify(u, side, slot, record);
    // A unit that may not take part is dropped here, before anything refers to it, and its slot
    // stays empty.
    if (!setStartingStatus(u, record)) return nullptr;
    const std::vector<int> sources = skillSources(u, record);
    loadMotion(u, Motion::Idle);
    addSkills(u, sources);
    // The slots and the waiting callbacks hold plain references, so ownership stays here: death
    // and continueWith empty the slots but keep the unit itself.
    units_.push_back(std::move(unit));
    AnimationFunc(u);
    return &u;
}

void Fight::identify(Unit& u, Side side, int slot, const UnitRecord& record) const {
    u.unitType = side;
    u.index = slot;
    u.no = record.no;
    u.pid = record.pid;
    u.serialNo = serialNoOf(side, record.no);
    u.attributeNo = record.attributeNo;
    const auto& table = side == Side::Player ? masters_.roles : masters_.monsters;
    if (auto master = table.find(record.no); master != table.end()) u.Master = master->second;
    if (side == Side::Player) u.skillSerifu = u.Master.skill_voice;
    u.modelName = u.Master.model;
    u.animInterval = masterAnimSpeed();
    u.size = record.size > 0 ? record.size : 1;
    if (!setup_.sandbox) {
        if (!u.Master.type) u.Master.type = 1;
        if (!u.Master.power_count) u.Master.power_count = 1;
    }
}

bool Fight::setStartingStatus(Unit& u, const UnitRecord& record) {
    if (record.status) {
        u.status = *record.status;
    } else {
        u.status.maxHP = random_.between(1, 600'000'000);
        u.status.atk = 5000;
        u.status.def = 3000;
        u.status.anti_tank = 5000;
        u.status.guidance = 5000;
        u.status.anti_missile = 5000;
    }
    Status& s = u.status;
    if (s.hp < 1) s.hp = 1;
    // A given maximum overrides the current hit points, and the maximum is then set from them, so
    // a unit starts full unless the lines below say otherwise.
    if (s.maxHP) s.hp = *s.maxHP;
    s.maxHP = s.hp;
    // An enemy may start already worn down: 400 hit points with a max_enemy_hp of 1000 begin at
    // 400 of 1000.
    if (u.unitType == Side::Enemy && s.max_enemy_hp > s.hp) s.maxHP = s.max_enemy_hp;
    if (rules_.teamHp && u.unitType == Side::Player && record.teamHp) {
        // A team member with nothing left from before is not placed.
        if (*record.teamHp <= 0) return false;
        s.hp = *record.teamHp;
    }
    if (setup_.monsterTest) {
        s.maxHP = s.hp = 10'000'000;
        s.atk = s.anti_tank = s.guidance = 1;
    }
    // Taken last, because buffs work out their shares from these final figures.
    u.baseStatus = u.status;
    return true;
}

std::vector<int> Fight::skillSources(const Unit& u, const UnitRecord& record) const {
    std::vector<int> sources;
    if (u.unitType == Side::Player)
        sources = playerSkillsOf(masters_, u.Master, record);
    else
        for (int no : u.Master.skills)
            if (no > 0) sources.push_back(no);
    return sources;
}

void Fight::addSkills(Unit& u, const std::vector<int>& sources) {
    for (int no : sources) {
        SkillRef entry = skillOf(no);
        if (!entry) continue; // a skill without a master record is left out
        // A cooldown of 0 would make the skill ready on every tick, so it becomes one too long to
        // matter. This has to precede the conversion below.
        if (entry->MASTER.cd == 0) {
            entry->MASTER.cd = 99999;
            if (setup_.sandbox)
                presenter_.showInformation(fmt::format("スキルのcdに0が指定されています\n(skillNo = {})", no));
        }
        // Seconds become ticks: 10 turns into 600.
        entry->MASTER.pre_cd *= 1000 * ticksPerMs;
        entry->MASTER.cd *= 1000 * ticksPerMs;
        // If several skills are of this type, the last one is the one the button plays.
        if (entry->MASTER.skill_type == 1) u.activeSkill = entry;
        u.skillList.push_back(std::move(entry));
    }
}

Clip& Fight::loadMotion(Unit& unit, Motion motion) {
    auto found = unit.motionClips.find(motion);
    if (found == unit.motionClips.end()) {
        int frames = presenter_.motionFrames(unit.modelName, motion);
        int quality = masterAnimQuality();
        // Rounded up, so that a remainder still has a step: 101 frames at quality 2 give 51.
        Clip clip{.frames = std::max(1, (frames + quality - 1) / quality)};
        found = unit.motionClips.emplace(motion, clip).first;
    }
    found->second.current = 1;
    return found->second;
}

// Advances the unit by one step and schedules itself again, so a unit has one such chain for its
// whole life. It ends when the unit is removed or replaced.
void Fight::AnimationFunc(Unit& unit) {
    if (unit.charaDelete) return;
    Motion playing = unit.currentMotion;
    // The motion is captured now, so that a change during the wait can be told from the motion
    // running out. The tag lets transPauseList hold the animation alone.
    ownTransSet(
        unit.animInterval,
        [this, &unit, playing] {
            if (unit.removed || unit.charaDelete) return;
            Clip& clip = unit.motionClips[playing];
            int frames = clip.frames;
            int current = clip.current;
            clip.current = current >= frames ? 1 : current + 1;
            if (frames <= current) {
                // The unit falls when its dying motion has played out, and leaving here ends the
                // chain.
                if (unit.currentMotion == Motion::Die && playing == Motion::Die) {
                    death(unit);
                    return;
                }
                // A motion begun during the wait is not cut short by the end of the one before.
                if (playing == unit.currentMotion && unit.currentMotion != Motion::Idle) {
                    for (auto& [motion, each] : unit.motionClips)
                        each.current = 1;
                    unit.currentMotion = Motion::Idle;
                    presenter_.showMotion(unit);
                }
            }
            presenter_.showAnimationStep(unit);
            AnimationFunc(unit);
        },
        "playerAnim");
}

// Empties the slot. Until this runs a dying unit still counts as standing, so the fight does not
// end before the motion does.
void Fight::death(Unit& unit) {
    presenter_.showDeath(unit);
    print(fmt::format("　†　{}の{}が死にました", unit.isPlayer() ? "player" : "enemy", unit.index));
    if (unit.isPlayer()) {
        ++playerDieCnt_;
        playOnce(voice(unit, "Unable"));
    }
    auto& place = characterList[sideIndex(unit.unitType)][static_cast<std::size_t>(unit.index - 1)];
    // A replacement already in the slot is left alone.
    if (place == &unit) place = nullptr;
    unit.removed = true;
}

// Takes damage as a negative amount and caps healing at the maximum. Death starts once, as the Die
// motion bars a second start.
void Fight::AddHP(Unit& unit, double amount) {
    unit.status.hp = std::min(unit.status.hp + amount, unit.status.max());
    if (unit.currentMotion != Motion::Die && unit.status.hp <= 0) {
        unit.status.hp = 0;
        SetMotion(unit, Motion::Die);
        UpdateGauge(unit);
    }
}

void Fight::StepCoolTime(Unit& unit) {
    // Catches hit points lowered without AddHP, as when DeleteBuff takes back a raised maximum.
    if (unit.currentMotion != Motion::Die && unit.status.hp <= 0) {
        unit.status.hp = 0;
        SetMotion(unit, Motion::Die);
        UpdateGauge(unit);
    }
    UpdateGauge(unit);
    // Cooldowns stand still while stunned, and a press of the skill button is kept because the
    // flag is cleared further down.
    if (unit.CheckBuff("stan")) return;
    int labelled = 0;
    // Walks a copy, so that starting a skill cannot disturb the loop.
    for (const SkillRef& entry : std::vector<SkillRef>(unit.skillList)) {
        // A skill does not recharge while its own kind of motion is playing.
        if (entry->skillTypeName() == motionName(unit.currentMotion)) continue;
        entry->cd_cnt += 1;
        double bound = entry->bound();
        if (entry->cd_cnt < bound) continue;
        // Held at the bound, so a player's active skill stays ready until it is used.
        entry->cd_cnt = bound;
        entry->playCount += 1;
        int type = entry->MASTER.skill_type;
        // Skills above type 1 fire at once, without a motion or a wait for trigger frames.
        if (type > 1) {
            SkillStart(unit, entry, 0, true);
            entry->cd_cnt = 0;
            presenter_.showPassiveLabel(unit, entry->MASTER.name, labelled++);
        } else if (!unit.isPlayer() || type == 0) {
            entry->cd_cnt = 0;
            SetMotion(unit, entry);
        } else if (autoMode_ || unit.flagPlayActiveSkill) {
            unit.flagPlayActiveSkill = false;
            entry->cd_cnt = 0;
            SetMotion(unit, entry);
        }
    }
    if (unit.activeSkill && unit.activeSkill->cd_cnt >= unit.activeSkill->MASTER.cd) presenter_.showSkillReady(unit);
    // A press lasts for one pass, so pressing before the skill is ready does not store it up.
    unit.flagPlayActiveSkill = false;
}

void Fight::SetMotion(Unit& unit, const SkillRef& skill) {
    if (unit.currentMotion == Motion::Die) return;
    int type = skill->MASTER.skill_type;
    bool starts = false;
    if (type == 1) {
        unit.currentMotion = Motion::Skill;
        starts = true;
    } else if (type == 0 && unit.currentMotion != Motion::Skill) {
        unit.currentMotion = Motion::Attack;
        starts = true;
        if (unit.isPlayer()) playOnce(voice(unit, "Attack"));
    }
    // An action that has not fired yet gives way to an active skill alone. The entry is reused
    // each time, so its records of targets and triggers are emptied.
    if (!unit.pendingAction || type == 1) {
        unit.pendingAction = skill;
        skill->hitedTargets.clear();
        skill->startedTriggers.clear();
    }
    if (starts) {
        startMotion(unit);
        if (type == 1 && unit.isPlayer()) presenter_.showCutIn(unit);
    }
}

// Leaves the current action behind: whatever had not fired yet is dropped. Dying cannot be
// replaced by another motion.
void Fight::SetMotion(Unit& unit, Motion motion) {
    if (unit.currentMotion == Motion::Die) return;
    unit.currentMotion = motion;
    unit.pendingAction = nullptr;
    unit.pendingDie = motion == Motion::Die;
    startMotion(unit);
}

void Fight::startMotion(Unit& unit) {
    loadMotion(unit, unit.currentMotion);
    for (auto& [motion, clip] : unit.motionClips)
        clip.current = 1;
    presenter_.showMotion(unit);
}

void Fight::ActionFunc(Unit& unit) {
    SkillRef pending = unit.pendingAction;
    if (!pending) return;
    int current = unit.GetCurrentFrame();
    std::vector<int> triggers =
        unit.currentMotion == Motion::Attack ? unit.Master.attack_frame : unit.Master.skill_frame;
    if (triggers.empty()) triggers = {25};
    double start = pending->MASTER.effect_start_frame.value_or(0);
    for (std::size_t k = 0; k < triggers.size(); ++k) {
        // A clip can stand on one frame for several ticks, so fired triggers are remembered.
        if (std::ranges::find(pending->startedTriggers, k) != pending->startedTriggers.end()) continue;
        double f = triggers[k];
        // The effect needs a lead before its blow, so it starts early: trigger 25 with a start
        // frame of 10 gives 15, which at quality 2 becomes clip frame 7.
        double t = f - start;
        if (masterAnimQuality() > 1) t = std::floor(t / masterAnimQuality());
        t = std::max(t, 1.0);
        if (current != static_cast<int>(t)) continue;
        pending->startedTriggers.push_back(k);
        // Where the lead does not fit, the effect starts partway in: trigger 5 with a start frame
        // of 10 begins on clip frame 1 with 5 frames skipped.
        int startFrame = f - start < 1 ? static_cast<int>(start - f) : 0;
        bool last = k + 1 == triggers.size();
        SkillStart(unit, pending, startFrame, last);
        if (last) {
            // SkillStart may have led to another action, which has to survive.
            if (unit.pendingAction == pending) unit.pendingAction = nullptr;
            break;
        }
    }
}

void Fight::mainLoopFunc(double cpuSeconds, double elapsedSeconds) {
    if (phase_ != Phase::Fighting) return;
    if (pauseFlag_) {
        // Zero means no earlier frame, so the time spent paused is not taken for one long frame.
        loopCheckTimer_ = 0;
        return;
    }
    showDps(elapsedSeconds);
    if (loopCheckTimer_ == 0) loopCheckTimer_ = cpuSeconds;
    double interval = cpuSeconds - loopCheckTimer_;
    if (interval == 0) interval = 0.1;
    // The measured rate as a share of 60 frames a second, cut to hundredths; the small addition
    // keeps a value just under a whole step from losing it. At 30 frames the ratio is 0.5 and the
    // loop speed 2; at 120 the speed is held at 0.9.
    double ratio = std::floor(1 / interval / fps * 100 + 1e-9) * 0.01;
    loopCheckTimer_ = cpuSeconds;
    masterLoopSpeed_ = ratio > 0 ? std::max(loopDefault / ratio, 0.9) : std::numeric_limits<double>::infinity();
    budget_ += masterSpeed_ * masterSpeedAdj * masterLoopSpeed_;
    // At most three frames' worth of ticks run in one frame: 6 at speed 2. What is left stays in
    // the budget.
    int cap = static_cast<int>(loopDefault * masterSpeed_ * 3);
    int steps = 0;
    while (budget_ >= 1) {
        budget_ -= 1;
        step();
        // Ticks left over must not run on a decided fight.
        if (phase_ != Phase::Fighting) break;
        if (++steps >= cap) {
            ++loopSpeedCheck_;
            break;
        }
    }
    if (loopSpeedCheck_ >= overloadFrames) {
        // Gives up the backlog instead of chasing it for the rest of the fight.
        budget_ = 0;
        loopSpeedCheck_ = 0;
    }
}

void Fight::step() {
    ++ticks_;
    // Comes first, so deaths and buffs that fall due are settled before anyone acts or is counted.
    clock_._ownTransPlay();
    int enemies = 0;
    bool front = false;
    for (int index = 1; index <= 6; ++index) {
        Unit* unit = slot(Side::Enemy, index);
        if (!unit) continue;
        StepCoolTime(*unit);
        ActionFunc(*unit);
        ++enemies;
        front = front || index <= 3;
    }
    int players = 0;
    for (int index = 1; index <= 6; ++index) {
        Unit* unit = slot(Side::Player, index);
        if (!unit) continue;
        // Players stop acting once the last enemy slot is empty, but are still counted.
        if (enemies > 0 && rules_.playersAct) {
            StepCoolTime(*unit);
            ActionFunc(*unit);
        }
        ++players;
    }
    // Happens once in a fight, on the first tick with enemy slots 1 to 3 empty.
    if (!enemyRearAdvanceFlag_ && !front) {
        enemyRearAdvanceFlag_ = true;
        for (int index = 4; index <= 6; ++index)
            if (Unit* unit = slot(Side::Enemy, index)) {
                double delay = random_.between(10, 500);
                double duration = 1000 + random_.between(0, 500);
                presenter_.advanceRearRow(*unit, delay, duration);
            }
    }
    presenter_.updateCentralGauge();
    endsHere(enemies, players);
}

bool Fight::endsHere(int enemies, int players) {
    if (!rules_.endsByItself) return false;
    auto lost = [this] {
        flagWin_ = false;
        phase_ = rules_.continueOffered && setup_.continueAllowed ? Phase::ContinueOffer : Phase::Result;
    };
    // Checked before defeat, so a tick that finds both sides empty is a victory.
    if (enemies == 0) {
        flagWin_ = true;
        phase_ = Phase::Result;
        std::vector<Unit*> standing;
        for (int index = 1; index <= 6; ++index)
            if (Unit* unit = slot(Side::Player, index)) standing.push_back(unit);
        if (!standing.empty()) playOnce(voice(*standing[random_.index(standing.size())], "Victory"));
        return true;
    }
    if (players == 0 || (timeLimit_ && *timeLimit_ <= 0)) {
        lost();
        return true;
    }
    return false;
}

void Fight::countdown() {
    // Each battle second on the own clock takes one from the time limit and counts the no-damage window.
    ownTransSet(1000, [this] {
        if (timeLimit_) *timeLimit_ -= 1;
        // With a noDamageTime of 3 the window closes on the fourth count.
        if (noDamageActive_ && ++noDamageCount_ > setup_.noDamageTime) {
            noDamageActive_ = false;
            noDamageCount_ = 0;
        }
        // Schedules the next round from inside the tick, so each round takes 61 ticks.
        countdown();
    });
}

void Fight::showDps(double elapsedSeconds) {
    double seconds = std::floor(elapsedSeconds);
    // Nothing is shown in the first second, which also keeps the divisions below from a zero.
    if (seconds <= 0) return;
    double total = 0;
    for (int index = 1; index <= 6; ++index)
        if (Unit* unit = slot(Side::Player, index)) {
            presenter_.showDps(unit, unit->attackDamageTotal / seconds);
            total += unit->attackDamageTotal;
        }
    // Passing no unit marks the figure as the team's. It covers the players still in their slots.
    presenter_.showDps(nullptr, total / seconds);
}

void Fight::setPaused(bool paused) {
    pauseFlag_ = paused;
    if (paused) loopCheckTimer_ = 0;
}

// Puts a new team against the enemies as they stand, with the time limit restored and damage held
// off for a while.
void Fight::continueWith(const std::array<std::optional<UnitRecord>, 6>& players) {
    for (auto& place : characterList[0]) {
        // Stops the animation chain of the unit being replaced, whose wait is still on the clock.
        if (place) place->charaDelete = true;
        place = nullptr;
    }
    for (int index = 1; index <= 6; ++index)
        if (const auto& record = players[static_cast<std::size_t>(index - 1)])
            characterList[0][static_cast<std::size_t>(index - 1)] = makeCharacter(Side::Player, index, *record);
    if (rules_.timeLimit && setup_.timeLimitSec && *setup_.timeLimitSec > 0) timeLimit_ = setup_.timeLimitSec;
    noDamageActive_ = true;
    // The offer's own time must not count as a frame of the fight.
    loopCheckTimer_ = 0;
    phase_ = Phase::Fighting;
}

void Fight::pressSkill(Unit& unit) {
    // Read by the unit's next StepCoolTime.
    unit.flagPlayActiveSkill = true;
    SkillRef& skill = unit.activeSkill;
    if (setup_.sandbox && skill && skill->cd_cnt < skill->MASTER.cd) skill->cd_cnt = std::floor(skill->MASTER.cd - 10);
}

int Fight::powerCountOf(const Unit& unit) const {
    auto role = masters_.roles.find(unit.no);
    if (role == masters_.roles.end() || !role->second.power_count) return -1;
    // Read from the masters and not from the unit, whose missing count identify fills in with 1;
    // here a missing count is -1.
    return *role->second.power_count;
}

} // namespace torva::old::battle
