#pragma once

#include "toolkit/image.hpp"

#include <string>
#include <vector>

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
    void addFigures();
    void addLogo();
    void addPrompt();
    void addTexts() const;
    void addTapArea(Action onStart);
    [[nodiscard]] double promptTop() const;
    void pulsePrompt() const;
    void glimmerLogo() const;
    /// Puts the figures, the logo and the prompt where their entrance would leave them, and opens the start.
    void endEntrance();

    struct EnteringFigure {
        Image art;
        Point place;
    };

    Group background_;
    Group logoGroup_;
    Group front_;
    Image logoImg_;
    Image prompt_;
    std::vector<EnteringFigure> figures_;
    double logoY_ = 0;
    /// The start's guard is closed: a tap ends the entrance rather than start the game.
    bool entering_ = true;
};

/// The title's call: one of the speakers whose voices are downloaded, at random, or the built-in voice when there are
/// none.
[[nodiscard]] std::string titleCallVoice(const std::vector<std::string>& speakers);

/// The tag of the logo's tweens, which the end of the title cancels.
inline constexpr std::string_view logoTransTag = "logoTrans";

} // namespace torva::old::home
