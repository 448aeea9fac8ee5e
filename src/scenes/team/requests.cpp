#include "scenes/team/requests.hpp"

#include "core/units.hpp"
#include "protocol/team.hpp"

namespace torva::team {
namespace {

using RequestCode = protocol::team::Code;

void sendGrowth(Owner owner, Request request, const Record& chara, OnReply onReply) {
    request.grants({"new_items"}).files([chara](const Reply& reply) { copyFieldsInto(chara, reply["chara"]); });
    send(std::move(owner), request, std::move(onReply));
}

} // namespace

void requestUnitData(Owner owner, OnReply onReply) {
    send(std::move(owner), Request{RequestCode::UnitData}, std::move(onReply));
}

void requestUnitDetail(Owner owner, const Record& unit, OnReply onReply) {
    const bool isBooster = unit["fid"].present();
    const bool isClass = !isBooster && isProtagonist(unit["no"].integer());
    Request request{isClass ? RequestCode::Protagonist : RequestCode::UnitDetail};
    request.value("charaNo", unit["no"]);
    if (isBooster) request.value("fid", unit["fid"]);
    send(std::move(owner), request, std::move(onReply));
}

void requestRankUp(Owner owner, const Record& chara, OnReply onReply) {
    sendGrowth(std::move(owner), Request{RequestCode::RankUp}.value("charaNo", chara["no"]), chara, std::move(onReply));
}

void requestAwakening(Owner owner, const Record& chara, std::optional<int> costNo, OnReply onReply) {
    Request request{RequestCode::Awaken};
    request.value("charaNo", chara["no"]);
    if (costNo) request.number("costNo", *costNo);
    sendGrowth(std::move(owner), request, chara, std::move(onReply));
}

void copyFieldsInto(Record unit, const Record& changed) {
    for (const auto& [field, value] : changed.entries())
        unit.set(field, value);
}

} // namespace torva::team
