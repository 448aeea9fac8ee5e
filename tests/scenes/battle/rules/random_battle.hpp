/*
 * Builds a whole random battle from one seed. `setup` composes a reply as the server would send
 * it, out of nested random records for units, skills, buffs and stage events, and has
 * `readStartReply` turn it into a setup. All choices come from the single generator `random_`, so
 * the same seed gives the same battle as long as the draws keep their number and order.
 */
#pragma once

#include "base/random.hpp"
#include "scenes/battle/rules/battle_setup.hpp"

namespace torva::battle {

/// Composes battles by chance out of every kind of buff, skill and stage event, with now and then a code that names
/// nothing. Shared by the tests and the benchmark.
class RandomBattle {
public:
    explicit RandomBattle(std::uint64_t seed) : random_(seed) {}

    [[nodiscard]] BattleSetup setup() {
        // The upper end is `Debug`, so a type placed after it in the enumeration would not be
        // drawn.
        BattleSetup result{.type = BattleType{pick(0, static_cast<int>(BattleType::Debug))}};
        const int waves = pick(1, 3);
        // The team is built around 2500 HP and enemies around 600, so that most waves can be
        // beaten.
        const auto wave = [this] { return several(pick(1, 4), [this] { return unit(600); }); };
        // The elements of a braced list are evaluated from left to right, which fixes the order of
        // the draws inside these nested records. Moving a field therefore changes what every seed
        // produces.
        readStartReply(result, Record::map({{"team_data", several(pick(1, teamSlots), [this] { return unit(2500); })},
                                            {"stage_data",
                                             Record::map({{"totalWave", waves}, {"wave_info", several(waves, wave)}})},
                                            {"stage_effect", several(pick(0, waves), [this] { return stageEvent(); })},
                                            {"turn_limit", pick(3, 15)},
                                            {"sudden_death", true},
                                            {"sudden_death_turn", pick(3, 20)}}));
        return result;
    }

private:
    // Both ends are included: pick(0, 1) gives 0 or 1.
    int pick(int low, int high) { return random_.between(low, high); }
    // Passes the value on one time in five and otherwise gives an absent record, so the default
    // for that field is exercised. The argument is drawn before this choice, so its draws are used
    // up either way.
    Record rarely(Record value) { return pick(1, 5) == 1 ? value : Record(); }

    template <class Make>
    Record several(int count, Make make) {
        // A count of 0 gives an empty list, not an absent one.
        Record list = Record::list();
        while (list.size() < count)
            list.push(make());
        return list;
    }

    Record aimed(Record record) {
        // Three times in four the plain area 1, otherwise 2 to 4, so that unusual areas do not
        // leave most actions without a target.
        record.set("target_area", pick(1, 4) > 1 ? 1 : pick(2, 4));
        // Covers -1, which selects every candidate, and 0 as well as ordinary counts.
        record.set("target_num", pick(-1, 3));
        // Half the records use selection 1, the others spread over 2 to 8.
        record.set("target_select", pick(1, 2) > 1 ? 1 : pick(2, 8));
        record.set("target_select_sub", pick(0, 10));
        return record;
    }

    Record buffs(int most) {
        return several(pick(0, most), [this] {
            // The highest ordinary val_no of each buff_type, found at type - 1. Adding a code to
            // the rules calls for raising its entry, or it is drawn only as the one past the end.
            constexpr int codeCounts[] = {10, 6, 9, 9, 16, 4, 3, 7};
            // Type 5 is favoured: 1/3 outright and 1/8 of the remaining 2/3 make 5/12, against
            // 1/12 for each other type.
            const int type = pick(1, 3) == 1 ? 5 : pick(1, 8);
            // Decides rate and rate_type together, since the scales differ: -1.2 to 1.2 with
            // rate_type 2, or whole numbers from -100 to 300 with rate_type 1. Negative rates are
            // included on purpose in both.
            const bool fraction = pick(0, 1) == 1;
            return aimed(Record::map({{"buff_type", type},
                                      {"val_no", pick(1, codeCounts[type - 1] + 1)},
                                      {"rate", fraction ? pick(-120, 120) / 100.0 : pick(-100, 300)},
                                      {"rate_type", fraction ? 2 : 1},
                                      {"level_rate", rarely(0.05)},
                                      {"rate_status", rarely(pick(1, 11))},
                                      {"turn", pick(-1, 4)},
                                      {"percent", pick(40, 200)},
                                      {"target_type", pick(1, 4)},
                                      {"trigger_type", rarely(pick(1, 10))},
                                      {"trigger_val", pick(-1, 3)},
                                      {"condition", pick(0, 6) / 2.0},
                                      {"condition_val1", pick(1, 8)},
                                      {"condition_val2", pick(1, 3) == 1 ? 100 : pick(1, 12)},
                                      {"condition_val3", pick(1, 3)},
                                      {"is_lock", rarely(1)}}));
        });
    }

