/*
 * Builds the warehouse and unit scene requests by pairing a code with the field names that the
 * server reads. Nothing is sent or checked here, so ranges and counts are the caller's duty.
 */
#include "old/growth/requests.hpp"

namespace torva::old::growth {

Request equipListRequest() {
    return Request{RequestCode::EquipList};
}

Request openBoxesRequest(int box, double count) {
    return std::move(Request{RequestCode::OpenBoxes}.number("gifts", box).number("open_num", count));
}

// Field names differ from the struct's: `strenlevel` goes out as `level`, `count` as `sell_count`,
// and `wholeStack` as `sell_all` 1 or 0.
Request dismantleRequest(const Dismantling& what) {
    Request request{RequestCode::Dismantle};
    request.value("resolve_equips", what.eid).number("rare", what.quality).number("equipType", what.equipType);
    request.number("level", what.strenlevel).number("mixlevel", what.mixlevel).number("equip_no", what.no);
    request.number("sell_count", what.count).number("sell_all", what.wholeStack ? 1 : 0);
    return request;
}

// `num` is fixed at 100 and not left to the caller.
Request composeUnitRequest(const Record& itid) {
    return std::move(Request{RequestCode::ComposeUnit}.value("itid", itid).number("num", 100));
}

Request sellRequest(const Record& itid, int count) {
    return std::move(Request{RequestCode::SellOrConvert}.value("itid", itid).number("num", count));
}

Request unitListRequest() {
    return Request{RequestCode::UnitList};
}

// `favorite_pid` carries the unit's number, while `pid` names the unit itself.
Request secretaryRequest(const Record& pid, int unitNo) {
    return std::move(Request{RequestCode::Secretary}.value("pid", pid).number("favorite_pid", unitNo));
}

// The id passes through a double, which holds whole numbers exactly up to 2^53.
Request dressRequest(const Record& pid, std::int64_t avatarPid) {
    return std::move(
        Request{RequestCode::Dress}.value("pid", pid).number("avatar_pid", static_cast<double>(avatarPid)));
}

Request candyRequest(const Record& pid, int count) {
    return std::move(Request{RequestCode::Candy}.value("pid", pid).number("num", count));
}

Request episodesRequest(int baseNo) {
    return std::move(Request{RequestCode::Episodes}.number("no", baseNo));
}

} // namespace torva::old::growth
