/*
 * Steers the tutorial pointer on the map by the saved tutorial state. Opening the map looks up a
 * lesson for that state in a table, plays its guide and then points at a spot. The dish moments
 * count just in the two dish states, where they move the pointer, play the later lesson or advance
 * the state.
 */
#include "scenes/quest/map/map_guidance.hpp"

#include "scenes/common/guide/guide_chain.hpp"
#include "scenes/common/guide/tutorial.hpp"

namespace torva::quest {
namespace {

constexpr int dishLesson = 171;
constexpr int afterDishLesson = 172;

struct Spot {
    Point centre;
    double xScale = 1;
    double yScale = 1;
};

constexpr Spot firstNode{screen::center + Point{20, -34}};
constexpr Spot secondNode{screen::center + Point{90, 42}, 1.3, 1.1};
constexpr Spot itemButton{{345, 294}, 1.6, 0.7};
constexpr Spot dishWindow{screen::center + Point{90, -47}, 4.6, 2.5};
constexpr Spot partyColumn{{75, 152}, 2.2, 3.2};

struct Lesson {
    int firstState;
    int lastState;
    std::string_view key;
    Spot spot;
    std::optional<int> savedState;
};

// Ranges include both ends and the first match wins; a state in none of them, such as 25, teaches
// nothing. The last number, where given, is the state saved after the guide: 20 moves on to 32.
constexpr Lesson lessons[] = {
    {20, 20, "map1-1_1", firstNode, 32},
    {32, 33, "map1-1_1", firstNode, 32},
    {34, 40, "map2-1_1", secondNode, 36},
    {161, 170, "map3-1_1", firstNode, 168},
    {dishLesson, dishLesson, "map4-1_1", itemButton},
    {afterDishLesson, afterDishLesson, "map5-1_1", secondNode},
};

void pointAt(const Spot& spot) {
    makeTutoPointCiecle({.hole = spot.centre, .xScale = spot.xScale, .yScale = spot.yScale, .mask = "mask_r"});
}

void teach(Owner owner, int state) {
    const auto lesson = std::ranges::find_if(
        lessons, [state](const Lesson& one) { return state >= one.firstState && state <= one.lastState; });
    if (lesson == std::end(lessons)) return;
    removeTutoPointer();
    playGuide(owner, {{.key = std::string(lesson->key)}}, [owner, lesson] {
        // `lesson` points into a constant table of static lifetime, so this may run long after
        // `teach` has returned.
        const Action point = [lesson] { pointAt(lesson->spot); };
        lesson->savedState ? saveTutorialState(*lesson->savedState, owner, point) : point();
    });
}

} // namespace

void guideOnMap(Owner owner, MapMoment moment) {
    const int state = tutorialState();
    if (moment == MapMoment::Opened) return teach(owner, state);
    if (state != dishLesson && state != afterDishLesson) return;
    if (moment == MapMoment::DishesOpened) pointAt(dishWindow);
    // From either dish state this plays the later lesson, which ends by pointing at `secondNode`.
    if (moment == MapMoment::DishesClosed) teach(owner, afterDishLesson);
    // The pointer moves on in the later state too, or its veil would leave nothing to press.
    if (moment == MapMoment::DishChosen) pointAt(state == dishLesson ? partyColumn : itemButton);
    // The first try moves the state from 171 to 172, so further tries change nothing here.
    if (moment == MapMoment::DishTried && state == dishLesson) {
        saveTutorialState(afterDishLesson);
        pointAt(itemButton);
    }
}

} // namespace torva::quest
