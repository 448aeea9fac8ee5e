#include "scenes/team/scene_state.hpp"

#include "toolkit/particle.hpp"

namespace torva::team {

Layout SceneState::showLayout(std::string_view name, const LayoutOptions& options) const {
    Layout layout = loadUIData(mainGroup, bgGroup, name, options);
    newParticle(bgGroup, "image/effect/W_home_bg/home_bg.json", "image/effect/W_home_bg/home_bg.png")
        .at(screen::center);
    return layout;
}

} // namespace torva::team
