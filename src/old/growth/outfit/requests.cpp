/*
 * Builds the wear and take-off requests from the ids and slot given; sending them and filing the
 * replies is left to the caller.
 */
#include "old/growth/outfit/requests.hpp"

namespace torva::old::growth::outfit {

Request wearRequest(const Record& pid, int slot, const Record& eid, bool multi) {
    // A single piece sends `equip_multi` as 0 rather than leaving the field out.
    return std::move(Request{RequestCode::Wear}
                         .value("pid", pid)
                         .number("slot", slot)
                         .value("eid", eid)
                         .number("equip_multi", multi ? 1 : 0));
}

Request takeOffRequest(const Record& pid, int slot) {
    return std::move(Request{RequestCode::TakeOff}.value("pid", pid).number("slot", slot));
}

Request takeOffAllRequest(const Record& pid) {
    return std::move(Request{RequestCode::TakeOffAll}.value("pid", pid));
}

} // namespace torva::old::growth::outfit
