/*
 * Chooses the effects of skills, plays them and lands damage and buffs in step with their frames.
 * SkillStart picks the targets and starts the caster's effect through StartSkillEffect; after a
 * delay the targets get hit effects, which stepHitEffect moves one frame per timer, attacking on
 * the set frames and calling back at the end for buffs and the follow-up skill. following_ holds
 * the skills being started in the current call, so a loop of follow-ups stops. The timers keep
 * references to caster and targets, so those units must outlive them.
 */
#include "old/battle/rules/fight.hpp"

#include "base/random.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace torva::old::battle {
namespace {

constexpr std::string_view offEffect = "offEffect";
constexpr std::string_view fallbackHit = "n_atk2_2";
/// Played on a target whose anti-missile meets a guided hit.
constexpr std::string_view interceptionEffect = "s_atk4_B";

} // namespace

// Matches the exact text: "High" or an unknown word becomes Other, which preloadedEffects serves
// with the high list.
EffectLevel effectLevelOf(std::string_view text) {
    if (text == "high") return EffectLevel::High;
    if (text == "low") return EffectLevel::Low;
    return text == "lowest" ? EffectLevel::Lowest : EffectLevel::Other;
}

const std::vector<std::string>& preloadedEffects(EffectLevel level) {
    static const std::vector<std::string> high{"e_atk1_1", "e_atk2_1", "e_atk3_1", "e_atk4_1", "n_atk1_1",
                                               "n_atk1_2", "n_atk2_1", "n_atk2_2", "s_atk2_1", "s_atk2_2",
                                               "t_atk1_1", "t_atk1_2", "t_atk1_3"};
    static const std::vector<std::string> low{"n_atk1_1", "n_atk1_2", "t_atk1_1", "n_atk2_1",
                                              "n_atk2_2", "s_atk2_1", "s_atk2_2"};
    static const std::vector<std::string> lowest{"t_atk1_1"};
    switch (level) {
    case EffectLevel::Low: return low;
    case EffectLevel::Lowest: return lowest;
    default: return high;
    }
}

// Starts from y 20, then adds the model's offset and the skill's. Unit 4 with a skill offset of
// (10, 5) ends at x -17 + 10 = -7 and y 20 + 37 + 5 = 62.
EffectRun generalEffectPlace(const Unit& unit, std::string_view name, const SkillMaster* skill) {
    struct ModelOffset {
        std::array<int, 4> units; ///< Unused places are 0, which no unit is.
        double x, y;
    };
    static constexpr ModelOffset models[] = {{{4, 40, 21019, 21040}, -17, 37},
                                             {{7}, -72, -26},
                                             {{16, 21016}, -20, 25},
                                             {{18}, 20, -30},
                                             {{26}, -65, -10},
                                             {{38}, -45, -60},
                                             {{100001}, -100, 37}};
    EffectRun place{.y = 20};
    // The test for a number above 0 keeps a unit without one from matching the zeros that fill up
    // the shorter lists.
    for (const ModelOffset& model : models)
        if (unit.no > 0 && std::ranges::find(model.units, unit.no) != model.units.end()) {
            place.x += model.x;
            place.y += model.y;
        }
    const bool placed =
        skill && !name.empty() && !skill->effect_name.empty() && skill->effect_posX && skill->effect_posY;
    double dx = placed ? *skill->effect_posX : 0;
    double dy = placed ? *skill->effect_posY : 0;
    if (name == interceptionEffect) {
        place.flip = true;
        place.size = 0.5;
    } else if (name == "R21010_Skill_1") {
        // A zero on either axis counts as no offset here, so (50, 0) is replaced as a whole by
        // (-100, 0).
        if (!placed || dx == 0 || dy == 0) {
            dx = -100;
            dy = 0;
        }
    } else if (unit.modelName.find("BG") != std::string::npos) {
        // Only the skill's offset grows with the unit's size; the base and model offsets are added
        // unscaled.
        dx *= unit.size;
        dy *= unit.size;
    }
    place.x += dx;
    place.y += dy;
    return place;
}

// Without a hit effect of its own, a skill takes its effect's name with the last two characters
// replaced by _2: "n_atk1_1" gives "n_atk1_2". This counts on a suffix of exactly two characters.
std::string hitEffectOf(const SkillMaster& skill, const std::string& name) {
    if (!skill.hit_effect_name.empty()) return skill.hit_effect_name;
    return name.size() >= 2 ? name.substr(0, name.size() - 2) + "_2" : name + "_2";
}

std::vector<int> playerSkillsOf(const Masters& masters, const UnitMaster& master, const UnitRecord& record) {
    // One known skill is enough to take the record's list whole, so the result may still hold
    // numbers without a master and callers must check each lookup. An empty list falls back to the
    // unit master's.
    if (std::ranges::any_of(record.skill_list, [&](int no) { return masters.skill(no) != nullptr; }))
        return record.skill_list;
    return master.skill_list;
}

