/*
 * Builds small groups of layered pictures for an item, a hero or an avatar, and changes their look
 * afterwards. A builder settles its options first, then adds the main picture, the frame and the
 * marks, with coordinates measured from the group's centre and y growing downwards. The returned
 * thumbnails hold handles to display objects, so their const methods still change what is on
 * screen. Later changes find their targets by child name: the item's "effects" and "selection"
 * layers, and the hero's "picture", "costume" and "frame". Those names must stay the same in the
 * builder and in the methods.
 */
#include "old/common/thumbnails.hpp"

#include "core/earlier_masters.hpp"
#include "old/common/data/item_texts.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/draw_text.hpp"
#include "platform/effect.hpp"
#include "platform/input.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/motion.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

// Master types above this lose the attribute and attack marks in fillDefaults, and types from 1 to
// 999 can show a slot icon. Type 1000 itself falls in neither range.
constexpr int firstItemType = 1000;
// Currencies get item numbers of their own, so they pass through the same master lookup and
// picture path as ordinary items.
constexpr int moneyNumber = 900000;
constexpr int gemNumber = 900001;
constexpr double itemWidth = 43.5;
// The border is wider than the 43.5 picture, so it stands out by 3.25 on each side.
constexpr double borderWidth = 50;
constexpr double markWidth = 15;
constexpr double markInset = 7.5;
constexpr double heroWidth = 50;
// A plain factor on the frame file's own size, unlike the widths above, so a frame file of another
// size would come out larger or smaller.
constexpr double heroFrameScale = 0.21;
constexpr double heroStarWidth = 11;
constexpr int defaultAvatar = 10031;
constexpr double veilAlpha = 128.0 / 255;
constexpr Color selectColor = rgb(0, 255, 0);
constexpr Color wearerColor = rgb(148, 191, 251);
constexpr Color hintColor = rgb(255, 0, 0);
constexpr std::string_view effectLayer = "effects";
constexpr std::string_view selectionLayer = "selection";
constexpr std::string_view veilName = "veil";

/// The picture, or the fallback when the file is missing, scaled evenly to the width.
Image picture(Group parent, const std::string& path, const std::string& fallback, double width) {
    // With an empty fallback the path is used even when its file is missing.
    Image image = setImage(parent, setImageCheck(path) || fallback.empty() ? path : fallback);
    // A picture that failed to load has no width, and the check keeps that zero out of the
    // division.
    if (image.width() > 0) image.withScale(width / image.width());
    return image;
}

/// A picture that stays out when its file is missing: the handle is dead, and every call on it does nothing.
Image optionalPicture(Group parent, const std::string& path) {
    if (!setImageCheck(path)) return {};
    return setImage(parent, path);
}

// With hideMissing a missing file leaves a dead handle of width 0, so the scaling is skipped and
// the placing has no effect.
void mark(Group parent, const std::string& path, Point centre, bool hideMissing) {
    Image image = hideMissing ? optionalPicture(parent, path) : setImage(parent, path);
    if (image.width() > 0) image.withScale(markWidth / image.width());
    image.at(centre);
}

int itemNumber(const Record& number) {
    if (number.is("money")) return moneyNumber;
    if (number.is("gem")) return gemNumber;
    return number.integer();
}

// Fills the options the caller left empty; frame and grade both start from the master's grade. The
// last step is different: for a master type above 1000 it overrides even what the caller gave, so
// type 3 passed for an item of master type 1001 ends as 0.
void fillDefaults(ItemThumbOptions& options, const Record& master) {
    if (!options.frame) options.frame = master["grade"].integer();
    if (!options.grade) options.grade = master["grade"].integer();
    if (!options.type) options.type = master["attribute"].integer();
    if (!options.attackType && master["attackType"].present()) options.attackType = master["attackType"].text();
    if (master["type"].integer() > firstItemType) {
        options.type = 0;
        options.attackType = "none";
    }
}

// Sets the count flush with the picture's right edge by working out its width from the number of
// characters. For "12" and half 21.75 the width is 11, the digits centre on 16.25 and the "x" ends
// at 9.75, one unit left of them.
void drawCount(Group group, double half, double qty) {
    constexpr double step = 5.5;
    const std::string digits = Record(qty).text();
    const double width = step * static_cast<double>(digits.size());
    const double centreX = half - width / 2;
    const double y = -half + 6;
    drawNumOld(group, qty,
               {.position = {centreX, y}, .align = Align::Center, .prefix = "lv_", .step = step, .scale = 0.35});
    newText(group, "x", {.size = 8, .color = white, .outline = black})
        .anchored(anchor::right)
        .at(centreX - width / 2 - 1, y);
}

