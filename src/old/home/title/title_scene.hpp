#pragma once

#include "core/scene.hpp"
#include "old/home/title/title_view.hpp"
#include "scenes/title/login_steps.hpp"
#include "scenes/title/master_sets.hpp"

#include <optional>

namespace torva::old::home {

/// The earlier generation's boot and login: loads the earlier masters, logs the device in to its earlier account at a
/// tap, fills the local database and sends the player on by the earlier tutorial state.
class TitleScene : public Scene {
public:
    TitleScene();
    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
    void onRequestDropped() override;
    void final() override;

private:
    void initFucn();
    void initView();

    void logIn();
    void readLogin(const Reply& reply);
    void readUserRecord(const Reply& reply);

    void loadingComplete();
    void route() const;

    title::TitleSteps steps_;
    title::MasterSets masters_;
    bool userLoaded_ = false;
    std::optional<TitleView> view_;
};

/// The four earlier master sets of the login.
[[nodiscard]] std::vector<MasterSet> earlierMasterSets();

} // namespace torva::old::home
