#pragma once

#include "core/reply.hpp"
#include "core/scene.hpp"
#include "scenes/common/dispatch/dispatch_rules.hpp"

namespace torva {

/// The list of the partners' missions, with its team view and its reward presentation. The town and the earlier
/// generation each give it a frame. Whatever changes a mission reloads the scene, under the name that it was opened by.
class PartnerDispatchScene : public Scene {
public:
    void init(const Record& post) override;
    void onRequestDropped() override;
    void final() override;

protected:
    /// Draws what stands behind and in front of the list, and offers the way back.
    virtual void drawListFrame(Group background, Group front) = 0;

private:
    void initView();
    void addRow(Group rows, const DispatchMission& mission, int index);
    void addControl(Group row, const DispatchMission& mission, int index);
    void addCountdown(Group row, const DispatchMission& mission) const;
    void openTeamView(int index, const Reply& formation);
    void collect(int index);

    DispatchMissions missions_;
    bool listed_ = false;
    bool reloadFlag_ = true; ///< Whether a countdown that runs out may reload the scene.
    Node teamViewBack_;
};

} // namespace torva
