#pragma once

#include "platform/display.hpp"
#include "scenes/common/loading_scene.hpp"

namespace torva::town {

inline constexpr const char* townMusic = "sound/document/bgm/home.mp3";

/// What the town's scenes share: a background group and a main group over black.
class FacilityScene : public LoadingScene {
public:
    void init(const Record& post) override;
    void touch(const TouchEvent& event) override;
    void final() override;

protected:
    void addDriftingLights() const;

    Group stage_; ///< Holds the two others.
    Group background_;
    Group main_;
};

/// Where a scene's back button leads, by the `backScene` and `backPost` that it was opened with.
class WayBack {
public:
    explicit WayBack(std::string fallback) : scene_(std::move(fallback)) {}

    void read(const Record& post);
    void follow() const;

private:
    std::string scene_;
    Record post_ = Record::map();
};

} // namespace torva::town
