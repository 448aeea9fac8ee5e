#pragma once

#include "core/reply.hpp"
#include "core/scene.hpp"

namespace torva {

/// A scene that asks the server before it shows anything. It loads the app-master record, passes the gate, runs
/// `initFucn`, and builds the view with `initView` once that has called `loaded`.
class LoadingScene : public Scene {
public:
    void play() final;
    void onRequestDropped() override;

protected:
    /// Whether the first request waits for the gate or leaves beside the request for the app-master record.
    enum class FirstRequest { AfterGate, BesideGate };

    explicit LoadingScene(FirstRequest order = FirstRequest::AfterGate) : order_(order) {}

    /// Sends the first requests; ends in `loaded` or `loadFailed`. Runs again when the player asks for a retry.
    virtual void initFucn() { loaded(); }
    virtual void initView() = 0;
    /// Every frame once the view stands.
    virtual void playView() {}
    /// The way out of a failed load; the home scene unless overridden.
    virtual void leave();

    void loaded();
    /// Shows the error and offers a retry or `leave`.
    void loadFailed(const Reply& reply);
    /// The handler of a last load request: a success is read by `read` and ends the load, anything else fails it.
    [[nodiscard]] OnReply endLoad(OnReply read = {});
    [[nodiscard]] bool viewStands() const { return phase_ == Phase::Live; }

private:
    enum class Phase { Start, Waiting, Failed, Ready, Live };

    void startLoad();
    void offerRetry(std::string_view message);

    FirstRequest order_;
    Phase phase_ = Phase::Start;
};

} // namespace torva
