/*
 * Turns a scene name into the one to open, then switches to it.
 */
#include "old/home/parts/scene_links.hpp"

#include "core/scene_manager.hpp"
#include "old/common/frame/frame.hpp"

namespace torva::old::home {

std::string earlierSceneFor(std::string_view name) {
    const std::string scene = gm().resolve(name);
    // The opening is let through as resolved; without this exception a live one would give way to
    // the bench.
    if (name == "mode_prologue" || SceneManager::isEarlier(scene) || !gm().knows(benchScene)) return scene;
    return std::string(benchScene);
}

void leadTo(std::string_view name, const Record& post) {
    gm().setView(earlierSceneFor(name), post);
}

} // namespace torva::old::home
