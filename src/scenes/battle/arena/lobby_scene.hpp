#pragma once

#include "scenes/battle/arena/lobby_rules.hpp"
#include "scenes/common/loading_scene.hpp"
#include "toolkit/layout.hpp"

namespace torva::battle {

/// The lobby of either grade of the arena. Its post may hold `arenaType`, and after a battle `addRate`.
class ArenaScene : public LoadingScene {
public:
    ArenaScene() : LoadingScene(FirstRequest::BesideGate) {}

    void init(const Record& post) override;
    void touch(const TouchEvent&) override;
    void final() override;

private:
    void initFucn() override;
    void initView() override;
    void leave() override;

    void takeLobby(const Reply& reply);
    void dressBackground() const;
    void bindSideTrips() const;
    void addPanels() const;
    void bindHelp() const;
    void playGuideIfDue() const;

    ArenaLobby lobby_;
    Record addRate_;
    Group back_;
    Group main_;
    Layout layout_;
};

} // namespace torva::battle
