#pragma once

#include "base/calendar.hpp"
#include "scenes/shop/rules/product.hpp"
#include "toolkit/image.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/tabs.hpp"
#include "toolkit/text.hpp"

/// The pieces that the shop's pages have in common.
namespace torva::shop {

inline constexpr Color priceOutline = rgb(28, 50, 71);

/// White, with the shop's dark blue outline.
Text newCaption(Group parent, std::string_view text, double size, Color color = white);

struct Phrase {
    std::string text;
    double size = 10;
    Color color = white;
};

/// Captions of several sizes and colours in one line, centred on the group's origin.
Group newPhrases(Group parent, const std::vector<Phrase>& phrases);

/// "05/31 23:59更新".
[[nodiscard]] std::string renewalLine(Timestamp time);

Image newCurrencyIcon(Group parent, int item, double size);

struct PriceTag {
    Image icon;
    Text amount;
};

/// A currency's icon and an amount, centred together on the point.
PriceTag addPriceTag(Group card, const Price& price, Point center, double maxWidth = 70);
/// A currency's icon at the point, and to its right what the player holds.
Text addBalance(Group parent, int item, double amount, Point position = {}, double maxWidth = 60);

struct Placement {
    Point position;
    double scale = artScale;
    double rotation = 0;
};

/// Places the image by a row's [x, y, scale, rotation], of which any may be missing.
Image placeBy(Image image, const Record& transition, const Placement& defaults = {});

struct GridShape {
    double left = 14;
    Size cell{118, 132};
    int columns = 4;
    ControlRect window{250, 34, 500, 280};
    ScrollBar bar;
    bool barShown = true;
    double margin = 0; ///< Above the first line.
};

/// A scrolling grid of that many cells, left to right and then downwards. Each is drawn around its own origin.
ScrollView makeGrid(Group parent, const GridShape& shape, int count,
                    const std::function<void(Group cell, int index)>& draw);

template <class Row, class Draw>
ScrollView fillGrid(Group parent, const GridShape& shape, const std::vector<Row>& rows, const Draw& draw) {
    return makeGrid(parent, shape, std::ssize(rows), [&](Group cell, int index) { draw(cell, rows[index]); });
}

/// One tab for each row of a reply's `tab_data`, down the right edge. None is chosen yet.
TabGroup addSideTabs(Group parent, const Record& tabs, const std::function<void(const Record& tab)>& onSelect);

} // namespace torva::shop
