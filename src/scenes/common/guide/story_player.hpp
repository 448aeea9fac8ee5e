#pragma once

#include "platform/node.hpp"
#include "scenes/common/guide/story_script.hpp"

namespace torva {

/// Covers the screen and plays the rows: a tap completes the line that is being typed, or else goes on to the next.
/// `onStart` runs once the first line's scene has faded in, and `onEnd` once the story has faded out and is gone.
Group playStory(Group layer, std::vector<StoryRow> rows, Action onStart, Action onEnd);

} // namespace torva
