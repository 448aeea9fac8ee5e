#pragma once

#include "scenes/common/loading_scene.hpp"
#include "scenes/home/home_voice.hpp"
#include "scenes/home/unlock_notices.hpp"
#include "toolkit/layout.hpp"

namespace torva::home {

/// The hub: the menus, the favourite character, the banners, and what greets the player on arrival.
class HomeScene : public LoadingScene {
public:
    void init(const Record& post) override;
    void touch(const TouchEvent& event) override;
    void final() override;

private:
    void initFucn() override;
    /// Runs again after a purchase bonus has been claimed.
    void initView() override;

    void buildScenery();
    void putUpMenu();
    void addSandboxGrants() const;
    void furnish();
    void clearForMove(bool moving) const;
    void greet();
    void offerNotices();

    Record home_;
    Group bgGroup_;
    Group mainGroup_;
    Layout layout_;
    Group banners_;
    Group leftColumn_;
    double bannersY_ = 0;
    HomeVoice voice_;
    UnlockNotices unlockNotices_;
};

} // namespace torva::home
