#pragma once

#include "scenes/common/units/select_menu/select_menu.hpp"
#include "scenes/team/scene_state.hpp"

namespace torva::team {

/// The tabs on which the select menu's unit ranks up, awakens, trains and raises its skills.
class EnhancementPanel : public Chainable<EnhancementPanel, Group> {
public:
    using Chainable::Chainable;

    /// Leaves only the training tab, or brings the others back.
    void hideCharaTabs(bool hide) const;
};

EnhancementPanel openEnhancementPanel(SceneState& scene, const Enhancement& selection);

/// Opens the select menu in the team scene, with the panel as its enhancement hook.
void openEnhancementList(SceneState& scene, SelectList type, SelectMenuOptions options = {});

} // namespace torva::team
