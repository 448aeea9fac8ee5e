/*
 * Ties the names "mode_quest", "mode_map" and "mode_event" to their scene classes, so that the
 * scene manager can open them by name.
 */
#include "scenes/quest/install.hpp"

#include "core/scene_manager.hpp"
#include "scenes/quest/event_scene.hpp"
#include "scenes/quest/hub/quest_scene.hpp"
#include "scenes/quest/map/map_scene.hpp"

namespace torva::quest {

void install() {
    gm().add<QuestScene>("mode_quest");
    gm().add<MapScene>("mode_map");
    gm().add<EventScene>("mode_event");
}

} // namespace torva::quest
