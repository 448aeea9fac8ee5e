/*
 * Gives the scene manager the names under which the developer scenes are opened.
 */
#include "debuglua/install.hpp"

#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "debuglua/battle_sandbox.hpp"
#include "debuglua/layout_editor/editor_scene.hpp"
#include "debuglua/test_benches.hpp"

namespace torva::debuglua {

void install() {
    // Has to come first: without the sandbox setting none of these names is registered.
    if (!setting().sandbox) return;
    gm().add<EditorScene>("mode_ui_setting");
    gm().add<BattleSandbox>("debuglua.mode_battle_debug");
    gm().add("debuglua.mode_quasko", newGachaBench);
    gm().add("debuglua.mode_tollvek", newEffectBench);
    gm().add("debuglua.mode_prenn", newWindowBench);
}

} // namespace torva::debuglua
