#pragma once

#include "core/scene.hpp"
#include "scenes/title/login_steps.hpp"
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
    void initFucn();
    void initView();

    void logIn();
    void readLogin(const Reply& reply);
    void readUserRecord(const Reply& reply);

    void offerMasterRetry();
    void loadingComplete();

    TitleSteps steps_;
    MasterSets masters_{*this};
    bool masterRetryOffered_ = false;
    std::optional<TitleView> view_;
};

} // namespace torva::title
