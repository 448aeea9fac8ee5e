#pragma once

#include "old/battle/battle_state.hpp"
#include "old/battle/header_bar.hpp"
#include "old/battle/result_view.hpp"

#include "core/reply.hpp"
#include "core/scene.hpp"
#include "platform/display.hpp"
#include "toolkit/loading_view.hpp"

#include <optional>
#include <vector>

/// "old.mode_battle": the earlier real-time battle, from its round request to its result. docs/earlier-battle.md
/// lists the posts and the phases.
namespace torva::old::battle {

class BattleScene : public Scene {
public:
    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
    void onRequestDropped() override;
    void final() override;

    /// For the tests and the driver.
    [[nodiscard]] const BattleState& state() const { return battle_; }

private:
    void playBattleBGM();
    void modeInitPreloadFucn();
    void preloadEffects();
    void preloadNext(std::size_t at);
    void askRound();
    void decodeFieldPictures(const Reply& reply);
    void modeInitFucn();
    void readRound(const Reply& reply);
    void refuseRound(const std::string& text);
    void initView();
    void opening();
    void fightFrame();
    void fightOver();
    void initContinueView();
    void takeContinue();

    BattleState battle_;
    std::optional<HeaderBar> header_;
    std::optional<ResultView> result_;
    bool fightPaused_ = false;
    LoadingView loadingView_;
    std::vector<Texture> fieldPictures_; ///< Held from the round's reply, while they decode, to the first draw.
    /// The round's reply when it comes before the effects have loaded, kept until they have.
    std::optional<Reply> roundReply_;
    bool roundAsked_ = false;
    bool roundDropped_ = false;
    bool preloaded_ = false;
};

} // namespace torva::old::battle
