/*
 * Gives the battle tests a small fight to work on and a presenter that remembers what it was told
 * to show. A test changes setup and masters, calls start(), and only then reaches units through
 * player() and enemy().
 */
#pragma once

#include "base/random.hpp"
#include "old/battle/rules/fight.hpp"

#include <gtest/gtest.h>

namespace torva::old::battle {

/// Keeps what the fight shows that the tests look at.
class RecordingPresenter : public InstantPresenter {
public:
    using InstantPresenter::InstantPresenter;

    struct Shown {
        const Unit* target;
        HitNumber number;
    };
    void showNumber(const Unit& target, const HitNumber& number) override { numbers.push_back({&target, number}); }
    void playSound(const std::string& path) override { sounds.push_back(path); }
    void showInformation(const std::string& text) override { informations.push_back(text); }
    // A test can set an effect's length by name in frames; other names keep the instant
    // presenter's length.
    int effectFrames(std::string_view name) override {
        auto found = frames.find(std::string(name));
        return found != frames.end() ? found->second : InstantPresenter::effectFrames(name);
    }

    std::vector<Shown> numbers;
    std::vector<std::string> sounds;
    std::vector<std::string> informations;
    std::map<std::string, int> frames;
};

inline SkillMaster plainAttack(int no = 100) {
    return {.no = no,
            .skill_type = 0,
            .pre_cd = 1,
            .cd = 1,
            .name = "attack",
            .effect_name = "n_atk1_1",
            .skill_damage_value = {1.0},
            .hit_type = 1,
            .target_area = std::array<int, 3>{1, 0, 0},
            .target_condition = std::array<int, 2>{1, 1}};
}

// Accuracy far above 100 and no critical chance make a plain attack between two such units take
// exactly 100.
inline Status sturdy(double hp = 1000) {
    return {.hp = hp, .maxHP = hp, .atk = 100, .acc = 1000, .crit = 0};
}

/// A fight on small masters: unit 1 and monster 1 know the plain attack; every unit stands until a test says so.
struct FightTest : testing::Test {
    FightTest() {
        masters.skills[100] = plainAttack();
        masters.roles[1] = {.model = "tank", .def_type = 1, .type = 1, .power_count = 1};
        masters.monsters[1] = {.model = "drone", .def_type = 1, .type = 1, .skills = {100, 0, 0, 0}};
        setup.players[0] = UnitRecord{.no = 1, .status = sturdy(), .skill_list = {100}};
        setup.enemies[0] = UnitRecord{.no = 1, .status = sturdy()};
    }

    // Replaces the fight, so units must be fetched again afterwards. The random sequence and the
    // presenter's records carry on.
    Fight& start() {
        fight = std::make_unique<Fight>(setup, masters, random, presenter);
        return *fight;
    }
    // Slots count from 1, and the slot must be filled in a fight already started.
    Unit& player(int index = 1) { return *fight->slot(Side::Player, index); }
    Unit& enemy(int index = 1) { return *fight->slot(Side::Enemy, index); }
    // Stops early once the fight leaves its fighting phase, so fewer than n steps may run.
    void steps(int n) {
        for (int i = 0; i < n && fight->phase() == Phase::Fighting; ++i)
            fight->step();
    }
    SkillRef skill(int no) { return fight->skillOf(no); }

    Masters masters;
    FightSetup setup;
    Random random{7};
    RecordingPresenter presenter;
    // Declared last and so destroyed first, before the masters, random and presenter it was built
    // with.
    std::unique_ptr<Fight> fight;
};

} // namespace torva::old::battle
