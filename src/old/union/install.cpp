/*
 * Registers UnionScene under "old.mode_union"; it must run before that scene is opened.
 */
#include "old/union/install.hpp"

#include "core/scene_manager.hpp"
#include "old/union/union_scene.hpp"

namespace torva::old::unions {

void install() {
    gm().add<UnionScene>("old.mode_union");
}

} // namespace torva::old::unions
