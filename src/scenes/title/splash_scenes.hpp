#pragma once

#include "core/scene.hpp"

/// The two pictures before the title.
namespace torva::title {

/// Leaves by itself after some frames, or at a tap.
class SplashScene : public Scene {
public:
    void play() override;
    void touch(const TouchEvent& event) override;

protected:
    SplashScene(int frames, std::string_view next);

private:
    void leave();

    int wait_;
    std::string_view next_;
};

/// The maker's logo, where every start and restart of the client begins.
class LogoScene : public SplashScene {
public:
    LogoScene() : SplashScene(48, "mode_title_message") {}
    void init(const Record& post) override;
};

/// The notice on paid content.
class NoticeScene : public SplashScene {
public:
    NoticeScene() : SplashScene(210, "mode_title") {}
    void init(const Record& post) override;
};

} // namespace torva::title
