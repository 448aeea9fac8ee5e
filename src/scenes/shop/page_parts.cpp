/*
 * Draws the small parts that shop pages are put together from: captions, price tags, balances,
 * grids and side tabs. Each function adds its nodes to the group it is given and returns a handle
 * for further changes. The text parts go through newCaption, which gives them their common
 * outline.
 */
#include "scenes/shop/page_parts.hpp"

#include "base/numbers.hpp"
#include "core/text_table.hpp"
#include "core/units.hpp"
#include "scenes/shop/rules/entrance.hpp"

namespace torva::shop {
namespace {

constexpr int renewalText = 6027;
constexpr Point firstTab{534, 58};
constexpr double tabPitch = 40;

} // namespace

Text newCaption(Group parent, std::string_view text, double size, Color color) {
    return newText(parent, text, {.size = size, .color = color, .outline = priceOutline});
}

Group newPhrases(Group parent, const std::vector<Phrase>& phrases) {
    constexpr double gap = 2;
    const Group line = newGroup(parent);
    double x = 0;
    for (const auto& [text, size, color] : phrases)
        x += newCaption(line, text, size, color).anchored(anchor::left).at(x, 0).getWidth() + gap;
    // x ends with one gap too many, which the shift takes off. Widths 30 and 20 leave x at 54, so
    // the captions move by -26 and span -26 to 26.
    for (const Node& caption : line.children())
        caption.moveBy((gap - x) / 2, 0);
    return line;
}

std::string renewalLine(Timestamp time) {
    return getTextData(renewalText, {shortDate(time)});
}

Image newCurrencyIcon(Group parent, int item, double size) {
    return setImage(parent, itemIconPath(item)).sized(size, size);
}

PriceTag addPriceTag(Group card, const Price& price, Point center, double maxWidth) {
    constexpr double iconSize = 15;
    constexpr double gap = 4;
    // The width is fitted first, because the icon's place below is worked out from it. An amount
    // 40 wide spans -10.5 to 29.5 around the point and the icon -29.5 to -14.5, so the pair is
    // centred.
    const Text amount = newCaption(card, formatNumber(price.amount), 12).fitWidth(maxWidth);
    amount.at(center + Point{(iconSize + gap) / 2, 0});
    return {newCurrencyIcon(card, price.item, iconSize).at(center - Point{(amount.getWidth() + gap) / 2, 0}), amount};
}

Text addBalance(Group parent, int item, double amount, Point position, double maxWidth) {
    newCurrencyIcon(parent, item, 20).at(position);
    return newCaption(parent, formatNumber(amount), 12)
        .anchored(anchor::left)
        .at(position + Point{13, 0})
        .fitWidth(maxWidth);
}

Image placeBy(Image image, const Record& transition, const Placement& defaults) {
    // Each value falls back on its own, so a row may give a position and leave out the scale.
    return image.at(transition[1].number(defaults.position.x), transition[2].number(defaults.position.y))
        .withScale(transition[3].number(defaults.scale))
        .rotated(transition[4].number(defaults.rotation));
}

ScrollView makeGrid(Group parent, const GridShape& shape, int count,
                    const std::function<void(Group cell, int index)>& draw) {
    const Group host = newGroup(parent);
    const Group content = newGroup(host).at(shape.left, shape.window.top + shape.margin);
    for (int index = 0; index < count; ++index) {
        const int column = index % shape.columns;
        const int line = index / shape.columns;
        draw(newGroup(content).at((column + 0.5) * shape.cell.width, (line + 0.5) * shape.cell.height), index);
    }
    return sc::set({.group = content,
                    .maskGroup = host,
                    .controlRect = shape.window,
                    .scroll = shape.bar,
                    .scrollVisible = shape.barShown});
}

TabGroup addSideTabs(Group parent, const Record& tabs, const std::function<void(const Record& tab)>& onSelect) {
    TabGroup group;
    Point position = firstTab;
    for (const Record& tab : tabs.values()) {
        // The handler keeps copies of the row and of onSelect, since both references end before a
        // press.
        group.add(setImage(parent, "image/ui/" + tab["path"].text() + ".png").at(position),
                  [tab, onSelect] { onSelect(tab); });
        position.y += tabPitch;
    }
    return group;
}

} // namespace torva::shop
