/*
 * Draws the inside of an item's popup, downwards from its top edge. itemDetailsSource picks the
 * row and picture, drawDetailHead lays out picture, name and text and hands back the icon and the
 * corner of the text's plate, and drawItemDetails hangs the equipment facts and status slots from
 * that corner. The slots are first added as empty plates and then filled, either from the starting
 * values in the master row or from an owned piece's data.
 */
#include "toolkit/item_details.hpp"

#include "base/numbers.hpp"
#include "core/arithmetic.hpp"
#include "core/earlier_masters.hpp"
#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "core/vocabulary.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/label.hpp"
#include "toolkit/particle.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

constexpr int equipmentType = 8;
constexpr int sparklingQuality = 3;
constexpr int statusSlots = 4;
constexpr int initialStatuses = 2;
constexpr double statusColumn = 89;

template <class Entry>
std::string nameOf(const std::optional<Entry>& entry) {
    // A number or key without an entry gives an empty name, so the label stays blank and the rest
    // is still drawn.
    return entry ? entry->name : "";
}

/// Older rows name a unit status by its position or by its key; a piece of the earlier generation by a key of that
/// generation's own, such as "crit_dam".
std::string statusName(const Record& status) {
    // The order matters: a number is looked up as a position, a text as a live key, and only a
    // text that the live table lacks goes to the earlier generation.
    if (const auto position = status.asInteger()) return nameOf(getStatusType(StatusGroup::Unit, *position));
    if (const auto live = getStatusType(status.text())) return live->name;
    return upcalls<EarlierItemTexts>().statusName(status.text());
}

void addEquipFacts(Group facts, const Record& equip) {
    for (const double y : {-20, 0})
        setImage(facts, "image/ui/common/fight_drop_bg.png").at(0, y).scaledBy(1.3, 1).withAlpha(0.7);
    newLabel(facts, "タイプ : " + nameOf(getEquipType(equip["type"].integer())), 10, {-70, -20});
    newLabel(facts, "勢力 : " + nameOf(getPowerType(equip["type_powerer"][1].integer())), 10, {15, -20});
    newLabel(facts, "装備可能", 10, {-70, 0});
    // The roles run from the right end to the left in steps of 17, and x is lowered before each is
    // drawn. Six roles start at 68 and end at -17; with fewer the first stands at 53.
    double x = equip["type_role"].size() >= 6 ? 85 : 70;
    for (const Record& role : equip["type_role"].valuesByKey()) {
        x -= 17;
        setImage(facts, "image/ui/card/type_bg.png").at(x, 0).scaledBy(0.8);
        // An unknown role keeps its plate and takes the short name of a default CharaType.
        const CharaType type = getCharaType(role.integer()).value_or(CharaType());
        newText(facts, type.shortName, {.size = 8, .color = white}).at(x, 0);
    }
}

/// Two columns 89 apart: each plate takes a little less than its column, so that neither covers its neighbour's
/// figure and the right one ends inside the window.
std::vector<Group> addStatusSlots(Group popup, double fieldY) {
    std::vector<Group> slots;
    for (int i = 0; i < statusSlots; ++i) {
        // Slots go left to right and then down: x is -22 or 67, y is fieldY + 90 or fieldY + 112.
        // Both i % 2 and i / 2 are whole numbers before they are multiplied, so slot 2 begins the
        // second row.
        slots.push_back(newGroup(popup).at(-22 + i % 2 * statusColumn, fieldY + 90 + i / 2 * 22));
        const Image plate = setImage(slots.back(), "image/ui/equip/card_equipinfobg_1.png");
        plate.sized(statusColumn - 3, plate.getHeight() * 1.2);
    }
    return slots;
}

/// Within a plate of 86 across: the status's name from its left end, the figure ending a little left of the middle,
/// and a bonus after it up to the right end, so that the figure, in digits as tall as the name, stands clear of both.
constexpr double slotName = -40;
// The name runs from -40 to -14 at most, which leaves 22 for the figure up to its end at 8.
constexpr double slotNameWidth = 26;
constexpr double slotFigureEnd = 8;
constexpr double slotGain = 13;
constexpr double slotGainWidth = 28;
constexpr double digitStep = 6;

void fillSlot(Group slot, const Record& status, double value) {
    newLabel(slot, statusName(status), 10, {slotName, 0}).fitWidth(slotNameWidth);
    // The digits end one step left of their place; a squeeze keeps that end.
    const Group digits = newGroup(slot).at(slotFigureEnd + digitStep, 0);
    drawNumOld(digits, value, {.prefix = "d_", .step = digitStep, .scale = 0.2});
    // Figures up to 22 wide keep their scale. A wider one is brought to 20.9, so digits 30 wide
    // get an x scale of about 0.7.
    if (digits.width() > 22) digits.setXScale(20.9 / digits.width());
}

// Reads value1 with attribute1 and value2 with attribute2 into the first two slots; the other
// plates stay empty.
void showInitialStatuses(const std::vector<Group>& slots, const Record& equip) {
    for (int i = 1; i <= initialStatuses; ++i) {
        const Record expression = equip[fmt::format("value{}", i)];
        if (expression.is(0)) continue;
        // The stored value is an expression in the level, worked out here for level 1. One that
        // gives no value leaves its slot empty.
        if (const auto value = getMathsValue(withLevel(expression.text(), 1)))
            fillSlot(slots[i - 1], equip[fmt::format("attribute{}", i)], *value);
    }
}

