/*
 * Registers the battle scene and the stage hub scene under their view names, then adds four bench
 * entries that each open the hub at a different page. The page travels as the `case` field of the
 * record given to setView.
 */
#include "old/battle/install.hpp"

#include "core/scene_manager.hpp"
#include "old/battle/battle_scene.hpp"
#include "old/battle/hub/stage_hub_scene.hpp"
#include "old/common/bench.hpp"

namespace torva::old::battle {
namespace {

void openHub(const char* page) {
    gm().setView("mode_stage", Record::map({{"case", page}}));
}

} // namespace

void install() {
    gm().add<BattleScene>("old.mode_battle");
    gm().add<StageHubScene>("old.mode_stage");
    bench::add("出撃: メインステージ", [](Owner) { openHub("mainstage"); });
    bench::add("出撃: デイリーステージ", [](Owner) { openHub("dailystage"); });
    bench::add("出撃: イベント", [](Owner) { openHub("eventstage"); });
    bench::add("出撃: イベントショップ", [](Owner) { openHub("eventshop"); });
}

} // namespace torva::old::battle
