#pragma once

#include "scenes/home/home_voice.hpp"
#include "toolkit/layout.hpp"

namespace torva::home {

/// Starts decoding the picture of the character that `USER_DATA` names on a helper thread.
void decodeFavoriteSoon();

/// The character on the home screen: a tap makes it speak, and a double tap lets the player move it.
class FavoriteCharacter {
public:
    /// Hears the beginning and the end of the move mode, to clear the screen for it.
    using OnMoveMode = std::function<void(bool moving)>;

    FavoriteCharacter(const Layout& layout, HomeVoice& voice, OnMoveMode onMoveMode);

    /// Draws the character that `USER_DATA` names, at the saved place.
    void draw();
    void addTapArea();
    void addBubble();

private:
    Node newTapArea(std::function<void(int taps)> onTap) const;
    void beginMove();
    void endMove();

    Layout layout_;
    HomeVoice& voice_;
    OnMoveMode onMoveMode_;
    Point place_;
    Image picture_;
    Node tapArea_;
    Node moveArea_; ///< Lives while the move mode is on.
    Group bubble_;
};

} // namespace torva::home
