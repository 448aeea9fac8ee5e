/*
 * Reads the building switches and the arena's texts out of the town's reply, and decides from them
 * whether the player may enter the arena.
 */
#pragma once

#include "base/record.hpp"

namespace torva::town {

enum class ArenaEntry { Closed, LevelTooLow, NoSeason, Open };

/// Which buildings the server has switched on, and what it says of the arena.
struct Facilities {
    [[nodiscard]] static Facilities from(const Record& reply) {
        // A switch turns its building off by being 0, and other values leave it on. For the small
        // caption the field's presence counts, whatever its value.
        return {.shop = !reply["shopflag"].is(0),
                .farm = !reply["farmflag"].is(0),
                .dispatch = !reply["dispatchflag"].is(0),
                .delivery = !reply["deliveryflag"].is(0),
                .arena = !reply["arenaflag"].is(0),
                .closedCaption = reply["arena_close_text"].text("Coming soon"),
                .closedAlert = reply["arena_alert_text"].text(),
                .smallClosedCaption = reply["arena_close_type"].present(),
                .seasonRuns = !reply["now_arena"].empty(),
                .arenaBadge = reply["arena_batch"].isSet()};
    }

    // The order decides which reason the player hears: a closed arena comes before a low level,
    // and that before a missing season. A level equal to the opening level is enough.
    [[nodiscard]] ArenaEntry arenaEntry(double level, double openLevel) const {
        if (!arena) return ArenaEntry::Closed;
        if (level < openLevel) return ArenaEntry::LevelTooLow;
        return seasonRuns ? ArenaEntry::Open : ArenaEntry::NoSeason;
    }

    // Before a reply the buildings count as on, but without a season the arena can't be entered.
    bool shop = true;
    bool farm = true;
    bool dispatch = true;
    bool delivery = true;
    bool arena = true;
    std::string closedCaption;
    std::string closedAlert;
    bool smallClosedCaption = false;
    bool seasonRuns = false;
    bool arenaBadge = false;
};

} // namespace torva::town
