/*
 * Makes a random but repeatable battle and plays it to a finish, so that tests can compare runs.
 * The RandomFight constructor draws masters and setup from one seeded generator in a fixed order,
 * with the skills ready before the units that name them. playOut takes the result, runs it with a
 * second generator and boils the end down to an Outcome, whose equality tells whether two runs
 * agreed.
 */
#pragma once

#include "base/random.hpp"
#include "old/battle/rules/fight.hpp"

namespace torva::old::battle {

/// A fight of random units and skills on random masters, the same for the same seed.
class RandomFight {
public:
    // The order of the draws is part of the result: a draw added, dropped or moved shifts the
    // later values of the same seed. Skills must exist before units, since attackSkill() reads
    // their types.
    explicit RandomFight(std::uint64_t seed) : random_(seed) {
        for (int no = 1; no <= 8; ++no)
            masters_.buffs[no] = randomBuff(no);
        for (int no = 100; no < 130; ++no)
            masters_.skills[no] = randomSkill(no);
        for (int no = 1; no <= 6; ++no) {
            UnitMaster unit{.model = "m" + std::to_string(no),
                            .def_type = random_.between(0, 3),
                            .type = random_.between(1, 6),
                            .power_count = random_.between(1, 3)};
            if (random_.between(0, 1)) unit.attack_frame = {random_.between(1, 20), random_.between(20, 29)};
            masters_.roles[no] = unit;
            for (int& skill : unit.skills)
                skill = random_.between(0, 1) ? random_.between(100, 129) : 0;
            // Replaces whatever the loop drew for the first slot, so that each unit has a skill of
            // type 0 there.
            unit.skills[0] = attackSkill();
            masters_.monsters[no] = unit;
        }
        setup_.kind = static_cast<BattleKind>(random_.between(0, 5));
        setup_.effectLevel = static_cast<EffectLevel>(random_.between(0, 2));
        setup_.speed = random_.between(1, 3);
        setup_.autoMode = random_.between(0, 1);
        if (random_.between(0, 1)) setup_.timeLimitSec = random_.between(5, 120);
        setup_.continueAllowed = random_.between(0, 1);
        setup_.powerCountBonus = random_.between(1, 3);
        setup_.powerCountBonusRate = 1.5;
        for (auto* side : {&setup_.players, &setup_.enemies}) {
            int count = random_.between(1, 6);
            // Two passes of this loop can pick the same one of the six places, and the later
            // record then replaces the earlier: a count of 4 may leave 3 units with pids 1, 2 and
            // 4. At least one unit stays on each side.
            for (int k = 0; k < count; ++k) {
                UnitRecord record{.no = random_.between(1, 6), .pid = k + 1, .status = randomStatus()};
                record.skill_list.push_back(attackSkill());
                for (int extra = random_.between(0, 3); extra > 0; --extra)
                    record.skill_list.push_back(random_.between(100, 129));
                (*side)[random_.index(6)] = record;
            }
        }
    }

    [[nodiscard]] const FightSetup& setup() const { return setup_; }
    [[nodiscard]] const Masters& masters() const { return masters_; }

private:
    int attackSkill() {
        // Ten of the thirty skills, 100 to 109, have type 0, so a try succeeds one time in three.
        // The bound keeps the search finite; missing 30 times in a row happens about five times in
        // a million.
        for (int tries = 0; tries < 30; ++tries) {
            int no = random_.between(100, 129);
            if (masters_.skills[no].skill_type == 0) return no;
        }
        // Skill 100 is below 110 and so of type 0 as well: the promise of the method holds even
        // here.
        return 100;
    }

    Status randomStatus() {
        double hp = random_.between(500, 20000);
        return {.hp = hp,
                .maxHP = hp,
                .atk = static_cast<double>(random_.between(0, 800)),
                .anti_tank = static_cast<double>(random_.between(0, 300)),
                .guidance = static_cast<double>(random_.between(0, 500)),
                .def = static_cast<double>(random_.between(0, 2000)),
                .anti_missile = static_cast<double>(random_.between(0, 2000)),
                .acc = static_cast<double>(random_.between(50, 150)),
                .dodge = static_cast<double>(random_.between(0, 60)),
                .crit = static_cast<double>(random_.between(0, 50)),
                .crit_dam = static_cast<double>(random_.between(0, 100))};
    }

