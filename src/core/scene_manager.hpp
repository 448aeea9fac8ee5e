#pragma once

#include "core/fade.hpp"
#include "core/scene.hpp"
#include "core/upcalls.hpp"

#include <map>

namespace torva {

/// Filled by the earlier generation's frame.
struct GenerationUpcalls {
    /// The scene that is about to start is of the other generation than the one that ended: the earlier one when
    /// `earlier`. Runs before that scene's `init`, with the screen already in its shape.
    Upcall<void(bool earlier)> switched;
};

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

    /// The prefix of the earlier generation's scenes, which show on the portrait screen.
    static constexpr std::string_view earlierPrefix = "old.";
    [[nodiscard]] static bool isEarlier(std::string_view name) { return name.starts_with(earlierPrefix); }

    /// `gm().add<HomeScene>("mode_home")`. The earlier generation's scenes are named "old.mode_x".
    template <class SceneType>
    void add(std::string_view name) {
        add(name, [] { return std::make_unique<SceneType>(); });
    }
    void add(std::string_view name, Factory make);
    [[nodiscard]] bool knows(std::string_view name) const;
    /// The names known that begin so, in order.
    [[nodiscard]] std::vector<std::string> names(std::string_view prefix) const;
    /// Binds a name that the earlier generation opens, and that no scene of its own bears, to the scene that does
    /// that job there.
    void alias(std::string_view name, std::string_view target);
    /// The scene that a request by this name opens now. Inside the earlier generation an unprefixed name means the
    /// earlier scene of that name, else the scene that its alias names, else the live one; outside, names stand as
    /// they are.
    [[nodiscard]] std::string resolve(std::string_view name) const;
    /// Whether the scene that shows, or before the first switch the one that comes, is an earlier one.
    [[nodiscard]] bool inEarlierGeneration() const;

    /// Asks for a scene, by a name that `resolve` reads; the switch follows over the next frames, by the plain fade or
    /// the named effect. Refused while a fade runs and for a name that is not known. A post or an effect that is left
    /// out keeps that of an earlier request which this one supersedes.
    bool setView(std::string_view name, const Record& post = {}, std::string_view effect = {});
    /// As `setView`, but the live scene of that name even inside the earlier generation: the developer tools' way back.
    bool setLiveView(std::string_view name, const Record& post = {});
    /// As `setView`, but waits out a running fade: for a switch that must not be lost.
    void setViewWhenFree(std::string_view name, const Record& post = {});
    /// Opens "mode_" followed by a link that the server sent, which thus can never name an earlier-generation scene.
    bool followLink(std::string_view link, const Record& post = {});

    /// Null and "" before the first switch. Inside a scene's `init` they already name that scene.
    [[nodiscard]] Scene* nowView() const { return nowView_.get(); }
    [[nodiscard]] const std::string& nowViewName() const { return nowViewName_; }
    /// The owner of the current visit.
    [[nodiscard]] Owner visit() const;
    /// The current scene's own group, removed when its visit ends; a dead handle before the first switch.
    [[nodiscard]] Group visitRoot() const;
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
    bool request(std::string name, const Record& post, std::string_view effect);
    void advancePendingSwitch();
    void startEffect();
    void switchScene();
    void endVisit();

    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::string, std::string, std::less<>> aliases_;
    Fade fade_;
    std::shared_ptr<Scene> nowView_;
    std::string nowViewName_;
    std::string nextView_;
    Record post_ = Record::map();
    std::string fadeCase_;
    bool earlierShows_ = false;
    Lifetime waitingRequest_;
};

[[nodiscard]] SceneManager& gm();
[[nodiscard]] ViewRequest& NOWVIEDATA();

/// The bottom edge of the visible screen.
[[nodiscard]] inline double getHeight() {
    return screen::size().height;
}

} // namespace torva
