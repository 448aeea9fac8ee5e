/*
 * Turns each action of the training into a request with its code and named fields; nothing is sent
 * here, the caller passes the result to `send`.
 */
#include "old/growth/training/requests.hpp"

namespace torva::old::growth::training {

Request trainingMasters() {
    return std::move(Request{RequestCode::Masters}.text("table", "skill_lv_items,skill_lvs"));
}

Request slotStatus() {
    return Request{protocol::old::home::Code::BaseStatus};
}

// The skill entry's number goes in as the Record it came as, while the other fields are numbers.
Request startRequest(const TrainingStart& start) {
    Request request{RequestCode::Start};
    request.number("pid", static_cast<double>(start.pid)).number("slot_id", start.slot).value("skill_id", start.sid);
    request.number("item_id", start.item).number("usecount", start.count);
    return request;
}

// The field named "time" carries the crystals to pay, not the seconds left.
Request finishNowRequest(std::int64_t crystals, int slot) {
    return std::move(
        Request{RequestCode::FinishNow}.number("time", static_cast<double>(crystals)).number("slot_id", slot));
}

Request collectRequest(int slot) {
    return std::move(Request{RequestCode::Collect}.number("slot_id", slot));
}

Request cancelRequest(int slot) {
    return std::move(Request{RequestCode::Cancel}.number("slot_id", slot));
}

} // namespace torva::old::growth::training
