/*
 * Builds the request bodies of the equipment detail without sending them. Each function names the
 * command first and then adds its fields; the caller picks the script and sends the result.
 */
#include "old/common/equipment/equipment_requests.hpp"

#include "old/common/data/earlier_state.hpp"

namespace torva::old::equipment_requests {

ScriptBody cutinName(int equipmentNo) {
    ScriptBody body = ScriptBody::raw("t@getCutinName");
    // Without an account number `mid` goes out as 0.
    body.item("weponNumber", equipmentNo).item("mid", Record(earlier().AID.value_or(0)));
    return body;
}

ScriptBody levelUp(std::int64_t equipId, std::string_view useList) {
    ScriptBody body("lvupeq");
    body.item("eqid", Record(equipId)).item("use", Record(useList));
    return body;
}

ScriptBody skillCheck(std::int64_t equipId) {
    ScriptBody body("check");
    body.item("eqid", Record(equipId));
    return body;
}

ScriptBody skillUp(std::int64_t equipId, int skill) {
    ScriptBody body("skillup");
    body.item("eqid", Record(equipId)).item("sno", skill);
    return body;
}

ScriptBody evolutionCheck(std::int64_t equipId) {
    ScriptBody body("strengeqCheck");
    // The id goes under `equipid` here, while the other bodies in this file that carry an
    // equipment id use `eqid`.
    body.item("equipid", Record(equipId));
    return body;
}

ScriptBody stageOpenCheck(int stage) {
    ScriptBody body("opencheck");
    body.item("cid", stage);
    return body;
}

ScriptBody materialSynthesis(int target, double shortfall) {
    ScriptBody body("strengItemMix");
    // `makeno` is the item to be made, not the one used up, and `qty` counts the items made.
    body.item("makeno", target).item("qty", Record(shortfall));
    return body;
}

ScriptBody forge(std::int64_t equipId) {
    ScriptBody body("promoeq");
    body.item("eqid", Record(equipId));
    return body;
}

ScriptBody bulkSet(std::int64_t equipId) {
    ScriptBody body("seteqall");
    body.item("eqid", Record(equipId));
    return body;
}

} // namespace torva::old::equipment_requests
