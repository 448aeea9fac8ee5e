/*
 * Supplies the records, recorder and stages on which the battle tests are built. Units and replies
 * are written as short JSON laid over defaults, and `stageOf` turns them into a setup through
 * `readStartReply`. `Recorder` logs what it is shown and completes each step at once, so
 * `Fight::play` returns only when the battle has ended or hit its turn bound. `Bench` skips the
 * battle and offers a bare field for trying single rules.
 */
#pragma once

#include "base/strings.hpp"
#include "scenes/battle/rules/battle.hpp"
#include "scenes/battle/rules/buffs.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace torva::battle {

/// JSON with single quotes, laid over a base record.
inline Record json(std::string_view text, Record base = {}) {
    // Every apostrophe becomes a double quote, so texts given here cannot contain one inside a
    // string.
    const Record parsed = Record::parse(replaceAll(text, "'", "\""));
    EXPECT_TRUE(parsed.present()) << text;
    if (base.absent()) return parsed;
    // The overlay is shallow: a key in the text replaces the whole value in the base. This is why
    // `fighter` merges the stats on their own first; a 'status' among the fields would discard the
    // defaults.
    for (const auto& [key, value] : parsed.entries())
        base.set(key, value);
    return base;
}

/// A front-row unit of 1000 HP and 100 attack that always hits, with those changes to its stats and its record.
inline Record fighter(std::string_view status = "{}", std::string_view fields = "{}") {
    // For example {'hp':640} changes only the current HP and leaves max_hp at 1000.
    const Record stats = json(status, json("{'hp':1000,'max_hp':1000,'atk':100,'hit':100,'speed':100}"));
    return json(fields, Record::map({{"position", "front"}, {"status", stats}}));
}

/// Writes down what is shown. Units are named "p1" to "p4" and "e0" upwards.
struct Recorder : InstantPresenter {
    using InstantPresenter::InstantPresenter;

    std::vector<std::string> log;
    // Called after the line is logged and before the step is reported as done, so a hook can
    // change the battle at that very point. It must be set before `play`.
    std::function<void(const std::string&)> onLine;
    // How many offers to continue are accepted before the rest are refused.
    int continues = 0;

    static std::string name(const Unit& unit) {
        return fmt::format("{}{}", unit.side == Side::Player ? 'p' : 'e', unit.index);
    }
    void note(const std::string& line) {
        log.push_back(line);
        if (onLine) onLine(line);
    }
    /// The rest of each line that begins so, joined by blanks.
    [[nodiscard]] std::string all(const std::string& kind) const {
        std::vector<std::string> found;
        for (const std::string& line : log)
            if (line.starts_with(kind + " ")) found.push_back(line.substr(kind.size() + 1));
        return join(found, " ");
    }

    void wait(double ms, Done done) override {
        note(fmt::format("wait {}", ms));
        done();
    }
    void playMusic(const std::string& path) override { note("music " + path); }
    void playTurnBand(int turn, int limit, Done done) override {
        note(fmt::format("turn {}", turn));
        // The base class is left to decide whether the turn goes on; calling `done` here instead
        // would bypass it.
        InstantPresenter::playTurnBand(turn, limit, done);
    }
    void showSuddenDeath(int percent) override { note(fmt::format("sudden {}", percent)); }
    void flashActor(const Unit& unit, double, Done done) override {
        note("act " + name(unit));
        done();
    }
    void playCutIn(const Unit&, const Skill& skill, Done done) override {
        note("skill " + skill.name);
        done();
    }
    void showNumber(const Unit& unit, const FloatingNumber& number) override {
        note(fmt::format("number {}:{}", name(unit), number.value));
    }
    void showMiss(const Unit& unit, Done done) override {
        note("miss " + name(unit));
        done();
    }
    void playFall(const Unit& unit) override { note("fall " + name(unit)); }
    void playRevival(const Unit& unit, Done done) override {
        note("revive " + name(unit));
        done();
    }
    void offerContinue(int, std::function<void(bool)> answer) override {
        note("offer made");
        // With `continues` at 1 the first offer is accepted and the second refused. At the default
        // 0 all are refused.
        answer(continues-- > 0);
    }
    void finish(bool won) override { note(won ? "end won" : "end lost"); }
};

/// A field on which single rules are tried.
struct Bench {
    // The field is built on references to `random` and `shown`, so both must be declared before it
    // and outlive it.
    Random random{1};
    Recorder shown;
    std::shared_ptr<Field> field;

    explicit Bench(BattleType type = BattleType::Normal)
        : field(std::make_shared<Field>(BattleSetup{.type = type}, random, shown)) {
        // Can only follow construction, since the shared pointer it needs does not exist earlier.
        field->steps.belongTo(field);
    }

    Unit& player(const Record& data = fighter()) {
        // Players count from 1 and enemies from 0. Tests hold on to the returned references while
        // adding more units, so units must keep their address.
        return field->addUnit(data, Side::Player, static_cast<int>(field->players.size()) + 1);
    }
    Unit& enemy(const Record& data = fighter()) {
        return field->addUnit(data, Side::Enemy, static_cast<int>(field->enemies.size()));
    }

    /// Has the unit apply a list whose definitions are certain and aimed at itself unless they say otherwise.
    void give(Unit& unit, std::string_view list, int level = 1) {
        Record definitions = Record::list();
        // [{'buff_type':4,'val_no':1}] thus gains percent 100 and target_type 3, while a value in
        // the list wins over either.
        for (const Record& definition : json(list).values())
            definitions.push(json(definition.json(), json("{'percent':100,'target_type':3}")));
        int completions = 0;
        field->steps.run([&] {
            applyBuffs(*field, parseBuffs(definitions), {.caster = unit, .level = level}, [&] { ++completions; });
        });
        // Completion must be reported exactly once, also for an empty list.
        EXPECT_EQ(completions, 1) << list;
    }
};

inline BattleSetup stageOf(std::vector<Record> team, std::vector<std::vector<Record>> waves,
                           std::string_view reply = "{}", BattleType type = BattleType::Normal) {
    Record waveInfo = Record::list();
    for (auto& wave : waves)
        waveInfo.push(Record::list(wave));
    const Record stage = Record::map({{"no", 77}, {"totalWave", waves.size()}, {"wave_info", waveInfo}});
    BattleSetup setup{.type = type};
    // The type is already in the setup when the reply is read, as some fields count only for
    // certain types. The given reply is laid on top, so it can add to the team and stage or
    // replace them.
    readStartReply(setup, json(reply, Record::map({{"team_data", Record::list(team)}, {"stage_data", stage}})));
    return setup;
}

/// A whole battle, left standing after that many turns.
struct Fight {
    // A fixed seed makes every `Fight` draw the same sequence. It and the recorder come before
    // `battle`, which is built on both.
    Random random{1};
    Recorder shown;
    Battle battle;

    explicit Fight(BattleSetup setup, int turns = 50) : shown(turns), battle(std::move(setup), random, shown) {}

    Recorder& play() {
        battle.start();
        return shown;
    }
};

} // namespace torva::battle