// The letters "Lv" take up steps like the digits do. "Lv20" is 4 characters, so it is 20 wide and
// centres on 11.75 when half is 21.75.
void drawLevel(Group group, double half, int level) {
    constexpr double step = 5;
    const std::string text = fmt::format("Lv{}", level);
    const double width = step * static_cast<double>(text.size());
    drawNumOld(group, text,
               {.position = {half - width / 2, half - 12.5},
                .align = Align::Center,
                .prefix = "lv_",
                .step = step,
                .scale = 0.3});
}

void drawStars(ItemThumb& thumb, double pictureWidth, int grade, int evo) {
    const double half = pictureWidth / 2;
    const double width = (pictureWidth + 2) / (grade > 5 ? grade : 5);
    const double height = pictureWidth / 5;
    for (int n = 1; n <= grade; ++n) {
        Image star =
            setImage(thumb.group, n <= evo ? "image/ui/general/thum_redstar.png" : "image/ui/general/thum_star.png");
        star.sized(width, height).at(-half + n * width - width / 2 - 1, half - height / 2 + 1);
        thumb.stars.push_back(star);
    }
}

void drawWearer(Group group, const Image& picture, int hero) {
    const double half = itemWidth / 2;
    // Passing none() instead of leaving the options out keeps the wearer free of level and stars
    // and avoids reading the hero's row.
    const HeroThumb wearer = makeHeroThum(group, hero, HeroThumbOptions::none());
    // The scale must be set before the size is read, because getWidth and getHeight multiply by
    // it. A picture scale of 0.5 gives 0.425 here, so the wearer is 21.25 wide and its centre lies
    // at x -8.125, 3 units in from the left edge.
    wearer.group.withScale(0.85 * picture.xScale());
    const double width = wearer.getWidth();
    const double height = wearer.getHeight();
    wearer.group.at(-half + 3 + width / 2, half - 8 - height / 2);
    newText(group, "そうび", {.size = 6, .color = wearerColor, .outline = outlineFull})
        .at(-half + 3 + width / 2, half - 8 - 2);
}

Group layer(Group group, std::string_view name) {
    return asGroup(group.find(name));
}

} // namespace

// Stores the handles and the unscaled picture width. The two named layers are not made here but in
// makeItemThum, and the selection and grey methods depend on them.
ItemThumb::ItemThumb(Group group, Image thum, Image frame, double pictureWidth)
    : group(group), thum(thum), frame(frame), pictureWidth_(pictureWidth) {}

void ItemThumb::setSelectLine(std::optional<std::string> label) const {
    const Group selection = layer(group, selectionLayer);
    // Clearing first means that repeated calls replace the outline instead of piling up.
    selection.removeChildren();
    const double side = borderWidth - 1.5;
    newRoundedRect(selection, side, side, 1).filled(white.withAlpha(0)).stroked(2, selectColor);
    if (!label) return;
    newCircle(selection, 15).filled(rgb(90, 230, 90, 190)).stroked(2, rgb(60, 60, 60)).withAlpha(0);
    newText(selection, *label, {.size = 15, .color = rgb(255, 60, 60), .outline = outlineWhite});
}

void ItemThumb::resetSelectLine() const {
    layer(group, selectionLayer).removeChildren();
}

// The old veil is removed before a new one is added, so calling this twice does not darken the
// item twice. The veil covers the picture's 43.5 width, not the wider border.
void ItemThumb::changeEffect() const {
    thum.changeEffect(Filter::Grey);
    frame.changeEffect(Filter::Grey);
    const Group effects = layer(group, effectLayer);
    effects.removeChildren();
    newRect(effects, pictureWidth_, pictureWidth_).filled(black).withAlpha(veilAlpha).named(veilName);
}

// Empties the effect layer alone, so a selection outline survives the reset.
void ItemThumb::resetEffect() const {
    thum.resetEffect();
    frame.resetEffect();
    layer(group, effectLayer).removeChildren();
}

bool ItemThumb::flash(double ms) const {
    if (!group.alive()) return false;
    thum.flash(ms);
    frame.flash(ms);
    return true;
}

// Measures the picture without the border, with the group's own scale but not its parents'. At
// scale 2 the result is 87.
double ItemThumb::getWidth() const {
    return pictureWidth_ * group.xScale();
}

double ItemThumb::getHeight() const {
    return pictureWidth_ * group.yScale();
}

