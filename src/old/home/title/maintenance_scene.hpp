#pragma once

#include "core/scene.hpp"

namespace torva::old::home {

/// Says that the game is under maintenance, with the server's words, and leads back to the earlier logo.
class MaintenanceScene : public Scene {
public:
    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
};

} // namespace torva::old::home
