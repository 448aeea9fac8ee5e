/*
 * Draws the contents of the area window's three tabs into a page group that the caller supplies.
 * The booster and item pages lay their cells out in a grid and then fit the whole list to the
 * page's width. The boss page shows the monster with its hit points and puts its drops into a
 * scrolling list instead.
 */
#include "scenes/search/map/area_pages.hpp"

#include "base/numbers.hpp"
#include "core/settings.hpp"
#include "scenes/search/explorer.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/label.hpp"
#include "toolkit/scroll_view.hpp"

namespace torva::search {
namespace {

constexpr double pageCenterX = 62;
constexpr double pageWidth = 300;
/// After ten segments the ring only repeats itself.
constexpr int ringPeriod = 10;

struct Grid {
    int columns;
    Point pitch;

    // Fills row by row from index 0. With 5 columns and a pitch of 170 by 48, index 7 is column 2
    // of row 1, at 340, 48.
    [[nodiscard]] Point cell(int index) const {
        const int row = index / columns;
        return {pitch.x * (index % columns), pitch.y * row};
    }
};

void addHeading(Group page, std::string_view text) {
    newText(page, text, {.size = 9, .color = white, .outline = fontColor}).anchored(anchor::left).at(-88, -96);
}

/// Centres the list on the page, smaller where it would be too wide for it.
void fitToPage(Group list) {
    // Scaling comes before centring, since the bounds measured below change with it. A list 600
    // wide is halved; one of 300 or less keeps its size.
    if (list.width() > pageWidth) list.setScale(pageWidth / list.width());
    // Moves by the distance between the two centres, so it works wherever the cells lie around the
    // list's origin. The height is untouched.
    list.moveBy(pageCenterX - list.boundsInParent().center().x, 0);
}

/// The art is a whole ring, of which a segment shows the top third.
void addSegments(Group cell, int count, bool done) {
    for (int index = 0; index < std::min(count, ringPeriod); ++index) {
        const Image segment = setImage(cell, "image/ui/search_gage.png").rotated(120 * index);
        const double radius = segment.width() / 2;
        // A third of a circle reaches 60 degrees to either side, where the height is half the
        // radius. Cutting at 0.52 keeps slightly less and leaves a gap between neighbours. A
        // radius of 50 shows y from -50 to -26.
        segment.setClip({-radius, -radius, radius, -0.52 * radius});
        if (!done) segment.changeEffect();
    }
}

Group newFairyCell(Group list, const Find& fairy, int analysed) {
    const Group cell = newGroup(list);
    // The grey segments for the whole amount go down first, and the coloured ones for the analyses
    // done cover them from the same starting angle. The other order would hide the progress.
    addSegments(cell, fairy.amount, false);
    addSegments(cell, analysed, true);
    newIcon(cell, fairy.no, IconKind::Fairy, {.showInfo = true, .baseHide = true}).withScale(1.6);
    newRect(cell, 100, 10).at(0, 72).filled(black).withAlpha(0.7);
    newText(cell, fairyName(fairy.no), {.size = 9, .color = white}).at(0, 72).fitWidth(100);
    return cell;
}

void addGoods(Group list, const std::vector<Find>& goods, Point first, const Grid& grid) {
    // Each number is looked up to choose the icon's kind, and whatever is not an item is drawn as
    // a gem.
    for (int index = 0; const Find& find : goods)
        newIcon(list, find.no, isItem(find.no) ? IconKind::Item : IconKind::Gem,
                {.count = static_cast<double>(find.amount), .showInfo = true})
            .at(first + grid.cell(index++))
            .withScale(0.8);
}

} // namespace

void drawFairyPage(Group page, const std::vector<Find>& fairys, const Record& analyses) {
    addHeading(page, "・獲得可能ブースター");
    const Group list = newGroup(page);
    constexpr Grid grid{5, {170, 48}};
    for (int index = 0; const Find& fairy : fairys)
        newFairyCell(list, fairy, analyses[fairy.no].integer()).at(grid.cell(index++));
    fitToPage(list);
}

void drawItemPage(Group page, const Area& area) {
    addHeading(page, "アイテムドロップ");
    // This height stays, because `fitToPage` shifts the list only sideways.
    const Group list = newGroup(page).at(0, -56);
    addGoods(list, area.items, {}, {7, {50, 42}});
    fitToPage(list);
}

void drawBossPage(Group page, const Area& area) {
    const Monster boss = monsterOf(area.bossNo);
    const std::string hp = formatNumber(area.bossHp);
    setImage(page, boss.image).at(120, 0).scaledBy(0.5);
    newText(page, boss.name, {.size = 12, .color = white, .outline = fontColor}).at(120, -100).fitWidth(95);
    setImage(page, "image/ui/Search_battle_Gauge.png").at(125, 90);
    // The boss is shown unhurt, so the full value stands on both sides.
    newText(page, hp + "/" + hp, {.size = 10, .color = white}).at(125, 90);

    addHeading(page, "ボスドロップ");
    // The host stays still as the mask while the list inside it scrolls.
    const Group host = newGroup(page);
    const Group list = newGroup(host).at(-20, screen::centerY - 340);
    addGoods(list, area.bossDrops, {-50, 119}, {4, {45, 42}});
    sc::set({.group = list,
             .maskGroup = host,
             .controlRect = {list.x(), list.y() + 98, screen::width, screen::height - 140}});
}

} // namespace torva::search