std::vector<std::string> skillEffectsOf(const Masters& masters, const UnitMaster& master, const UnitRecord& record) {
    std::vector<int> skills = playerSkillsOf(masters, master, record);
    std::vector<std::string> effects;
    const auto add = [&effects](const std::string& name) {
        if (!name.empty() && std::ranges::find(effects, name) == effects.end()) effects.push_back(name);
    };
    // A chain of follow-ups ends where it comes back to a skill it holds.
    for (std::size_t at = 0; at < skills.size(); ++at) {
        const SkillMaster* skill = masters.skill(skills[at]);
        if (!skill) continue;
        if (!skill->effect_name.empty()) {
            add(skill->effect_name);
            add(hitEffectOf(*skill, skill->effect_name));
        }
        if (const BuffMaster* buff = skill->buff ? masters.buff(*skill->buff) : nullptr)
            add(std::string(buffEffectOf(buff->buff_type)));
        if (skill->follow && std::ranges::find(skills, *skill->follow) == skills.end())
            skills.push_back(*skill->follow);
    }
    // Added whatever the skills are, because StartSkillEffect falls back to the first when a hit
    // effect has no frames and stepHitEffect plays the second on an interception.
    add(std::string(fallbackHit));
    add(std::string(interceptionEffect));
    return effects;
}

// Divides the frame count by the quality, rounding up: 15 frames at quality 2 play as (15 + 2 - 1)
// / 2 = 8. masterAnimQuality() must therefore be at least 1. The result is at least 1 too, which
// the clamp in StartSkillEffect relies on.
int Fight::framesAtQuality(const std::string& name, bool hit) {
    if (setup_.effectLevel == EffectLevel::Lowest) return std::max(1, presenter_.effectFrames(offEffect));
    int frames = presenter_.effectFrames(name);
    int quality = hit ? (setup_.effectLevel == EffectLevel::Low ? 2 : 1) : masterAnimQuality();
    return std::max(1, (frames + quality - 1) / quality);
}

void Fight::SkillStart(Unit& caster, SkillRef skill, int startFrame, bool last, const GivenTargets* given) {
    if (!skill) return;
    const SkillMaster& m = skill->MASTER;
    Targets targets = GetTargetConditions(caster, *skill, given);
    // The number is on the chain only while this call runs; the destructor below takes it off on
    // each way out. A follow-up started later from a timer no longer finds it there.
    following_.push_back(skill->resid);
    struct Leave {
        std::vector<int>& chain;
        ~Leave() { chain.pop_back(); }
    } leave{following_};
    // Timers hold this after the call has returned, so skill and targets are captured by value.
    auto afterEffect = [this, &caster, skill, targets, last] {
        if (!last) return;
        if (skill->MASTER.buff)
            if (const BuffMaster* buff = masters_.buff(*skill->MASTER.buff))
                for (Unit* target : targets)
                    SetBuff(*target, skill, *buff, caster);
        // A follow-up that is already being started further up this same call would start itself for ever.
        if (skill->MASTER.follow && std::ranges::find(following_, *skill->MASTER.follow) == following_.end())
            if (SkillRef follow = skillOf(*skill->MASTER.follow)) {
                // The follow-up is given this skill's hitedTargets, or null instead of an empty
                // list.
                GivenTargets hit = skill->hitedTargets;
                SkillStart(caster, follow, 0, true, hit.empty() ? nullptr : &hit);
            }
    };
    // Without an effect there is no hit to wait for: buffs and the follow-up come at once, and
    // this path does not reach AttackFunc.
    if (m.effect_name.empty()) {
        afterEffect();
        return;
    }
    if (m.skill_type == 0) {
        Targets lined;
        for (Unit* target : targets)
            if (target->no > 0 && target->status.hp > 0) lined.push_back(target);
        presenter_.showTargetLines(caster, lined);
    }
    StartSkillEffect(skill, caster, targets, m.effect_name, startFrame, afterEffect);
    // A caster whose type is set and is not 6 does not wait: buffs and the follow-up also go off
    // now, beside the call at the end of the hits.
    if (caster.Master.type && *caster.Master.type != 6) afterEffect();
}

