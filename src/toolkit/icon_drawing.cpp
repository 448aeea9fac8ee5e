/*
 * Paints the part of an icon that varies with its kind: the picture first, then badges, marks and
 * the level line. Master tables supply what belongs to the number, and the record supplies what
 * belongs to the owned thing. Absent record fields mostly leave their mark out, so a bare number
 * still gets a picture. Pictures and badges are collected for the caller, while marks and level
 * texts are only drawn.
 */
#include "toolkit/icon_drawing.hpp"

#include "core/game_state.hpp"
#include "core/units.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

constexpr int breakMarks = 5;
constexpr double markStep = 6;
constexpr double breakMarkHue = 220;
constexpr int defaultLevelCap = 100;

// Keeps references to the caller's number and options, so a painter must not outlive the call that
// made it.
class IconPainter {
public:
    IconPainter(Group layer, const Record& no, const IconOptions& options)
        : layer_(layer), no_(no), options_(options), record_(options.record) {}

    // Callable only on a temporary, because it moves the collected images out and leaves the
    // painter spent.
    std::vector<Image> paint(IconKind kind) && {
        switch (kind) {
        case IconKind::Chara: paintChara(); break;
        case IconKind::Fairy: paintFairy(); break;
        case IconKind::Equip: paintEquip(); break;
        // A gem without an `image_no` in its master row uses its own number for the picture.
        case IconKind::Gem: addPicture(itemIconPath(_getMaster("gem_master", no_)["image_no"].orElse(no_))); break;
        default: addPicture(itemIconPath(no_));
        }
        return std::move(images_);
    }

private:
    void paintChara() {
        addPicture(charaPicture());
        addBadge("frame", isAvatar(record_) ? 2 : 3, anchor::bottomLeft, {-23, 23});
        addBreakMarks({-25, -12});
        // `class` wins over `class_type`; with neither there is no class image.
        if (const Record vehicle = record_["class"].orElse(record_["class_type"]); vehicle.present())
            addImage(classIconPath(vehicle)).sized(20, 20).at(-20, -20);
        // The rank marks are drawn first because doing so yields the cap that the level line
        // prints.
        addLevelLine(addRankMarks());
    }

    void paintFairy() {
        // A master row carried by the record itself is preferred to the table.
        const Record master = record_["master"].orElse(_getMaster("fairy_master", no_));
        addPicture(itemIconPath(no_));
        addBreakMarks({-20, -18});
        if (master["rank"].present()) addBadge("grade", master["rank"], anchor::bottomRight, {25, 20});
        if (!options_.levelHide) addLevelLine(defaultLevelCap);
        addBadge("frame", 1, anchor::bottomLeft, {-22, 19}, 0.3);
    }

    void paintEquip() {
        const Record master = _getMaster("equip_master", no_);
        addPicture(itemIconPath(master["image_no"].number() > 0 ? master["image_no"] : no_));
        // Tested after the picture is added, so equipment unknown to the table still shows a
        // picture by its own number.
        if (master.absent()) return;
        if (master["model_no"].number() > 0)
            addBadge("model_no", master["model_no"], anchor::topLeft, {options_.modelNoPos.value_or(-25), -20});
        addBadge("grade", master["grade"].orElse(1), anchor::bottomRight, {options_.gradePos.value_or(25), 20});
    }

    // An `avatar_no` above zero decides the picture even for an ordinary character. Without it, a
    // record that is itself an avatar uses its own number in the avatar path.
    [[nodiscard]] std::string charaPicture() const {
        const bool dressed = record_["avatar_no"].number() > 0;
        if (!dressed && !isAvatar(record_)) return charaIconPath(no_);
        return fmt::format("image/document/icon/icon_avatar_{}.png", (dressed ? record_["avatar_no"] : no_).text());
    }

    Image addImage(std::string_view path) { return images_.emplace_back(setImage(layer_, path)); }
    void addPicture(std::string_view path) { addImage(path).sized(iconSize, iconSize); }

    void addBadge(std::string_view family, const Record& variant, Point corner, Point position, double scale = 0.4) {
        addImage(fmt::format("image/document/icon/frame/{}_{}.png", family, variant.text()))
            .anchored(corner)
            .at(position)
            .scaledBy(scale);
    }

    Image addMark(bool filled) {
        return setImage(layer_, filled ? "image/ui/Strengthen_mark.png" : "image/ui/strengthen_mark_base.png")
            .scaledBy(0.25);
    }

    void addBreakMarks(Point first) {
        // Absent differs from zero: without the field there are no marks, while level 0 draws five
        // unfilled ones. Level 2 fills the first two and leaves three unfilled.
        if (record_["break_level"].absent()) return;
        const double level = record_["break_level"].number();
        for (int i = 0; i < breakMarks; ++i)
            addMark(i + 1 <= level)
                .at(first.x, first.y + i * markStep)
                .rotated(-90)
                .scaledBy(-1, 1)
                .withEffect(effect::hue(breakMarkHue));
    }

    /// Gives the level cap of the record's rank.
    int addRankMarks() {
        if (record_["rank"].absent()) return defaultLevelCap;
        const int rank = record_["rank"].integer();
        for (const Record& row : _getMaster("rank_up_master").values()) {
            const double place = row["rank"].number();
            // The position comes from the row's rank, not from the loop, so the order of rows does
            // not matter. Rank 1 sits at -12 and rank 3 at 0.
            addMark(place <= rank).at(-12 + (place - 1) * markStep, -25);
        }
        return maxLevelOfRank(rank).value_or(defaultLevelCap);
    }

    // Builds the line from right to left, each text ending where the previous one began. The calls
    // therefore run in reverse reading order: cap, level, then "Lv".
    void addLevelLine(int cap) {
        if (record_["level"].absent()) return;
        const Group line = newGroup(layer_);
        double right = 21;
        const auto prepend = [&](std::string_view text, double size) {
            right -= newText(line, text, {.size = size, .outline = outlineFull})
                         .anchored(anchor::right)
                         .at(right, -17)
                         .getWidth();
        };
        prepend(fmt::format("/{}", cap), 5);
        prepend(record_["level"].text(), 7);
        prepend("Lv", 5);
        // A dark tag under the line keeps it clear of what the picture holds in that corner.
        newRoundedRect(layer_, 25 - right, 9, 3).anchored(anchor::right).at(23, -17).filled(black.withAlpha(0.55));
        // The tag needs the final width and so is made after the texts, which it would cover
        // without this. For texts 30 wide, `right` ends at -9 and the tag spans -11 to 23, two
        // units beyond each end.
        line.toFront();
    }

    Group layer_;
    const Record& no_;
    const IconOptions& options_;
    const Record& record_;
    std::vector<Image> images_;
};

} // namespace

std::vector<Image> drawIconLayer(Group layer, const Record& no, IconKind kind, const IconOptions& options) {
    // A number that is not numeric draws nothing at all, not even a picture.
    if (!no.asNumber()) return {};
    return IconPainter(layer, no, options).paint(kind);
}

} // namespace torva
