#pragma once

#include "scenes/common/windows/full_screen_window.hpp"
#include "toolkit/layout.hpp"

namespace torva::team {

/// The window that a character's enhancement and its profile are shown in.
struct CharaFrame {
    FullScreenWindow window;
    Layout layout;
    Group charaImgGroup;
    Group charaGroup;

    [[nodiscard]] static CharaFrame open(double fadeOut);
};

/// Draws the character's portrait, name, affection and class into the frame, in place of what stood there.
void charaInfo(const CharaFrame& frame, const Record& chara);

/// What the saved badge file of that kind holds; an empty map when it is missing or garbled.
Record batchCheck(std::string_view kind);

} // namespace torva::team
