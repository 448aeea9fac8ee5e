#pragma once

#include "platform/node.hpp"

#include <optional>
#include <string>
#include <vector>

/// The first-visit help of the earlier scenes: a picture over a dim veil, once for each screen after the tutorial.
namespace torva::old {

/// The band of the screen that a help picture stands in, where it fits: by default between the head bar and the bottom
/// menu. A scene whose back button stands under the head bar gives the band's top below that button.
struct HelpRoom {
    std::optional<double> top;
    std::optional<double> bottom;
};

/// When the tutorial is over and `PAGE_TUTORIAL_FLAG` lacks the key: a veil that swallows touches, the picture at the
/// screen's centre and a catcher; the first tap sets the key, saves the flags and removes the layer, then `done` runs.
/// Otherwise nothing is shown, `done` runs at once, and the handle is dead.
Group showFirstVisitHelp(Group parent, std::string_view key, std::string_view image, Action done = {},
                         const HelpRoom& room = {});

/// The help button's form: the pictures one after the other, a tap each, and no flag saved.
Group showHelpPictures(Group parent, std::vector<std::string> images, Action done = {}, const HelpRoom& room = {});

} // namespace torva::old
