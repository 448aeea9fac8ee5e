#pragma once

#include "core/reply.hpp"
#include "core/scene.hpp"
#include "scenes/common/dispatch/dispatch_rules.hpp"
#include "scenes/common/dispatch/formation_editor.hpp"
#include "scenes/common/dispatch/partner_views.hpp"

namespace torva {

/// Where the list's rows and what each holds stand, on the screen that shows them; a row's parts lie about its centre.
struct DispatchListLayout {
    Size row{410, 90};
    double rowPitch = 102;
    double listX = 270;
    double listTop = 0;
    double listHeight = screen::height;
    Point name{-196, -31};
    Point control{168, 0};
    Point strip{-99, 10};
    /// Of the reward strip, which scrolls when its rewards are wider, and of each reward in it.
    double stripWidth = 200;
    double rewardPitch = 47;
    double rewardScale = 1;
    RewardPicture rewardPicture;
    Point exp{8, -16};
    Point countdown{8, 4};
    Point duration{8, 24};
    /// Of the team view's way back; none puts it at the top left.
    std::optional<Point> back;
    /// Of the members over the reward panel in the presentation of a return.
    double resultTop = 100;
    FormationLayout formation;
};

/// The list of the partners' missions, with its team view and its reward presentation. The town and the earlier
/// generation each give it a frame. Whatever changes a mission reloads the scene, under the name that it was opened by.
class PartnerDispatchScene : public Scene {
public:
    explicit PartnerDispatchScene(DispatchListLayout layout = {}) : layout_(std::move(layout)) {}

    void init(const Record& post) override;
    void onRequestDropped() override;
    void final() override;

protected:
    /// Draws what stands behind and in front of the list, and offers the way back.
    virtual void drawListFrame(Group background, Group front) = 0;
    /// Shows the balances that a collect has changed.
    virtual void refreshBalances();
    /// The first visit's help over the list, once the list stands: a dim veil over the whole screen and the help
    /// picture, both gone at the next tap, which marks the help seen.
    virtual void showFirstVisitHelp();

private:
    void initView();
    void addRow(Group rows, const DispatchMission& mission, int index);
    void addControl(Group row, const DispatchMission& mission, int index);
    void addCountdown(Group row, const DispatchMission& mission) const;
    void openTeamView(int index, const Reply& formation);
    void collect(int index);

    DispatchListLayout layout_;
    DispatchMissions missions_;
    bool listed_ = false;
    bool reloadFlag_ = true; ///< Whether a countdown that runs out may reload the scene.
    Node teamViewBack_;
};

} // namespace torva
