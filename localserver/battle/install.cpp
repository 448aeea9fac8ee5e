/*
 * Connects each kind of battle's start and result codes to the shared handlers, with the kind
 * bound in, and adds one continue and one retreat for them all.
 */
#include "localserver/battle/sortie.hpp"
#include "localserver/features.hpp"
#include "protocol/battle.hpp"

namespace torva::server {
namespace {

using Code = protocol::battle::Code;

} // namespace

void installBattle(Registry& registry) {
    for (const battle::KindRules& rules : battle::allKinds()) {
        const BattleKind kind = rules.kind;
        // Daily stages share the main stages' codes.
        const RouteOptions route{.key = kind == BattleKind::Daily ? "isDaily" : ""};
        registry.handle(
            rules.startCode, [kind](Call& call) { return battle::startBattle(call, kind); }, route);
        // A result code of 0, as the demo has, means that only the start is registered.
        if (rules.resultCode != 0)
            registry.handle(
                rules.resultCode, [kind](Call& call) { return battle::finishBattle(call, kind); }, route);
    }
    registry.handle(Code::Continue, battle::continueBattle);
    registry.handle(Code::Retreat, battle::retreat);
}

} // namespace torva::server
