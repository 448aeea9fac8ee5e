/*
 * Registers the exploration scene with the scene manager as "mode_search".
 */
#include "scenes/search/install.hpp"

#include "core/scene_manager.hpp"
#include "scenes/search/search_scene.hpp"

namespace torva::search {

void install() {
    gm().add<SearchScene>("mode_search");
}

} // namespace torva::search
