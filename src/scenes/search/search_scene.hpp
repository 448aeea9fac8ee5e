#pragma once

#include "scenes/common/loading_scene.hpp"
#include "scenes/search/stage/area_stage.hpp"

namespace torva::search {

/// The exploration: a map of areas, and the stage of the one that the team has entered. It takes no post.
class SearchScene : public LoadingScene {
public:
    SearchScene() : LoadingScene(FirstRequest::BesideGate) {}

    void init(const Record& post) override;
    void touch(const TouchEvent& event) override;
    void final() override;

private:
    void initFucn() override;
    /// Shows the map, also on the way back from a stage.
    void initView() override;
    void leave() override;

    void resetConsole();
    void showBackButton(Action action);
    void openArea(const Area& area);
    void enterArea(const Area& area, double teamPower);

    Record newAreaBadges_;
    std::optional<Visit> visit_;
    std::optional<AreaStage> stage_;
};

} // namespace torva::search
