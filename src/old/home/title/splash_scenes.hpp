#pragma once

#include "scenes/title/splash_scenes.hpp"

/// The earlier generation's two pictures before its title.
namespace torva::old::home {

/// The maker's logo on white, where the earlier generation starts and starts again.
class LogoScene : public title::SplashScene {
public:
    LogoScene() : SplashScene(48, "mode_title_message") {}
    void init(const Record& post) override;
};

/// A navigator beside the notice on paid content and the consent of guardians.
class NoticeScene : public title::SplashScene {
public:
    NoticeScene() : SplashScene(210, "mode_title") {}
    void init(const Record& post) override;
};

/// The navigator that a draw of 1 to 1000 shows: four in ten the first, three in ten each of the others.
[[nodiscard]] std::string_view noticeNavigator(int draw);

} // namespace torva::old::home