ItemThumb makeItemThum(Group parent, const Record& number, ItemThumbOptions options, bool withCount) {
    const int no = itemNumber(number);
    const Record master = getITEMMASTER(no);
    fillDefaults(options, master);
    if (withCount) {
        const Record row = getDBdataSQLite({.table = "items", .conditions = {{"no", no}}, .limit = 1});
        // A stack that is found replaces the caller's qty; without a row, the passed value stands.
        if (row.isMap()) options.qty = row["qty"].number();
    }

    Group group = newGroup(parent);
    const std::string path = no > 0 ? fmt::format("image/document/item/{}.png", no) : "image/document/item/none.png";
    const Image thum = picture(group, path, "image/ui/general/nothum.png", itemWidth);
    // fillDefaults has given frame a value by now, so reading it is valid. A grade of 0 falls back
    // to frame 1.
    const int frameNo = options.frame.value_or(1) > 0 ? *options.frame : 1;
    const Image frame = picture(group, fmt::format("image/ui/frame/item/rank_{}.png", frameNo), "", borderWidth);
    ItemThumb thumb(group, thum, frame, itemWidth);
    const double half = itemWidth / 2;

    // A count wins over a level, so the two are not shown together. What matters is that qty is
    // set, not its size: a count of 0 is still drawn.
    if (options.qty)
        drawCount(group, half, *options.qty);
    else if (options.lv > 0)
        drawLevel(group, half, options.lv);
    if (options.type.value_or(0) > 0)
        mark(group, fmt::format("image/ui/general/attribute/{}.png", *options.type),
             {half - markInset, -half + markInset}, false);
    // "none" leaves the whole top left corner empty, slot icon included. For a weapon just "m"
    // brings a mark; other equipment shows the icon of its slot, or nothing when that file is
    // missing.
    if (options.attackType && *options.attackType != "none") {
        const int type = master["type"].integer();
        const Point corner{-half + markInset, -half + markInset};
        if (checkEquipTypeName(type, EquipTypeWord::SlotKind) == "weapon") {
            if (*options.attackType == "m") mark(group, "image/ui/general/magic.png", corner, false);
        } else if (type > 0 && type < firstItemType) {
            mark(group, fmt::format("image/ui/hero/ico/s_{}.png", type), corner, true);
        }
    }
    // Both layers come after the corner marks and before the stars, the wearer and the name, so
    // with children stacked in order of insertion the veil lies over the marks and under the rest.
    newGroup(group).named(effectLayer);
    newGroup(group).named(selectionLayer);
    drawStars(thumb, itemWidth, options.grade.value_or(0), options.evo);
    if (options.hero != 0) drawWearer(group, thum, options.hero);
    if (options.name) {
        const std::string caption =
            options.mix > 1 ? fmt::format("{}+{}", *options.name, options.mix - 1) : *options.name;
        thumb.name = newText(group, caption, {.size = 8, .color = white}).at(0, half + 8).fitWidth(itemWidth + 5);
    }
    return thumb;
}

void HeroThumb::changeEffect(std::string_view mode) const {
    const Effect effect = mode == "enemy" ? effect::monotone({0.7, 0.3, 0.7, 0.4}) : effect::exposure(-1.7);
    // Works by name because the struct keeps no handle to the costume. Marks, level and name do
    // not match and keep their colours.
    for (const Node& part : group.children())
        if (part.name() == "picture" || part.name() == "costume" || part.name() == "frame") part.setEffect(effect);
}

void HeroThumb::flash() const {
    flashing(thum);
}

double HeroThumb::getWidth() const {
    return heroWidth * group.xScale();
}

double HeroThumb::getHeight() const {
    return heroWidth * group.yScale();
}

namespace {

/// The options a hero thumb is drawn with: those given, else the hero's own row of the local table; the master fills in
/// the attribute and the attack type where they are missing.
HeroThumbOptions heroThumbOptions(int heroNo, const Record& master, std::optional<HeroThumbOptions> options) {
    // The local table is read when no options came at all; partly filled options are not completed
    // from it.
    if (!options) {
        const Record row = getDBdataSQLite({.table = "heroes", .conditions = {{"no", heroNo}}, .limit = 1});
        // Without a row, type 0 and an empty attack type count as given, so the master does not
        // fill them below and the hero shows in frame 1 without marks. A row leaves both unset,
        // and the master supplies them.
        options = row.isMap() ? HeroThumbOptions{.lv = row["lv"].number(),
                                                 .rank = row["rank"].integer(),
                                                 .color = row["color"].asInteger()}
                              : HeroThumbOptions{.lv = "", .rank = 0, .color = 1, .type = 0, .attackType = ""};
    }
    if (!options->type && master["atb"].present()) options->type = master["atb"].integer();
    if (!options->attackType && master["attackType"].present()) options->attackType = master["attackType"].text();
    return *options;
}

/// The rank's stars, the attribute and magic marks, the level and the name.
void addHeroMarks(Group group, const HeroThumbOptions& options) {
    // Centres the row whatever the rank, with stars 8.25 apart so that they overlap by a quarter.
    // Rank 3 puts them at x -8.25, 0 and 8.25.
    for (int n = 1; n <= options.rank; ++n) {
        Image star = optionalPicture(group, "image/ui/general/thum_star.png");
        if (star.width() > 0) star.withScale(heroStarWidth / star.width());
        star.at(0.75 * heroStarWidth * (n - 1) - 0.75 * heroStarWidth / 2 * (options.rank - 1), 20);
    }
    const double half = heroWidth / 2;
    if (options.type.value_or(0) > 0)
        mark(group, fmt::format("image/ui/general/attribute/{}.png", *options.type),
             {half - markInset, -half + markInset}, false);
    if (options.attackType == "m")
        mark(group, "image/ui/general/magic.png", {-half + markInset, -half + markInset}, false);
    if (options.lv.present() && !options.lv.text().empty()) {
        const std::string level = options.lv.text();
        constexpr double step = 7;
        drawNumOld(group, level,
                   {.position = {-half + step / 2, -half + 7},
                    .align = Align::Right,
                    .prefix = "lv",
                    .step = step,
                    .scale = 0.5});
    }
    if (options.name)
        newText(group, *options.name, {.size = 10, .color = white, .outline = outlineFull})
            .at(0, half + 4)
            .fitWidth(heroWidth);
}

/// While the picture is held, a hint that a long press explains the hero.
void addLongPressHint(Group group, Image touched) {
    touched.onTouch([group, touched](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            // With the focus taken, the release reaches this picture even when the finger has slid
            // off it, so the hint is not left standing.
            touched.takeFocus();
            drawText(group, "説明表示する", {.size = 12, .color = hintColor}).at(0, -50).named("popup");
        } else if (event.released()) {
            releaseFocus();
            if (const Node hint = group.find("popup"); hint.alive()) hint.remove();
        }
        return true;
    });
}

} // namespace

