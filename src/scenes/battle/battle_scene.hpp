#pragma once

#include "scenes/battle/aftermath.hpp"
#include "scenes/battle/view/battle_view.hpp"
#include "scenes/common/loading_scene.hpp"

namespace torva::battle {

/// "mode_battle": every battle of the game, from its start request to the way back. docs/battle.md lists the posts.
class BattleScene : public LoadingScene {
public:
    void init(const Record& post) override;
    void touch(const TouchEvent&) override;
    void final() override;

private:
    void initFucn() override;
    void readStart(const Reply& reply);
    void leave() override;

    void initView() override;
    void playIntro();
    void startBattle();
    void playView() override;
    void retreat();

    Group bgGroup_;
    Group mainGroup_;
    std::optional<BattleSetup> setup_; ///< Nothing when the post names no battle that this build can fight.
    std::optional<BattleView> view_;
    std::optional<Aftermath> aftermath_;
};

} // namespace torva::battle
