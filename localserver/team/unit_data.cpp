/*
 * Answers one request with the level tables of characters, protagonist classes and fairies and
 * with the items that feed them, reading content only and no player state.
 */
#include "localserver/team/unit_data.hpp"

#include "localserver/frame/content.hpp"
#include "localserver/handler.hpp"
#include "protocol/team.hpp"

namespace torva::server {
namespace {

using Code = protocol::team::Code;

Answer unitData(Call& call) {
    // Clones each table, so that the reply is built from a copy and not from the loaded content.
    const auto levels = [&](std::string_view table) { return call.content().table(table).clone(); };
    // Sent as an empty list.
    return {{"equip_pos", Record::list()},
            {"rank_max", call.content().table("rank_up_master").size()},
            {"chara_lvs", levels("chara_lv_master")},
            {"lowchara_player_lvs", levels("lowchara_player_lv_master")},
            {"highchara_player_lvs", levels("highchara_player_lv_master")},
            {"fairy_lvs", levels("fairy_lv_master")},
            {"chara_lv_items", Record::list(call.masterRows("chara_lv_item_master"))},
            {"fairy_lv_items", Record::list(call.masterRows("fairy_lv_item_master"))}};
}

} // namespace

void installUnitData(Registry& registry) {
    registry.handle(Code::UnitData, unitData);
}

} // namespace torva::server
