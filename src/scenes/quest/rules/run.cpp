/*
 * Reads a run out of the server's reply and answers what the map asks about it: the next area, a
 * due story, the places on the chain and the data for the battle. `Run::from` keeps `cleared`
 * below the number of areas, and the other methods rely on that. The free functions below work on
 * the party's records, where a slot may be empty.
 */
#include "scenes/quest/rules/run.hpp"

#include <algorithm>

namespace torva::quest {
namespace {

enum class DishUse { OnLiving = 1, OnHurt = 2, OnFallen = 3 };

std::optional<int> clearedInTutorial(int state) {
    if (state == 20 || state == 32 || state == 33) return 0;
    if (state >= 34 && state <= 40) return 1;
    return std::nullopt;
}

} // namespace

RunPost RunPost::from(const Record& post) {
    return {.chapterNo = post["chapterNo"].integer(0),
            .stageNo = post["stageNo"].integer(0),
            .difficult = post["difficult"].integer(1),
            .teamNo = post["teamNo"].integer(1),
            .dailyType = post["dailyType"].asInteger(),
            .eventNo = post["eventNo"].asInteger()};
}

std::optional<Run> Run::from(const Record& reply, int tutorialState) {
    Run run{.areas = reply["area"].valuesByKey(),
            .party = reply["team_data"],
            .drops = reply["drop_items"],
            .specialDrops = reply["special_drop"],
            .storyPending = reply["scenario_play"].isSet()};
    if (run.areas.empty()) return std::nullopt;
    const int cleared = clearedInTutorial(tutorialState).value_or(reply["area_count"].integer());
    // With three areas, a count of 3 is brought down to 2, so area 3 is still ahead.
    run.cleared = std::clamp(cleared, 0, run.areaCount() - 1);
    return run;
}

std::optional<int> Run::dueStory() const {
    // `areas` is indexed from 0, so `cleared` is the index of the next area.
    const Record story = areas[cleared]["scenario_no"];
    if (!storyPending || nextArea() == areaCount() || story.is(-1)) return std::nullopt;
    return story.asInteger();
}

Record Run::battlePost(const RunPost& post) const {
    Record battle = Record::map({{"finalStage", nextArea() >= areaCount()}, {"areaCount", nextArea()}});
    if (post.dailyType) {
        battle.set("battleType", "DAILY");
        battle.set("dailyType", *post.dailyType);
    }
    // Comes after the daily type, so EVENT wins if a post carries both.
    if (post.eventNo) {
        battle.set("battleType", "EVENT");
        battle.set("eventNo", *post.eventNo);
    }
    return battle;
}

std::map<int, double> Run::mergedDrops() const {
    std::map<int, double> counts;
    // Entries with the same number are added up; one without a number is skipped.
    for (const Record& drop : drops.values())
        if (const auto no = drop[1].asInteger()) counts[*no] += drop[2].number();
    return counts;
}

Point Run::nodePlace(int area) const {
    // Odd areas lie high and even ones low, 70 apart. Area 2 is at (120, 42); area 3, if it is the
    // last, moves from (190, -34) to (205, -39).
    const Point place{50 + 70.0 * (area - 1), area % 2 == 1 ? -34.0 : 42.0};
    return area == areaCount() ? place + Point{15, -5} : place;
}

Point Run::tokenPlace(int area) const {
    return area == 0 ? Point{-35, 12} : nodePlace(area) + Point{-15, -20};
}

bool isMember(const Record& slot) {
    return slot["no"].present();
}

// The record is taken by value but refers to the same data, so the caller's member changes too.
void switchRow(Record member) {
    member.set("position", member["position"].number() <= frontRow ? backRow : frontRow);
}

std::vector<int> positionList(const Record& party) {
    std::vector<int> rows;
    for (const Record& slot : party["chara"].valuesByKey()) {
        // `rows` has one entry for each slot passed, so its size plus one is the number of the
        // current slot.
        const Record row = isMember(slot) ? slot["position"] : party["position"][std::ssize(rows) + 1];
        rows.push_back(row.integer(frontRow));
    }
    return rows;
}

bool isCarried(const Record& entry) {
    return entry[1].present() && entry[2].number() <= 0;
}

bool dishSuits(const Record& dish, const Record& member) {
    const double hp = member["status"]["hp"].number();
    // A type below 1 counts as 1, and one above 3 suits everybody.
    switch (DishUse{std::max(dish["buff_type"].integer(1), 1)}) {
    case DishUse::OnLiving: return hp > 0;
    case DishUse::OnHurt: return hp > 0 && hp < member["status"]["max_hp"].number();
    case DishUse::OnFallen: return hp <= 0;
    }
    return true;
}

} // namespace torva::quest
