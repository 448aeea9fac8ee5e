#pragma once

#include "core/scene.hpp"
#include "scenes/title/master_sets.hpp"
#include "scenes/title/title_view.hpp"

namespace torva::title {

/// Loads what every screen needs, and logs the player in at a tap.
class TitleScene : public Scene {
public:
    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
    void onRequestDropped() override;

private:
    enum class Phase {
        Start,
        AwaitingAppMasters,
        AwaitingTap,
        LoggingIn,
        LoggedIn, ///< Only the master sets are still awaited.
        Over,     ///< Entering the game, or stopped by the gate.
    };

    void initFucn();
    void initView();

    void logIn();
    void readLogin(const Reply& reply);
    void readUserRecord(const Reply& reply);
    void turnBack(std::string_view notice = {});
    /// After a login that a damaged or lost device identifier has failed.
    void offerFreshStart();

    void offerMasterRetry();
    void loadingComplete();

    Phase phase_ = Phase::Start;
    MasterSets masters_{*this};
    bool masterRetryOffered_ = false;
    std::optional<TitleView> view_;
};

} // namespace torva::title
