#pragma once

#include "scenes/common/loading_scene.hpp"
#include "scenes/quest/hub/visit.hpp"

namespace torva::quest {

/// `mode_quest`: the hub menu, or the page that the post names.
class QuestScene : public LoadingScene {
public:
    QuestScene() : LoadingScene(FirstRequest::BesideGate) {}

    void init(const Record& post) override;
    void onRequestDropped() override;
    void final() override;

private:
    void initFucn() override;
    void initView() override;
    /// False when the post names no page.
    bool openPostedPage();
    void fallBack();

    QuestVisit visit_;
};

} // namespace torva::quest
