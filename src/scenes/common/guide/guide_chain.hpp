#pragma once

#include "scenes/common/guide/navigator.hpp"
#include "scenes/common/guide/pointer.hpp"

/// Lines of the navigator that follow one another, each at a tap anywhere.
namespace torva {

struct GuideStep {
    std::string key;
    NaviPlacement placement = naviOnLeft;
    std::optional<GuideFinger> finger;
    bool blurred = false; ///< Stands over the blurred screen.
    Action onShow;
};

/// The keys "<prefix>1" to "<prefix><count>", all in one place.
[[nodiscard]] std::vector<GuideStep> numberedGuideSteps(std::string_view prefix, int count,
                                                        const NaviPlacement& placement = naviOnLeft);
/// A step that shows a banner in the middle of the blurred screen.
[[nodiscard]] GuideStep guideBanner(std::string key);

enum class GuideEnding {
    Remove,
    /// The last line stays and swallows taps until the caller removes the group: for an end that awaits a reply.
    Stay,
};

/// Plays the steps on `now_front`; nothing else can be pressed meanwhile. `onEnd` runs at the tap on the last one.
///
///     playGuide(*this, numberedGuideSteps("quest1-1_", 2), [this] { pointAtCraft(); });
Group playGuide(Owner owner, std::vector<GuideStep> steps, Action onEnd = {}, GuideEnding ending = GuideEnding::Remove);

/// Plays a screen's first-visit help when it is due, and saves that it was seen at its end. Gives whether it plays.
bool playFirstVisitGuide(Owner owner, std::string_view screen, std::vector<GuideStep> steps, Action onEnd = {});

} // namespace torva