HeroThumb makeHeroThum(Group parent, const Record& key, std::optional<HeroThumbOptions> given, bool withLongPress) {
    const std::string text = key.text();
    const std::size_t dash = text.find('-');
    // Without a dash, find returns npos and substr takes the whole text. "12-10031" gives hero 12
    // and avatar 10031; "12" gives hero 12 and no costume.
    const int heroNo = Record(text.substr(0, dash)).integer();
    const int avatarNo = dash == std::string::npos ? 0 : Record(text.substr(dash + 1)).integer();
    const HeroThumbOptions options = heroThumbOptions(heroNo, getHEROMASTER(heroNo), std::move(given));

    HeroThumb thumb;
    thumb.group = newGroup(parent);
    const Group group = thumb.group;
    thumb.thum =
        picture(group, fmt::format("image/document/chara_thum/{}.png", heroNo), "", heroWidth).named("picture");
    // The costume is added between the picture and the frame, so it covers the hero and stays
    // inside the border.
    if (avatarNo > 0) {
        Image costume = optionalPicture(group, fmt::format("image/document/equipment/avatar/{}.png", avatarNo));
        if (costume.width() > 0) costume.withScale(heroWidth / costume.width());
        costume.named("costume");
    }
    // Options passed without a colour give no frame, and thumb.frame then stays an empty handle.
    if (options.color)
        thumb.frame = optionalPicture(group, fmt::format("image/ui/frame/hero/rank_{}.png", *options.color))
                          .withScale(heroFrameScale)
                          .named("frame");
    addHeroMarks(group, options);
    if (withLongPress) addLongPressHint(group, thumb.thum);
    return thumb;
}

Group makeAvatar(Group parent, const Record& avatar, double size, bool mirrored, const AvatarOptions& options) {
    const int number = avatar.integer() > 0 ? avatar.integer() : defaultAvatar;
    Group group = newGroup(parent);
    const bool vipIcon = options.vip.is(1);
    const Image base =
        picture(group, vipIcon ? "image/ui/mystatus/icon_vip.png" : "image/ui/mystatus/icon.png", "", size);
    Image face = picture(group, fmt::format("image/document/avatar/avatar_{}.png", number), "", size);
    // A negative x scale flips the face alone; the background and the level plate keep their
    // direction, so the level stays readable.
    if (mirrored) face.withScale(-face.xScale(), face.yScale());
    if (options.lv.present()) {
        // The VIP plate also asks for a boolean, so a numeric 1 brings the VIP icon with the
        // ordinary plate.
        const bool vipPlate = options.vip.isBool() && options.vip.is(1);
        Image plate = picture(group, vipPlate ? "image/ui/general/lv_frame_vip.png" : "image/ui/general/lv_frame.png",
                              "", 0.4 * size);
        const double plateWidth = 0.4 * size;
        const double plateHeight = plate.height() * plate.yScale();
        // Puts the plate in the background's top left corner, using its height as drawn. For size
        // 50 the plate is 20 wide and centres on x -15.
        const Point centre{-size / 2 + plateWidth / 2, -base.height() * base.yScale() / 2 + plateHeight / 2};
        plate.at(centre);
        drawText(group, options.lv, {.size = 0.65 * plateHeight, .color = white, .outline = Outline::Full}).at(centre);
    }
    return group;
}

} // namespace torva::old
