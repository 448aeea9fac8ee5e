#include "old/growth/install.hpp"

#include "core/scene_manager.hpp"
#include "old/growth/enhance_scene.hpp"
#include "old/growth/team_scene.hpp"

namespace torva::old::growth {

void install() {
    gm().add<TeamScene>("old.mode_team");
    gm().add<EnhanceScene>("old.mode_enhance");
}

} // namespace torva::old::growth
