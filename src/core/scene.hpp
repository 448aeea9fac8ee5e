#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

namespace torva {

/// One visit to a screen. The manager makes the object at the switch, calls `init`, and destroys it after `final`;
/// what must outlast a visit is kept in a `perRun` struct. A scene converts to the owner of its visit:
/// `after(*this, 200, [this] { ... })`.
class Scene {
public:
    Scene() = default;
    virtual ~Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    virtual void init(const Record& /*post*/) {}
    virtual void play() {}
    /// The touches that no object took.
    virtual void touch(const TouchEvent&) {}
    virtual void onSystem(SystemEvent) {}
    /// Maintenance swallowed a reply and the player has closed the alert.
    virtual void onRequestDropped() {}
    virtual void final() {}

    operator Owner() const { return visit_; }

protected:
    /// The scene's own group on the camera layer. It exists from `init` on and is removed after `final`.
    [[nodiscard]] Group root() const { return root_; }

private:
    friend class SceneManager;

    Lifetime visit_;
    Group root_;
};

} // namespace torva
