/*
 * Builds the small square icon that stands for a unit, item, book or piece of equipment. The
 * number is first sorted into a subject, the subject picks the master table, and that row gives
 * the picture, frame and marks. Picture, frame and count group are then attached to the icon's own
 * node, so a copied handle can still change the count or grey the art. An icon with its own
 * picture path skips the number lookup and works from an empty row.
 */
#include "old/common/icon.hpp"

#include "core/game_state.hpp"
#include "core/vocabulary.hpp"
#include "old/common/data/item_picture.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/text.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace torva::old {
namespace {

constexpr int lastUnitNo = 9999;
constexpr int firstBookNo = 30001;
constexpr int lastBookNo = 32999;
constexpr int rarities = 5;
constexpr double half = iconSize / 2;

/// The width that a count may take on the icon, from its right-hand corner to a little inside the left side.
constexpr double countRoom = iconSize - 8;
const DigitStyle countDigits{.align = Align::Left, .prefix = "lv_", .step = 8.5, .scale = 0.5};

// Kept on the icon's node; a handle without it gets empty images, and its count calls do nothing.
struct IconParts {
    Image img;
    Image imgBG;
    Group count;
};

Record masterOf(IconSubject subject, const Record& no) {
    switch (subject) {
    case IconSubject::Unit: return _getMaster("roles", no);
    case IconSubject::Equipment: return _getMaster("equips", no);
    case IconSubject::Item:
    case IconSubject::Book: return _getMaster("items", no);
    }
    return {};
}

// A unit's file is named by its number alone, while the others prefer the row's `icon` field and
// fall back to the number.
std::string pictureOf(IconSubject subject, const Record& no, const Record& master) {
    if (subject == IconSubject::Unit) return fmt::format("image/document/icon/role_{}.png", no.text());
    return itemPicture(master["icon"].orElse(no));
}

// Takes the first of `quality`, `rare` and `grade` that is there, else 1, and holds it within 1 to
// 5 because the result names a frame file. A grade of 7 gives frame 5; the empty row of a
// picture-path icon gives frame 1.
int rarityOf(const Record& master) {
    const int rarity = master["quality"].orElse(master["rare"]).orElse(master["grade"]).integer(1);
    return std::clamp(rarity, 1, rarities);
}

void addMarks(Group root, IconSubject subject, const Record& master, const IconOptions& options) {
    const std::string level = options.level > 0 ? fmt::format("Lv{}", Record(options.level).text()) : "";
    const std::string mix = options.mixlevel > 0 ? "+" + Record(options.mixlevel).text() : "";
    constexpr double step = 7;
    // A long level and composition level would run into each other on one line; the latter then drops a line.
    const bool crowded = !level.empty() && !mix.empty() && (level.size() + mix.size() + 1) * step > 2 * half - 6;
    if (!level.empty())
        drawNumOld(
            root, level,
            {.position = {-half + 3, -half + 6}, .align = Align::Right, .prefix = "lv_", .step = step, .scale = 0.45});
    if (!mix.empty())
        drawNumOld(root, mix,
                   {.position = {half - 3, -half + (crowded ? 16 : 6)},
                    .align = Align::Left,
                    .prefix = "lv_",
                    .step = step,
                    .scale = 0.45});
    if (options.showType && subject == IconSubject::Unit)
        if (const auto type = getCharaType(master["type"].integer()))
            newText(root, type->shortName, {.size = 9, .outline = outlineFull}).at(half - 7, half - 8);
    if (options.showName)
        newText(root, master["name"].text(), {.size = 9, .outline = outlineFull})
            .at(0, half + 7)
            .fitWidth(iconSize + 10);
}

} // namespace

std::string rarityPicture(const Record& role) {
    return fmt::format("image/ui/card/rare_{}.png", role["quality"].integer(1));
}

// One above `quality`, as this scale starts a step lower: quality 1 or a missing one gives 2,
// quality 5 gives 6, and anything higher stays at 6.
int rarityFrame(const Record& role) {
    return std::clamp(role["quality"].integer(1) + 1, 1, 6);
}

// The order decides. The book range is settled without a table lookup, a low number counts as a
// unit only when `roles` has its row, and a number that both `equips` and `items` hold is an item.
// So 120 without a `roles` row is still tried as equipment.
IconSubject iconSubjectOf(int no) {
    if (no >= firstBookNo && no <= lastBookNo) return IconSubject::Book;
    if (no <= lastUnitNo && _getMaster("roles", no).isMap()) return IconSubject::Unit;
    if (_getMaster("equips", no).isMap() && _getMaster("items", no).absent()) return IconSubject::Equipment;
    return IconSubject::Item;
}

Image Icon::img() const {
    const auto* parts = attached<IconParts>();
    return parts ? parts->img : Image();
}

Image Icon::imgBG() const {
    const auto* parts = attached<IconParts>();
    return parts ? parts->imgBG : Image();
}

void Icon::setNumText(double count) const {
    auto* parts = attached<IconParts>();
    if (!parts) return;
    // Cleared before the test for 0, so that a count falling to 0 also takes the old digits away.
    parts->count.removeChildren();
    if (count <= 0) return;
    const Record shown(count);
    // A count of five digits or more would run past the frame's left side, so it is drawn smaller to fit.
    const double width = static_cast<double>(shown.text().size()) * countDigits.step;
    // A copy, so the shared style keeps its size. For 12345 the width is 5 × 8.5 = 42.5 against 37
    // of room, so step and scale both shrink by about 0.87.
    DigitStyle style = countDigits;
    if (width > countRoom) {
        style.step *= countRoom / width;
        style.scale *= countRoom / width;
    }
    drawNumOld(parts->count, shown, style);
}

void Icon::changeEffect() const {
    img().changeEffect();
    imgBG().changeEffect();
}

void Icon::resetEffect() const {
    img().resetEffect();
    imgBG().resetEffect();
}

Icon newIcon(Group parent, const Record& no, Point at, double count, const IconOptions& options) {
    const Icon icon{newGroup(parent).at(at).named("icon").id()};
    const bool pseudo = !options.imgPath.empty();
    const IconSubject subject = pseudo ? IconSubject::Item : iconSubjectOf(no.integer());
    const Record master = pseudo ? Record::map() : masterOf(subject, no);

    if (options.showBg) setImage(icon, "image/ui/old/icon_bg.png").sized(iconSize, iconSize);
    const Image img =
        setImage(icon, pseudo ? options.imgPath : pictureOf(subject, no, master)).sized(iconSize - 4, iconSize - 4);
    const std::string frame = !options.imgBgPath.empty()
                                  ? options.imgBgPath
                                  : fmt::format("image/ui/old/icon_frame_{}.png", rarityOf(master));
    const Image imgBG = setImage(icon, frame).sized(iconSize, iconSize);
    addMarks(icon, subject, master, options);

    const Group digits = newGroup(icon).at(half - 2, half - 6);
    // Must come before the count is set, since setNumText finds the digit group through these
    // parts.
    icon.attach<IconParts>(IconParts{img, imgBG, digits});
    // `numOther` wins even when it is 0, which then shows no digits whatever `count` says.
    icon.setNumText(options.numOther.value_or(count));
    return icon;
}

} // namespace torva::old
