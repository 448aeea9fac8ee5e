#include "old/common/data/squad_room.hpp"
#include "tests/support/game.hpp"

namespace torva::old {
namespace {

/// A unit held, of a front (type 1) or back (type 5) row.
Record unit(int pid, bool front) {
    return Record::map({{"pid", pid}, {"no", 100 + pid}, {"masterData", Record::map({{"type", front ? 1 : 5}})}});
}

Record partners(std::initializer_list<Record> units) {
    Record held = Record::map();
    for (const Record& each : units)
        held.set(each["pid"].integer(), each);
    return held;
}

Record firstSquad(std::initializer_list<int> pids) {
    Record list = Record::list();
    for (const int pid : pids)
        list.push(pid);
    return Record::map({{"1", Record::map({{"team_id", 1}, {"team_pid", list}})}});
}

// The room that the guided fights lead to is one that a unit held can fill: of the slot's own row, and not in the
// squad already. A slot that no unit can go into is no room, or the squad's lead would mark it for good.
TEST(SquadRoom, IsAnEmptySlotThatAUnitHeldOfItsRowCanFill) {
    const struct {
        const char* what;
        Record partners;
        Record teams;
        std::optional<int> room;
    } cases[] = {
        {"a front unit left out", partners({unit(1, true), unit(2, true)}), firstSquad({1, -1, -1, -1, -1, -1}), 2},
        {"a back unit left out", partners({unit(1, true), unit(2, false)}), firstSquad({1, -1, -1, -1, -1, -1}), 4},
        {"every unit in", partners({unit(1, true), unit(2, false)}), firstSquad({1, -1, -1, -1, 2, -1}), std::nullopt},
        {"the front row full, a front unit spare",
         partners({unit(1, true), unit(2, true), unit(3, true), unit(4, true)}), firstSquad({1, 2, 3, -1, -1, -1}),
         std::nullopt},
        {"no squad kept yet", partners({unit(1, false)}), Record::map(), 4},
    };
    for (const auto& [what, held, teams, room] : cases)
        EXPECT_EQ(roomInFirstSquad(held, teams), room) << what;
}

} // namespace
} // namespace torva::old