// The statuses are numbered from 1 and keep their slot: when the second has no positive value, its
// plate stays empty and the third does not move up.
void showCurrentStatuses(const std::vector<Group>& slots, const ItemInfoOptions& options) {
    for (int i = 1; i <= statusSlots; ++i) {
        const Record status = options.equipData["status"][i];
        const double value = status["val"].number();
        if (value <= 0) continue;
        fillSlot(slots[i - 1], status["type"], value);
        // The data holds the strengthened total, not the increase: a val of 120 with a power_val
        // of 135 shows "(+15)". No gain, or a lower total, shows nothing.
        const double gain = status[options.special ? "special_val" : "power_val"].number() - value;
        if (options.statusUp && gain > 0)
            newLabel(slots[i - 1], "(+" + formatNumber(gain) + ")", 10, {slotGain, 0}, rgb(255, 231, 118))
                .fitWidth(slotGainWidth);
    }
}

} // namespace

std::string withLevel(std::string_view expression, int level) {
    const std::size_t start = expression.find('%');
    if (start == std::string_view::npos) return std::string(expression);
    // Digits and dots after the percent sign belong to the placeholder, and the next character
    // ends it. With level 3, "100+%d*5" becomes "100+3*5" and "%.0f+1" becomes "3+1". Only the
    // first placeholder is replaced, and an expression without one comes back unchanged.
    const std::size_t letter = expression.find_first_not_of("0123456789.", start + 1);
    const std::string_view rest = letter == std::string_view::npos ? "" : expression.substr(letter + 1);
    return fmt::format("{}{}{}", expression.substr(0, start), level, rest);
}

void addSparkles(Group popup, Point position, double scale) {
    newParticle(popup, "image/effect/generic1/param.json", "image/effect/generic1/texture.png")
        .at(position)
        .scaledBy(scale);
}

DetailHead drawDetailHead(Group popup, const Record& no, double height, const DetailHeadOptions& options) {
    // The popup's origin is its middle, so a height of 200 puts the top at -100, the picture at y
    // -31 and the text's plate at y -75.
    const double top = -height / 2;
    const Point picture{-90, top + 69};
    const Point field{-50, top + 25};
    setImage(popup, "image/ui/base/shopBG.png").at(picture + Point{0, 10});
    if (options.sparkles) addSparkles(popup, picture, 0.9);
    const Node icon = options.picture.empty()
                          ? Node(newIcon(popup, no, IconKind::Item).at(picture))
                          : Node(setImage(popup, options.picture).sized(iconSize, iconSize).at(picture));
    newLabel(popup, options.name, 15, {-48, top + 15}).fitWidth(150);
    setImage(popup, "image/ui/common/gray_bg.png").anchored(anchor::topLeft).at(field).scaledBy(0.6, 1.5);
    newParagraph(popup, options.text, 10, field + Point{5, 5}, options.textWidth);
    return {icon, field};
}

ItemDetailsSource itemDetailsSource(const Record& no) {
    const EarlierOwnItem own = gm().inEarlierGeneration() ? upcalls<EarlierItemTexts>().ownItem(no) : EarlierOwnItem{};
    // The picture decides: without one the live row is used, even if the earlier generation
    // supplied a row. With one, a missing row is still filled from the live master.
    if (own.picture.empty()) return {.row = _getMaster("item_master", no)};
    return {.row = own.row.present() ? own.row : _getMaster("item_master", no), .picture = own.picture};
}

void drawItemDetails(Group popup, const Record& no, double height, const ItemInfoOptions& options) {
    const auto [item, picture] = itemDetailsSource(no);
    const double quality = item["quality"].number();
    const auto [icon, field] = drawDetailHead(popup, no, height,
                                              {.name = item["name"].text(),
                                               .text = item["info"].text(),
                                               .sparkles = quality >= sparklingQuality,
                                               .picture = picture});
    if (item["quality"].present())
        setImage(popup, fmt::format("image/ui/card/rare_{}.png", formatNumber(quality - 1)))
            .at(-90, 15 - height / 2)
            .scaledBy(0.4);
    if (!item["type"].is(equipmentType)) return;

    const Record equip = _getMaster("equip_master", no);
    // Equipment has its second row under the same number as its item row. The facts' group is
    // placed 80 right of and 70 below the plate's corner, which puts their two lines above the
    // slots.
    addEquipFacts(newGroup(popup).at(field + Point{80, 70}), equip);
    if (options.showInitStatus) showInitialStatuses(addStatusSlots(popup, field.y), equip);
    if (options.equipData.present()) {
        // The owned piece may carry a number of its own, so its icon takes the head icon's place.
        // The position is read before the old icon is removed.
        newIcon(popup, options.equipData["no"].orElse(no), IconKind::Item).at(icon.position());
        icon.remove();
        showCurrentStatuses(addStatusSlots(popup, field.y), options);
    }
}

} // namespace torva
