/*
 * Turns each step of an exploration into a request with its code and fields, and sends it through
 * `ask`. The reports of items, boosters and boss kills also carry the fever state, read from
 * `USER_DATA` when the request is built. A dropped request still reaches the caller's handler, as
 * an empty reply.
 */
#include "scenes/search/requests.hpp"

#include "protocol/search.hpp"
#include "scenes/search/explorer.hpp"

namespace torva::search {
namespace {

using RequestCode = protocol::search::Code;

void ask(Owner owner, Request request, const OnReply& onReply) {
    // The handler is used twice, once inside the drop callback, which keeps its own copy, and once
    // for a real reply. A caller that waits for an answer before going on is therefore not left
    // hanging by a dropped request, but it has to cope with a reply that has no fields.
    send(std::move(owner), request.onDropped([onReply] { onReply(Reply()); }), onReply);
}

// Read while the request is being built, so a `setFever` call before a report changes what that
// report says.
int feverFlag() {
    return inFever() ? 1 : 0;
}

} // namespace

void requestOpenAreas(Owner owner, OnReply onReply) {
    ask(owner, Request{RequestCode::OpenAreas}, onReply);
}

void requestAreaInfo(Owner owner, int areaNo, OnReply onReply) {
    ask(owner, Request{RequestCode::AreaInfo}.number("areaNo", areaNo), onReply);
}

void requestClocks(Owner owner, OnReply onReply) {
    ask(owner, Request{RequestCode::Clocks}.quietly(), onReply);
}

void requestRecovery(Owner owner, Timestamp serverTime, OnReply onReply) {
    // The time comes from the caller and is passed on as it is; no clock is read here.
    ask(owner, Request{RequestCode::Recovery}.value("server_time", serverTime).quietly(), onReply);
}

void requestFeverEnd(Owner owner, OnReply onReply) {
    ask(owner, Request{RequestCode::FeverEnd}.quietly(), onReply);
}

void requestRefill(Owner owner, int areaNo, OnReply onReply) {
    ask(owner, Request{RequestCode::Refill}.number("areaNo", areaNo), onReply);
}

void requestThirdRefill(Owner owner, int areaNo, OnReply onReply) {
    // Carries the same field as `requestRefill`; only the code tells the two apart.
    ask(owner, Request{RequestCode::ThirdRefill}.number("areaNo", areaNo), onReply);
}

void requestStep(Owner owner, int areaNo, OnReply onReply) {
    // The area travels as `searchNo` here and in the boss kill, but as `areaNo` in the other
    // requests that name one.
    ask(owner, Request{RequestCode::Step}.number("searchNo", areaNo), onReply);
}

void reportItem(Owner owner, int areaNo, const Find& item, OnReply onReply) {
    ask(owner,
        Request{RequestCode::Item}
            .number("itemNo", item.no)
            .number("itemNum", item.amount)
            .number("areaNo", areaNo)
            .number("feverFlag", feverFlag())
            .grants({"item_info"}),
        onReply);
}

void requestEncounter(Owner owner, int areaNo, OnReply onReply) {
    // Names only the area; the booster's number goes out later, with `reportFairy`.
    ask(owner, Request{RequestCode::Encounter}.number("areaNo", areaNo), onReply);
}

void reportFairy(Owner owner, int areaNo, int fairyNo, OnReply onReply) {
    ask(owner,
        Request{RequestCode::Fairy}
            .number("setFairy", fairyNo)
            .number("areaNo", areaNo)
            .number("feverFlag", feverFlag())
            .grants({"getFairys", "getItem"}),
        onReply);
}

void requestBossHit(Owner owner, OnReply onReply) {
    // Sends no area and no count. The number of taps follows in one sum with `reportBossKill`.
    ask(owner, Request{RequestCode::BossHit}.quietly(), onReply);
}

void reportBossKill(Owner owner, int areaNo, int tapCount, OnReply onReply) {
    ask(owner,
        Request{RequestCode::BossKill}
            .number("searchNo", areaNo)
            .number("feverFlag", feverFlag())
            .number("tapCount", tapCount)
            .grants({"item_info"}),
        onReply);
}

} // namespace torva::search
