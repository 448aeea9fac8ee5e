/*
 * Shows one guide line at a time: a speaker's picture and a box with the name and the text. The
 * lines come from the files of one resource folder, merged into a single table that is kept for
 * the run together with the group on show. Each new line first removes the one before it through
 * that shared group.
 */
#include "old/common/navigator.hpp"

#include "core/layers.hpp"
#include "platform/files.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/cast.hpp"
#include "toolkit/label.hpp"
#include "toolkit/motion.hpp"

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

// Merges all files of the folder into one map. Where two files hold the same key, the one listed
// later wins.
Record loadLines() {
    Record lines = Record::map();
    for (const std::string& file : files::list(linesFolder, Folder::Resources))
        for (const auto& [key, line] :
             Record::parse(files::read(std::string(linesFolder) + "/" + file, Folder::Resources).value_or(""))
                 .entries())
            lines.set(key, line);
    return lines;
}

struct Navigator {
    Record lines = loadLines();
    // The group on show. It is still empty at the first `makeLocalNavi`, which calls
    // `removeLocalNavi` all the same.
    Group shown;
};

Record lineOf(std::string_view key) {
    return perRun<Navigator>().lines[key];
}

void addBox(Group navi, double y, std::string_view name, std::string_view text) {
    const Group box = newGroup(navi).at(portraitCenterX, y);
    // Edges measured from the box's centre: left is -152 and top -38, which puts the name plate at
    // -144, -40.
    const Bounds edge = Bounds::around({}, boxSize);
    setImage(box, "image/ui/adv_base.png").sized(boxSize.width, boxSize.height);
    newSpeakerPlate(box, name).at(edge.left + 8, edge.top - 2);
    // The margins leave the text 268 across and 58 down, and it is fitted to that height.
    newParagraph(box, text, 12, {edge.left + 14, edge.top + 12}, boxSize.width - 36).fitHeight(boxSize.height - 18);
    const Image next = setImage(box, "image/ui/adv_next.png").at(edge.right - 14, edge.bottom - 13);
    repeatMotionB(next, 500, {.y = next.y() + 3});
}

} // namespace

// Unlike `makeLocalNavi`, this does not put the key in place of a line that is not in the table.
std::string naviText(std::string_view key) {
    return spokenText(lineOf(key));
}

Group makeLocalNavi(std::string_view key, Point speaker, const NaviOptions& options) {
    // Comes first, because the assignment below overwrites the only handle to the former group.
    removeLocalNavi();
    Navigator& navigator = perRun<Navigator>();
    const Group navi = navigator.shown = newGroup(layers().now_front).named("navi");
    tween::protect(navi);

    // A key without a line becomes the text itself, so a caller can pass a whole sentence in place
    // of a key.
    const Record line = navigator.lines[key].orElse(Record::map({{"jp", key}}));
    const int speakerNo = line["speaker"].integer(defaultSpeaker);
    // A line that says nothing about a picture gets one.
    if (line["picture"].orElse(true).isSet())
        newSpeakerPicture(navi, speakerNo)
            .at(speaker)
            .scaledBy(speakerScale * (options.mirrored ? -1 : 1), speakerScale);
    const std::string name = line["name"].present() ? spokenText(line["name"]) : speakerName(speakerNo);
    // A speaker at y 301 gets the box at 110, one at 300 gets it at 350; a given `boxY` overrides
    // both.
    const double boxY = options.boxY.value_or(speaker.y > lowSpeakerY ? upperBoxY : lowerBoxY);
    // A line without text shows the speaker alone.
    if (const std::string text = spokenText(line); !text.empty()) addBox(navi, boxY, name, text);
    return navi;
}

void removeLocalNavi() {
    perRun<Navigator>().shown.remove();
}

} // namespace torva::old
