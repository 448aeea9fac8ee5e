#pragma once

#include "core/fade.hpp"
#include "core/scene.hpp"

#include <map>

namespace torva {

/// The last scene request that was accepted.
struct ViewRequest {
    std::string view;
    Record post;
};

/// Knows every scene by name, shows one at a time and switches between them.
class SceneManager {
public:
    using Factory = std::function<std::unique_ptr<Scene>()>;

    SceneManager();

    /// `gm().add<HomeScene>("mode_home")`. The earlier generation's scenes are named "old.mode_x".
    template <class SceneType>
    void add(std::string_view name) {
        add(name, [] { return std::make_unique<SceneType>(); });
    }
    void add(std::string_view name, Factory make);
    [[nodiscard]] bool knows(std::string_view name) const;

    /// Asks for a scene; the switch follows over the next frames, by the plain fade or the named effect. Refused while
    /// a fade runs and for a name that is not known. A post or an effect that is left out keeps that of an earlier
    /// request which this one supersedes.
    bool setView(std::string_view name, const Record& post = {}, std::string_view effect = {});
    /// As `setView`, but waits out a running fade: for a switch that must not be lost.
    void setViewWhenFree(std::string_view name, const Record& post = {});
    /// Opens "mode_" followed by a link that the server sent, which thus can never name an earlier-generation scene.
    bool followLink(std::string_view link, const Record& post = {});

    /// Null and "" before the first switch. Inside a scene's `init` they already name that scene.
    [[nodiscard]] Scene* nowView() const { return nowView_.get(); }
    [[nodiscard]] const std::string& nowViewName() const { return nowViewName_; }
    /// The owner of the current visit.
    [[nodiscard]] Owner visit() const;
    /// From an accepted request until the fade after the switch has ended.
    [[nodiscard]] bool switching() const;
    [[nodiscard]] Fade& fade() { return fade_; }

    // The application's events.
    void play();
    void touch(const TouchEvent& event);
    void onSystem(SystemEvent event);
    /// Ends the current scene for good, when the player quits.
    void final();

private:
    [[nodiscard]] bool fading() const { return fade_.cased() == Fade::State::Fade; }
    void advancePendingSwitch();
    void startEffect();
    void switchScene();
    void endVisit();

    std::map<std::string, Factory, std::less<>> factories_;
    Fade fade_;
    std::shared_ptr<Scene> nowView_;
    std::string nowViewName_;
    std::string nextView_;
    Record post_ = Record::map();
    std::string fadeCase_;
    Lifetime waitingRequest_;
};

[[nodiscard]] SceneManager& gm();
[[nodiscard]] ViewRequest& NOWVIEDATA();

/// The bottom edge of the visible screen.
[[nodiscard]] constexpr double getHeight() {
    return screen::height;
}

} // namespace torva
