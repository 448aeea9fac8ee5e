#pragma once

#include "platform/node.hpp"

#include <string>
#include <vector>

/// The first-visit help of the earlier scenes: a picture over a dim veil, once for each screen after the tutorial.
namespace torva::old {

/// When the tutorial is over and `PAGE_TUTORIAL_FLAG` lacks the key: a veil that swallows touches, the picture at the
/// screen's centre and a catcher; the first tap sets the key, saves the flags and removes the layer, then `done` runs.
/// Otherwise nothing is shown, `done` runs at once, and the handle is dead.
Group showFirstVisitHelp(Group parent, std::string_view key, std::string_view image, Action done = {});

/// The help button's form: the pictures one after the other, a tap each, and no flag saved.
Group showHelpPictures(Group parent, std::vector<std::string> images, Action done = {});

} // namespace torva::old