void Fight::StartSkillEffect(const SkillRef& skill, Unit& caster, const Targets& targets, const std::string& name,
                             int startFrame, const std::function<void()>& onHitEnd) {
    const SkillMaster& m = skill->MASTER;
    auto effect = StartGeneralEffect(caster, name, false, {}, &m);
    // StartGeneralEffect has already shown the effect, so it must be shown again once current is
    // moved.
    if (startFrame > 0) {
        effect->current = std::clamp(startFrame, 1, effect->frames);
        presenter_.showEffect(*effect);
    }
    playOnce(m.skill_type == 0 ? "sound/document/se/se_attacknormal1.wav"
                               : "sound/document/se/se_attackskill2_tyujuroryu.wav");
    std::string hitName = hitEffectOf(m, name);
    if (presenter_.effectFrames(hitName) == 0) hitName = fallbackHit;
    // Hits start halfway through the caster's effect unless the skill sets its own delay in
    // frames, and not before 200. With 15 frames at a speed of 40 that is 7 * 40 = 280; with 5
    // frames, 2 * 40 = 80 is raised to 200.
    double delay = std::floor(effect->frames * 0.5) * masterAnimSpeed();
    if (m.effect_hit_delay) delay = *m.effect_hit_delay * masterAnimSpeed();
    delay = std::max(delay, 200.0);
    ownTransSet(delay, [this, skill, &caster, targets, hitName, onHitEnd] {
        for (Unit* target : targets) {
            // Targets were chosen before the delay, so one may have been removed since. It gets no
            // hit effect, and onHitEnd is not called for it.
            if (target->removed) continue;
            // At the target's figure, scattered, and moved by the skill's own offset for its hits.
            const double dx = random_.between(-15, 15) + skill->MASTER.hit_effect_pos[0];
            const double dy = random_.between(-15, 15) + skill->MASTER.hit_effect_pos[1];
            auto hit = std::make_shared<EffectRun>(EffectRun{.id = ++effectIds_,
                                                             .host = target,
                                                             .name = hitName,
                                                             .frames = framesAtQuality(hitName, true),
                                                             .hit = true,
                                                             .x = dx,
                                                             .y = dy});
            std::vector<int> damageFrames;
            if (setup_.effectLevel == EffectLevel::Lowest)
                damageFrames = {1};
            else if (!skill->MASTER.damage_frame.empty())
                damageFrames = skill->MASTER.damage_frame;
            else
                damageFrames = {static_cast<int>(std::floor(hit->frames * 0.2))};
            for (int& frame : damageFrames) {
                // The Low level halves the frames of hit effects, so a damage frame set by the
                // skill is halved with them: 9 of 18 becomes 4 of 9. The minimum below catches a 1
                // halved to 0.
                if (setup_.effectLevel == EffectLevel::Low) frame /= 2;
                frame = std::max(frame, 1);
            }
            presenter_.showEffect(*hit);
            stepHitEffect(hit, skill, caster, *target, std::move(damageFrames), 0, onHitEnd);
        }
    });
}

// Runs one timer step, which arms the next itself. damageFrames is read in order from next, so it
// should be ascending: with {8, 3} the second hit waits for frame 8. A frame past the effect's
// last one does not land.
void Fight::stepHitEffect(std::shared_ptr<EffectRun> effect, SkillRef skill, Unit& caster, Unit& target,
                          std::vector<int> damageFrames, std::size_t next, std::function<void()> onHitEnd) {
    ownTransSet(
        masterAnimSpeed(),
        [this, effect, skill, &caster, &target, damageFrames = std::move(damageFrames), next,
         onHitEnd = std::move(onHitEnd)]() mutable {
            if (!effect->alive()) return;
            // Every hit whose frame has been reached lands, even when two of them fall on one frame.
            bool deals = !skill->MASTER.skill_damage_value.empty() && skill->MASTER.skill_damage_value[0];
            while (next < damageFrames.size() && damageFrames[next] <= effect->current) {
                ++next;
                if (!deals) continue;
                AttackFunc(skill, caster, target);
                playOnce("sound/document/se/se_attacknormal2.wav");
                if (caster.status.guidance > 0 && target.status.anti_missile > 0 && !target.removed) {
                    auto interception = StartGeneralEffect(target, std::string(interceptionEffect));
                    (void)interception;
                }
                // The attack may have ended the effect; the remaining hits and onHitEnd are then
                // dropped.
                if (!effect->alive()) return;
            }
            if (effect->current >= effect->frames) {
                onHitEnd();
                effect->exists = false;
                presenter_.showEffect(*effect);
                return;
            }
            ++effect->current;
            presenter_.showEffect(*effect);
            stepHitEffect(effect, skill, caster, target, std::move(damageFrames), next, std::move(onHitEnd));
        },
        "efftctAnim");
}

std::shared_ptr<EffectRun> Fight::StartGeneralEffect(Unit& unit, const std::string& name, bool keep,
                                                     std::function<void(EffectRun&)> onEnd, const SkillMaster* skill) {
    EffectRun made = generalEffectPlace(unit, name, skill);
    made.id = ++effectIds_;
    made.host = &unit;
    made.name = name;
    made.frames = framesAtQuality(name, false);
    made.keep = keep;
    auto effect = std::make_shared<EffectRun>(std::move(made));
    presenter_.showEffect(*effect);
    stepGeneralEffect(effect, std::move(onEnd));
    return effect;
}

// A kept effect starts over at frame 1 after its last frame, calling onEnd each time round, until
// it is no longer alive or onEnd clears keep.
void Fight::stepGeneralEffect(std::shared_ptr<EffectRun> effect, std::function<void(EffectRun&)> onEnd) {
    ownTransSet(masterAnimSpeed(), [this, effect, onEnd = std::move(onEnd)]() mutable {
        if (!effect->alive()) return;
        if (effect->current >= effect->frames) {
            if (onEnd) onEnd(*effect);
            if (!effect->keep || !effect->alive()) {
                // Tested so that an effect onEnd has already ended is not shown once more.
                if (effect->exists) {
                    effect->exists = false;
                    presenter_.showEffect(*effect);
                }
                return;
            }
            effect->current = 1;
        } else {
            ++effect->current;
        }
        presenter_.showEffect(*effect);
        stepGeneralEffect(effect, std::move(onEnd));
    });
}

} // namespace torva::old::battle
