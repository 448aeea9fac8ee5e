#pragma once

#include "platform/display.hpp"

namespace torva {

/// The overlay above the scene layer. It counts frames, not time: a fade of n steps shows n + 1 opacities, and is
/// complete on the frame after the last.
class Fade {
public:
    enum class State { Stop, Fade, Complete };

    explicit Fade(Group layer);

    [[nodiscard]] State cased() const { return cased_; }
    [[nodiscard]] double opacity() const { return cover_.alpha(); }
    /// White until the title makes it black.
    void setColor(Color color) { cover_.setFill(color); }

    /// Ignored while a fade runs.
    void setFade(double start, double target, int steps);
    void fadePlay();
    void fadeStop();
    void fadeOn() { layer_.setVisible(true); }
    void fadeOff() { layer_.setVisible(false); }

private:
    friend class SceneManager;

    Group layer_;
    Shape cover_;
    State cased_ = State::Stop;
    double endAlpha_ = 0;
    double addAlpha_ = 0;
    int stepsLeft_ = 0;
};

} // namespace torva
