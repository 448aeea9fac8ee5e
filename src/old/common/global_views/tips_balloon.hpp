#pragma once

#include "base/record.hpp"
#include "toolkit/movieclip.hpp"

#include <string>
#include <vector>

/// The earlier tips corner: a balloon above the foot's right end that turns through short tips, beside the navigator
/// `wexla`, who answers a tap with a short motion and a voice.
namespace torva::old {

/// Frames "image/navi/<set>/00.png" to the last, mirrored at half scale, looping two display frames a frame.
Anim makeNaviChara(Group parent, std::string_view set = "wexla", int lastFrame = 39);

/// How long the balloon takes to enter, in ms.
[[nodiscard]] double& transTime();

class TipsBalloon : public Chainable<TipsBalloon, Group> {
public:
    using Chainable::Chainable;
    /// Replaces the balloon's text; with `animate`, it rises into place.
    void setTipsMessage(std::string_view text, bool animate = false) const;
};

/// The one balloon: a new one empties the last and stops its turning. Messages are a list or one value; voices,
/// when a list of at least one, replace the navigator's four.
TipsBalloon makeTips(Group parent, const Record& messages, const std::vector<std::string>& voices = {});

} // namespace torva::old
