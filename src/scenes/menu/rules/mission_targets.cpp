/*
 * Turns a mission's type or number into the caption, scene and post values of its button. The
 * public functions each search a constant table, and `targetAt` builds the result from the entry
 * found. Input outside the tables gives an empty target, without even a caption.
 */
#include "scenes/menu/rules/mission_targets.hpp"

#include <span>

namespace torva::menu {
namespace {

struct Place {
    const char* caption;
    const char* scene = "";
    const char* currentView = nullptr;
};

constexpr Place nowhere{"受取"};
constexpr Place quest{"クエストへ", "mode_quest"};
constexpr Place worldRaid{"撃退戦へ", "mode_quest", "worldRaid"};
constexpr Place town{"拠点へ", "mode_town"};
constexpr Place arena{"模擬戦へ", "mode_town"};
constexpr Place shop{"ショップへ", "mode_shop"};
constexpr Place search{"探索へ", "mode_search"};
constexpr Place gacha{"ガチャへ", "mode_gacha"};
constexpr Place workshop{"作業場へ", "mode_craft"};
constexpr Place team{"編成へ", "mode_team"};

/// By type, from 1.
constexpr Place dailyPlaces[] = {quest, quest, town, shop, town, arena, quest, search, gacha};
constexpr Place weeklyPlaces[] = {quest, quest, town, arena, quest, search, nowhere, search, gacha};

struct NumberRange {
    int first;
    int beyond;
    Place place;
};

// Each range takes in `first` and leaves out `beyond`, so 10000 is `nowhere` and 9999 still
// `quest`. The ranges leave gaps: 35000 matches none and gets an empty target, whereas `nowhere`
// still carries a caption.
constexpr NumberRange cumulativePlaces[] = {
    {1, 10000, quest},         {10000, 20000, nowhere},  {20000, 30000, workshop}, {40000, 50000, worldRaid},
    {50000, 60000, arena},     {70000, 90000, workshop}, {240000, 250000, search}, {250000, 260000, quest},
    {260000, 270000, nowhere}, {270000, 280000, team},   {280000, 300000, quest}};

GoToTarget targetAt(const Place& place) {
    GoToTarget target{place.caption, place.scene};
    if (place.currentView) target.post.set("currentView", place.currentView);
    return target;
}

GoToTarget targetOfType(std::span<const Place> places, int type) {
    // Types count from 1 and the array from 0: type 9 reads `places[8]`, the last of nine, and 0
    // or 10 gives the empty target.
    return type >= 1 && type <= std::ssize(places) ? targetAt(places[type - 1]) : GoToTarget{};
}

} // namespace

GoToTarget getMissionType(int type) {
    return targetOfType(dailyPlaces, type);
}

GoToTarget getMissionTypeWeekly(int type) {
    return targetOfType(weeklyPlaces, type);
}

GoToTarget getMissionCumulationType(int no) {
    for (const auto& [first, beyond, place] : cumulativePlaces)
        if (no >= first && no < beyond) return targetAt(place);
    return {};
}

} // namespace torva::menu
