/*
 * Shows one guide line at a time, as a speaker with a speech box or as a banner. The lines of the
 * guide folder are merged into one record, kept in the shared Navigator beside the group now on
 * screen. makeLocalNavi clears that group before it builds the next, which is how a new line
 * replaces the old one.
 */
#include "scenes/common/guide/navigator.hpp"

#include "core/layers.hpp"
#include "platform/files.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/cast.hpp"
#include "toolkit/label.hpp"
#include "toolkit/motion.hpp"

namespace torva {
namespace {

constexpr int defaultSpeaker = 101;
constexpr Size boxSize{390, 72};
/// Any lower, and the box would hide the face.
constexpr double lowestSpeakerY = 105;

struct Navigator {
    Record lines = loadNaviLines("guide");
    Group shown;
};

// Moves the box away from a speaker more than 150 units off centre: at x = -180 the box goes to
// 75, while at x = 80 it stays at 0.
Point defaultBoxPlace(Point speaker) {
    constexpr double sideways = 75;
    const bool speakerAtEdge = std::abs(speaker.x) > 2 * sideways;
    return {speakerAtEdge ? std::copysign(sideways, -speaker.x) : 0, 118};
}

} // namespace

// The files share one set of keys: a key that stands in two files keeps the line of the file
// listed later.
Record loadNaviLines(std::string_view folder) {
    Record lines = Record::map();
    for (const std::string& file : files::list(folder, Folder::Resources))
        for (const auto& [key, line] :
             Record::parse(files::read(std::string(folder) + "/" + file, Folder::Resources).value_or("")).entries())
            lines.set(key, line);
    return lines;
}

Group newNaviBox(Group parent, Point place, Size size, std::string_view name, std::string_view text) {
    const Group box = newGroup(parent).at(place);
    const Bounds edge = Bounds::around({}, size);
    setImage(box, "image/ui/adv_base.png").sized(size.width, size.height);
    newSpeakerPlate(box, name).at(edge.left + 8, edge.top - 2);
    // The text stops short of the tap mark: in a box 390 wide it runs from -179 to 167, and the
    // mark is placed at 179.
    newParagraph(box, text, 12, {edge.left + 16, edge.top + 12}, size.width - 44).fitHeight(size.height - 16);
    const Image next = setImage(box, "image/ui/adv_next.png").at(edge.right - 16, edge.bottom - 15);
    repeatMotionB(next, 500, {.y = next.y() + 3});
    return box;
}

Group makeLocalNavi(std::string_view key, const NaviPlacement& placement) {
    removeLocalNavi();
    Navigator& navigator = perRun<Navigator>();
    const Group navi = navigator.shown = newGroup(layers().now_front).at(screen::center).named("navi");
    tween::protect(navi);

    // Wrapped as a "jp" text, an unknown key takes the same path as a real line and shows in
    // whatever language is set, spoken by the default speaker.
    const Record line = navigator.lines[key].orElse(Record::map({{"jp", key}}));
    if (line["banner"].present()) {
        setImage(navi, inPlayerLanguage(line["banner"])).at(placement.speaker);
        return navi;
    }
    const int speaker = line["speaker"].integer(defaultSpeaker);
    // The picture shows unless the line turns it off. Since y grows downwards, min() lifts a
    // speaker placed at 180 to 105 and leaves one at 20 alone.
    if (line["picture"].orElse(true).isSet())
        newSpeakerPicture(navi, speaker)
            .at(placement.speaker.x, std::min(placement.speaker.y, lowestSpeakerY))
            .scaledBy(placement.mirrored ? -1 : 1, 1);
    const std::string name = line["name"].present() ? spokenText(line["name"]) : speakerName(speaker);
    // A line without text shows its speaker with no box.
    if (const std::string text = spokenText(line); !text.empty())
        newNaviBox(navi, placement.box.value_or(defaultBoxPlace(placement.speaker)), boxSize, name, text);
    return navi;
}

void removeLocalNavi() {
    perRun<Navigator>().shown.remove();
}

} // namespace torva
