#pragma once

#include "toolkit/layout.hpp"

namespace torva::title {

/// The title screen: its picture, the start tap and the small tools at its edges.
class TitleView {
public:
    TitleView(Group root, Action onStart);

    void showStartPrompt(bool shown) const { prompt_.setVisible(shown); }
    /// Breaks the picture up under a white veil, and calls back when nothing else can be seen.
    void dissolve(Action onCovered) const;
    /// Above the veil.
    [[nodiscard]] Group front() const { return front_; }

private:
    void addStatic(Group picture) const;
    void bringInArt() const;
    void addPrompt();
    void addVersion() const;

    Layout layout_;
    Group front_;
    Shape startCatcher_;
    Image prompt_;
};

} // namespace torva::title
