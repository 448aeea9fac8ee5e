#pragma once

#include "scenes/common/dispatch/partner_dispatch_scene.hpp"

namespace torva::old::commerce {

/// The partners' dispatch on the earlier portrait screen, between the head bar and the bottom menu. Its back button
/// leads to the stage hub.
class DispatchScene : public PartnerDispatchScene {
public:
    DispatchScene();

    void init(const Record& post) override;
    void final() override;

private:
    void drawListFrame(Group background, Group front) override;
    void refreshBalances() override;
    void showFirstVisitHelp() override;
};

} // namespace torva::old::commerce
