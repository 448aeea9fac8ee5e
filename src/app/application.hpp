#pragma once

#include "core/settings.hpp"
#include "platform/runtime.hpp"

namespace torva {

/// One run of the client. All program-wide state belongs to its runtime and ends with it.
class Application {
public:
    Application(RuntimeOptions options, Settings settings);

    /// Prepares the device, builds the layers, installs the features and asks for the first scene.
    void start(std::string_view firstScene = "mode_logo");
    /// As `start`, but asks for the earlier generation's first scene. False when this build holds none.
    bool startEarlier();

    [[nodiscard]] Runtime& runtime() { return runtime_; }

private:
    void prepare();

    Runtime runtime_;
};

} // namespace torva