    Record skill() {
        // Rates run from 0.2 to 2.5. The list of damage timings may be empty, and its frames come
        // in no particular order. Up to three buffs are attached, each aimed separately from the
        // skill itself.
        return aimed(Record::map({{"charge_time", pick(0, 4)},
                                  {"damage_type", pick(0, 3)},
                                  {"target_type", pick(1, 4) > 1 ? 2 : 1},
                                  {"rate", pick(2, 25) / 10.0},
                                  {"rate_type", rarely(pick(2, 4))},
                                  {"level", pick(1, 5)},
                                  {"element", Record::list({pick(0, 6)})},
                                  {"buff_timing", pick(1, 2)},
                                  {"damage_timing", several(pick(0, 3), [this] { return pick(1, 20); })},
                                  {"buff", buffs(3)}}));
    }

    Record unit(int hp) {
        // For 600 this gives 300 to 1200, and for 2500 it gives 1250 to 5000.
        const int maxHp = pick(hp / 2, hp * 2);
        // One unit in thirty starts at 0 HP, so a side may hold fallen units, or nothing else,
        // from the outset. Speeds stay within 95 to 105, which makes ties common and lets small
        // changes reorder the actions.
        const Record status = Record::map({{"hp", pick(1, 30) == 1 ? 0 : maxHp},
                                           {"max_hp", maxHp},
                                           {"atk", pick(200, 900)},
                                           {"def", pick(0, 900)},
                                           {"magic_def", pick(0, 900)},
                                           {"dodge", pick(0, 20)},
                                           {"hit", pick(85, 120)},
                                           {"speed", pick(95, 105)},
                                           {"critical", pick(0, 30)}});
        // Fire resistance reaches 120, and beyond 100 a fire hit heals. Skills may be missing
        // altogether, which leaves the unit with its ordinary attack.
        return Record::map({{"no", pick(1, 300)},
                            {"status", status},
                            {"position", pick(0, 1) ? "front" : "back"},
                            {"element", pick(0, 6)},
                            {"class", pick(1, 6)},
                            {"atk_type", pick(1, 2)},
                            {"atk_count", rarely(2)},
                            {"first_attack", rarely(60)},
                            {"hate", rarely(pick(0, 300))},
                            {"element_resist", Record::map({{"fire", pick(-50, 120)}})},
                            {"active_skill_data", several(pick(0, 2), [this] { return skill(); })},
                            {"passive_skill_data", several(pick(0, 2), [this] {
                                 return Record::map({{"buff", buffs(2)}});
                             })}});
    }

    Record stageEvent() {
        // Drawn ahead of the record because it decides the shape of effect_info: type 1 carries a
        // list of buffs, the others two numbers.
        const int type = pick(1, 4);
        return aimed(Record::map({{"turn", pick(-1, 3)},
                                  {"timing", pick(1, 2)},
                                  {"type", type},
                                  {"target_type", pick(1, 3)},
                                  {"effect_info", type == 1 ? buffs(3) : Record::list({pick(1, 60), pick(1, 2)})}}));
    }

    // Advances with every call, so a second `setup` on the same object composes a different
    // battle. To repeat one, construct the class anew from its seed.
    Random random_;
};

} // namespace torva::battle