    BuffMaster randomBuff(int no) {
        BuffMaster buff{.no = no,
                        .buff_type = random_.between(1, 9),
                        .impact_value = random_.between(0, 60) / 100.0,
                        .impact_end = static_cast<double>(random_.between(-1, 5)),
                        .frequency = static_cast<double>(random_.between(0, 3))};
        for (int k = random_.between(1, 3); k > 0; --k)
            buff.effect_type.push_back(random_.between(1, 9));
        return buff;
    }

    SkillMaster randomSkill(int no) {
        // attackSkill() relies on the numbers below 110 having type 0.
        SkillMaster skill{.no = no,
                          .skill_type = no < 110 ? 0 : random_.between(1, 2),
                          .pre_cd = random_.between(1, 40) / 10.0,
                          .cd = random_.between(0, 80) / 10.0,
                          .name = "skill " + std::to_string(no)};
        static constexpr std::array<const char*, 5> effects{"n_atk1_1", "n_atk2_1", "s_atk2_1", "t_atk1_1", ""};
        skill.effect_name = effects[random_.index(effects.size())];
        if (random_.between(0, 3) == 0) skill.effect_start_frame = random_.between(0, 10);
        if (random_.between(0, 3) == 0) skill.effect_hit_delay = random_.between(0, 40);
        if (random_.between(0, 2) == 0)
            for (int k = random_.between(1, 4); k > 0; --k)
                skill.damage_frame.push_back(random_.between(1, 14));
        // Up to three values, about four in five of them 0.5 to 3.0 and the rest empty, so that a
        // gap can stand between numbers.
        for (int k = random_.between(0, 3); k > 0; --k)
            skill.skill_damage_value.push_back(random_.between(0, 4) ? std::optional(random_.between(5, 30) / 10.0)
                                                                     : std::nullopt);
        skill.count = random_.between(1, 4);
        skill.hit_type = random_.between(0, 3);
        skill.crit = random_.between(0, 20);
        skill.fixDamage = random_.between(0, 50);
        if (random_.between(0, 9) == 0) skill.absolute_damage = random_.between(-100, 500);
        skill.target_area =
            std::array<int, 3>{random_.between(0, 4) ? 1 : 0, random_.between(0, 2), random_.between(0, 1)};
        if (random_.between(0, 3))
            skill.target_condition = std::array<int, 2>{random_.between(0, 10), random_.between(1, 3)};
        // Buffs 1 to 8 have masters and 9 has none, so a skill can name a buff that is not there.
        if (random_.between(0, 2) == 0) skill.buff = random_.between(1, 9);
        // Follow-ups lead only to skills that follow nothing, since each start can run its after-effect again per
        // target: a longer chain grows by that factor at each link.
        if (no < 120 && random_.between(0, 5) == 0) skill.follow = random_.between(120, 131);
        return skill;
    }

    Random random_;
    Masters masters_;
    FightSetup setup_;
};

/// What became of a fight: enough to tell two runs apart.
struct Outcome {
    Phase phase = Phase::Fighting;
    bool won = false;
    long ticks = 0;
    double allDemage = 0;
    int playerDieCnt = 0;

    bool operator==(const Outcome&) const = default;
};

/// Plays a fight to its end or to the bound, a step a frame, taking any continue it is offered once.
inline Outcome playOut(const RandomFight& made, std::uint64_t seed, long tickBound = 60L * 60 * 10) {
    // The fight draws from a generator of its own, so one RandomFight can be played under several
    // seeds, or twice under the same one.
    Random random(seed);
    InstantPresenter presenter;
    Fight fight(made.setup(), made.masters(), random, presenter);
    bool continued = false;
    // The default bound is 36000 ticks. A fight still running when it is reached keeps the phase
    // Fighting in its Outcome.
    while (fight.ticks() < tickBound) {
        fight.step();
        // A second offer fails this test and falls to the branch below, which ends the loop with
        // the phase ContinueOffer.
        if (fight.phase() == Phase::ContinueOffer && !continued) {
            continued = true;
            // The continue brings the players of the setup, as they were at the start, not what is
            // left of them.
            fight.continueWith(made.setup().players);
        } else if (fight.phase() != Phase::Fighting) {
            break;
        }
    }
    return {fight.phase(), fight.won(), fight.ticks(), fight.allDemage(), fight.playerDieCnt()};
}

} // namespace torva::old::battle
