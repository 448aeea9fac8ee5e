#pragma once

#include "core/scene.hpp"

namespace torva::title {

/// Says that the game is closed, with the server's message. Only a link from the server leads here.
class MaintenanceScene : public Scene {
public:
    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
};

} // namespace torva::title
