#pragma once

#include "toolkit/image.hpp"

namespace torva::old::home {

/// The earlier title screen on the portrait screen: the towers and rings, three figures, the logo and the start tap.
class TitleView {
public:
    TitleView(Group root, Action onStart);

    void showStartPrompt(bool shown) const { prompt_.setVisible(shown); }
    /// The logo breaks up into copies under a white veil; calls back once the veil is opaque.
    void dissolve(Action onCovered) const;
    /// The tap area, the option button and the sandbox tools.
    [[nodiscard]] Group front() const { return front_; }

private:
    void addBackdrop() const;
    void addFigures() const;
    void addLogo();
    void addPrompt();
    void addTexts() const;
    void addTapArea(Action onStart) const;
    [[nodiscard]] double promptTop() const;

    Group background_;
    Group logoGroup_;
    Group front_;
    Image logoImg_;
    Image prompt_;
};

/// Scales the picture evenly until it covers the screen that shows now.
void coverScreen(Image art);

/// The tag of the logo's tweens, which the end of the title cancels.
inline constexpr std::string_view logoTransTag = "logoTrans";

} // namespace torva::old::home
