/*
 * Shows one guide at a time, made of a speaker's picture and a box with the line found under a
 * key. The lines and the shown group share one per-run record, so the text lookup reads the same
 * lines and the next guide can remove the last.
 */
#include "old/common/frame/navigator.hpp"

#include "core/layers.hpp"
#include "core/scene_manager.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/cast.hpp"
#include "scenes/common/guide/navigator.hpp"
#include "toolkit/press.hpp"

#include <algorithm>

namespace torva::old {
namespace {

constexpr std::string_view linesFolder = "guide_old";
constexpr int defaultSpeaker = 101;
constexpr Size boxSize{304, 76};
constexpr double portraitCenterX = 160;
constexpr double speakerScale = 0.7;
/// Below the upper half, the box goes above the speaker's head; otherwise it lies in the lower half, clear of the
/// bottom menu.
constexpr double lowSpeakerY = 300;
constexpr double lowerBoxY = 350;
constexpr double upperBoxY = 110;

struct Navigator {
    Record lines = loadNaviLines(linesFolder);
    Group shown;
};

Record lineOf(std::string_view key) {
    return perRun<Navigator>().lines[key];
}

} // namespace

std::string naviText(std::string_view key) {
    return spokenText(lineOf(key));
}

Group makeLocalNavi(std::string_view key, Point speaker, const NaviOptions& options) {
    removeLocalNavi();
    Navigator& navigator = perRun<Navigator>();
    const Group navi = navigator.shown = newGroup(layers().now_front).named("navi");
    tween::protect(navi);

    // A key without a line serves as the text itself, spoken by the default speaker.
    const Record line = navigator.lines[key].orElse(Record::map({{"jp", key}}));
    const int speakerNo = line["speaker"].integer(defaultSpeaker);
    if (options.speaker && line["picture"].orElse(true).isSet()) {
        newSpeakerPicture(navi, speakerNo)
            .at(speaker)
            .scaledBy(speakerScale * (options.mirrored ? -1 : 1), speakerScale);
    }
    const std::string name = line["name"].present() ? spokenText(line["name"]) : speakerName(speakerNo);
    // Unless the caller gives a y, a speaker at 350 gets the box at 110, and one at 300 or less
    // gets it at 350.
    const double boxY = options.boxY.value_or(speaker.y > lowSpeakerY ? upperBoxY : lowerBoxY);
    const Size size{std::min(options.boxSize.value_or(boxSize).width, boxSize.width),
                    std::min(options.boxSize.value_or(boxSize).height, boxSize.height)};
    // Keeps the left edge of the full box when a smaller one is asked for: a width of 204 moves
    // the centre from 160 to 110, and the edge stays at 8.
    const double boxX = portraitCenterX - (boxSize.width - size.width) / 2;
    if (const std::string text = spokenText(line); !text.empty()) newNaviBox(navi, {boxX, boxY}, size, name, text);
    return navi;
}

void removeLocalNavi() {
    perRun<Navigator>().shown.remove();
}

Node guideCatcher(Action onTap) {
    const Node catcher = frontRect(std::move(onTap));
    // Tied to the scene's root, so that a catcher still up when the scene goes is removed with it.
    if (const Group scene = gm().visitRoot(); scene.alive()) scene.onRemove([catcher] { catcher.remove(); });
    return catcher;
}

} // namespace torva::old
