/*
 * Registers the scenes of this earlier growth feature with the scene manager, so that each can be
 * opened by its "old.mode_" key. It also adds a bench entry that opens the cost question on the
 * front layer with a fixed list of costs; its yes action is empty, so agreeing there does nothing
 * further.
 */
#include "old/growth/install.hpp"

#include "core/layers.hpp"
#include "core/scene_manager.hpp"
#include "old/common/bench.hpp"
#include "old/growth/card/card_scene.hpp"
#include "old/growth/enhance/enhance_scene.hpp"
#include "old/growth/outfit/equip_scene.hpp"
#include "old/growth/squad/team_scene.hpp"
#include "old/growth/training/training_scene.hpp"
#include "old/growth/warehouse/warehouse_actions.hpp"
#include "old/growth/warehouse/warehouse_scene.hpp"

namespace torva::old::growth {

void install() {
    gm().add<WarehouseScene>("old.mode_bag");
    gm().add<CardScene>("old.mode_card");
    gm().add<outfit::EquipScene>("old.mode_equip");
    // The warehouse's question on costs, which none of its flows asks yet.
    bench::add("倉庫: 消費の確認", [](Owner) {
        (void)checkView(layers().now_front, Record::parse("[[10001, 5000], [40002, 3], [40003, 1]]"), [] {});
    });
    gm().add<TeamScene>("old.mode_team");
    gm().add<EnhanceScene>("old.mode_enhance");
    gm().add<training::SkillTrainingScene>("old.mode_skill_levelup");
}

} // namespace torva::old::growth
