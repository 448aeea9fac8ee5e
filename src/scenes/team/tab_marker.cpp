/*
 * Builds a hidden group whose arrow image swings in an endless tween of its own, so moving the
 * group leaves the swing undisturbed.
 */
#include "scenes/team/tab_marker.hpp"

#include "platform/clock.hpp"
#include "platform/tween.hpp"
#include "toolkit/image.hpp"

namespace torva::team {

TabMarker newTabMarker(Group parent) {
    const TabMarker marker(newGroup(parent).hidden().id());
    tween::by(setImage(marker, "image/ui/gacha_arrow.png").scaledBy(0.6),
              {.time = 3000, .x = 3, .easing = Easing::ContinuousLoop, .iterations = forever});
    return marker;
}

} // namespace torva::team
