#pragma once

#include "scenes/common/loading_scene.hpp"
#include "scenes/team/formation_view.hpp"
#include "scenes/team/item_view.hpp"

namespace torva::team {

/// "mode_team": the formation of teams, and the lists of characters, boosters and items. Its post may name the first
/// `view` ("setting", "chara", "equipSp" or "item"), a `postTeamType`, and a `backScene` with its `backPost`.
class TeamScene : public LoadingScene {
public:
    TeamScene() : LoadingScene(FirstRequest::BesideGate) {}

    void init(const Record& post) override;
    void touch(const TouchEvent&) override;
    void final() override;

    [[nodiscard]] SceneState& state() { return state_; }
    /// What the back button does.
    void goBack();

private:
    void initFucn() override;
    void initView() override;
    void leave() override;

    void showMainView();
    void openPostedFormation();
    void openCharaView();
    void openBoosterView();
    void openItems(ItemViewTab first);
    void onListClosed();

    std::string firstView_;
    TeamType postedType_ = TeamType::Quest;
    std::string backScene_;
    Record backPost_;
    SceneState state_;
    FormationView formation_{*this, state_, [this] { goBack(); }};
};

} // namespace torva::team
