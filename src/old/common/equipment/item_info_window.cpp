/*
 * Builds the detail popup of one item: thumbnail, name and icons at the top, values and
 * description below, with a sell button and browsing arrows at the edges. The height is worked out
 * from the record and its master before the popup is made, and the parts are then placed from the
 * popup's centre. The popup and the group handed to the caller are tied together, so removing one
 * removes the other. A sale is reported through the caller's `done` function, and the arrows
 * merely call `browse`, leaving it to the caller to open the next item.
 */
#include "old/common/equipment/item_info_window.hpp"

#include "core/earlier_masters.hpp"
#include "core/settings.hpp"
#include "old/common/data/item_texts.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/equipment/inventory_rules.hpp"
#include "old/common/equipment/sell_window.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/frame/story_progress.hpp"
#include "old/common/hero_detail_window.hpp"
#include "old/common/thumbnails.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace torva::old {
namespace {

// Used both for drawing the description and for measuring it in `itemInfoHeight`; with two
// different widths the text would wrap differently from what the height allows.
constexpr double descriptionWidth = 200;

// The master's `info` comes first, and `description` stands in where it is missing.
std::string descriptionOf(const Record& master) {
    return master["info"].text(master["description"].text());
}

// Attached to the root group by the factory, which has already made sure that the item has a
// master with a type.
class ItemInfoWindow {
public:
    ItemInfoWindow(Group root, Record record, Record master, std::function<void(int)> browse,
                   std::function<void(const Record&)> done, ItemInfoOptions options)
        : root_(root), record_(std::move(record)), master_(std::move(master)), browse_(std::move(browse)),
          done_(std::move(done)), options_(options) {}

    void open() {
        const Point middle = screen::middle();
        // Height and width must be set before any part is placed, since `left()` and `top()` are
        // derived from them.
        height_ = itemInfoHeight(record_, master_);
        width_ = 0.9 * screen::size().width;
        popup_ = makePopupWindow({.position = Point{middle.x, middle.y - 30},
                                  .width = width_,
                                  .height = height_,
                                  .closeMode = CloseMode::CornerButton,
                                  .opening = options_.trans});
        popup_.named("itemInfo");
        // The popup stands on its own layer, above whatever opened it, and goes with the window's group.
        root_.onRemove([popup = popup_] { popup.remove(); });
        // Closing by the corner button removes the popup first, so the root has to follow. Both
        // hooks hold handles and not `this`.
        popup_.onRemove([root = root_] { root.remove(); });
        placeThumbAndName();
        placeValues();
        placeSell();
        placeArrows();
    }

private:
    // Types below 1000 are equipment, the same bound that `itemInfoHeight` uses; the two must
    // agree, or the list would not fit its window.
    [[nodiscard]] bool equipment() const { return master_["type"].integer() < 1000; }
    // The popup's origin is its centre, so its left edge lies at minus half the width.
    [[nodiscard]] double left() const { return -width_ / 2; }
    [[nodiscard]] double top() const { return -height_ / 2; }

    void placeThumbAndName() {
        const ItemThumb thumb = makeItemThum(
            popup_, master_["no"],
            {.type = 0, .attackType = "none", .lv = record_["lv"].integer(), .evo = record_["star"].integer()});
        thumb.group.setScale(thumb.group.xScale() * 1.1);
        const double size = thumb.getWidth() * 1.1;
        thumb.group.at(left() + 13 + size / 2, top() + 10 + size / 2);
        const std::string typeName = checkEquipTypeName(master_["type"].integer(), EquipTypeWord::Name);
        if (!typeName.empty())
            drawText(popup_, typeName, {.size = 10, .outline = Outline::Full}).at(thumb.group.x(), top() + 16 + size);
        // The plate is 185 wide around x 15, so it starts at -77.5; the name begins 4 inside it at
        // -73.5, and the first icon is centred at -65.5.
        const double plateX = 15;
        newRoundedRect(popup_, 185, 17, 4).at(plateX, top() + 20).filled(black);
        drawText(popup_, refinedName(master_["name"], record_["color"]), {.size = 14})
            .anchored(anchor::left)
            .at(plateX - 185.0 / 2 + 4, top() + 20)
            .fitWidth(170);
        double x = plateX - 185.0 / 2 + 12;
        const double iconY = top() + 42;
        // Scales an icon to a height of 18 and moves `x` on by 20, so icons that do not apply
        // leave no gap. After three icons `x` is -5.5, which the owned count below uses to keep
        // clear of them.
        const auto icon = [&](const std::string& path) {
            const Image image = setImage(popup_, path);
            image.setScale(18 / std::max(1.0, image.height()));
            image.at(x, iconY);
            x += 20;
        };
        const int type = master_["type"].integer();
        if (type >= 1 && type <= 999) icon(fmt::format("image/ui/hero/ico/s_{}.png", type));
        if (master_["attribute"].integer() > 0)
            icon(fmt::format("image/ui/general/attribute/{}.png", master_["attribute"].integer()));
        if (master_["attackType"].is("m")) icon("image/ui/general/magic.png");
        if (record_["qty"].present()) {
            // 10 right of the thumbnail, or after the icons where they reach further.
            const double start = std::max(thumb.group.x() + size / 2 + 10, x + 10);
            const Text word = drawText(popup_, "所持数", {.size = 13}).anchored(anchor::left).at(start, iconY);
            drawText(popup_, "×" + record_["qty"].text(), {.size = 13})
                .anchored(anchor::left)
                .at(start + word.getWidth() + 10, iconY);
        }
        // 0 or less means that nobody wears the piece, and the portrait, name and mark are left
        // out.
        const int wearer = record_["heroNo"].integer();
        if (wearer > 0) {
            const HeroThumb hero = makeHeroThum(popup_, wearer);
            const double heroSize = 0.75 * size;
            hero.group.setScale(hero.group.xScale() * heroSize / std::max(1.0, hero.group.getWidth()));
            hero.group.at(thumb.group.x(), thumb.group.y() + 65);
            drawText(popup_, inventory::shortHeroName(getHEROMASTER(wearer)["name"]),
                     {.size = 10, .outline = Outline::Full})
                .anchored(anchor::top)
                .at(thumb.group.x(), hero.group.y() + heroSize / 2 + 1)
                .fitWidth(heroSize + 5);
            drawText(popup_, "E", {.size = 12, .color = rgb(0, 255, 0)})
                .anchored(anchor::topLeft)
                .at(hero.group.x() - heroSize / 2, hero.group.y() - heroSize / 2);
        }
        setImage(popup_, "image/ui/line/line.png").scaledBy(0.9).at(plateX, top() + 56);
    }

    // The rows are stacked from y 0 in a group of their own, which is then moved into the host.
    // Equipment gets a scroll view because its window height is fixed; an item's window grows with
    // its text instead.
    void placeValues() {
        const Group rows = newGroup(popup_);
        double y = 0;
        if (equipment()) {
            // Read from the local data by id, not taken from the record that was handed in.
            const Record values = loadEquipsData(record_["id"].integer64());
            for (const Record& status : getStatusName().values()) {
                const std::string key = status["key"].text();
                // Values of 0 or less take no row, so the list closes up; the three base values
                // are left out even when positive.
                if (key == "STR" || key == "AGI" || key == "INT" || values[key].number() <= 0) continue;
                drawText(rows, key == "maxhp" ? "HPボーナス" : status["name"].text(), {.size = 14})
                    .anchored(anchor::left)
                    .at(0, y + 9);
                drawText(rows, values[key], {.size = 14}).anchored(anchor::right).at(200, y + 9);
                newRect(rows, 200, 1).at(100, y + 18).filled(rgb(230, 230, 230)).withAlpha(60.0 / 255);
                // One step per drawn row: after three rows `y` is 57, and the description starts
                // at 61.
                y += 19;
            }
        }
        if (const std::string text = descriptionOf(master_); !text.empty())
            drawText(rows, text, {.wrap = descriptionWidth, .size = 12}).anchored(anchor::topLeft).at(0, y + 4);
        // The rows are 200 wide, so starting at -100 centres them in the popup.
        const Group host = newGroup(popup_).at(-100, top() + 62);
        host.insert(rows);
        // Sets the rows at the host's origin, 62 below the top. In a window 255 high the scroll
        // area is 255 - 55 - 12 = 188, which ends 5 above the lower edge.
        rows.setPosition({0, 0});
        // 55 less than the window would run past its lower edge, for the list starts 62 below the top.
        if (equipment())
            sc::set({.group = rows,
                     .maskGroup = host,
                     .controlRect = {110, 0, 220, height_ - 55 - 12},
                     .scroll = {.inset = 4, .width = 2}});
    }

    void placeSell() {
        // Outside the simulator, equipment and type 2501 can be sold; a price of 0 or less rules
        // out a sale in any case.
        const bool kind = master_["typeName"].is("equip") || master_["type"].is(2501) || isSimulator();
        if (!options_.sell || master_["price"].number() <= 0 || !kind) return;
        const Button sell = makeGeneralButton(popup_, "image/ui/button/button_r.png", "売却", {.size = 13});
        // Right-aligned with the popup and 2 below its lower edge, so it takes no space from the
        // list.
        sell.at(width_ / 2 - sell.getWidth() / 2, height_ / 2 + sell.getHeight() / 2 + 2).named("itemSell");
        sell.setVisible(tutorialEndCheck());
        sell.onPress([this] {
            makeSellWindow(equipment() ? "eq" : "item", {record_}, [this](const Record& result) {
                if (!result["sellDone"].isSet()) return;
                Record report = result.clone();
                report.set("mode", "sellDone");
                // The function and the report are locals, so the call below needs no member of
                // this window once its group has been emptied.
                const auto done = done_;
                root_.removeChildren();
                if (done) done(report);
            });
        });
    }

    // Without a browse function there are no arrows, and the close button keeps its place.
    void placeArrows() {
        if (!browse_) return;
        if (const Node close = popup_.closeBt(); close.alive()) close.setY(close.y() - 5);
        // Index 1 means onward and 2 back, the values handed to `browse`. One upward glyph serves
        // both sides, turned by 90 or -90 degrees.
        const auto arrow = [this](int index, double x, double turn) {
            const Button button = makeGeneralButton(popup_, "image/ui/button/button_y_l.png", "▲");
            button.setScale(button.xScale() * 0.5, button.yScale() * 0.8);
            button.rotated(turn).at(x, 0).named(index == 1 ? "browseRight" : "browseLeft");
            // The handler owns a copy of `browse`, as the call may lead to this window being
            // replaced.
            button.onPress([browse = browse_, index] { browse(index); });
        };
        if (options_.rMove) arrow(1, width_ / 2, 90);
        if (options_.lMove) arrow(2, -width_ / 2, -90);
    }

    Group root_;
    // May hold no more than a number, in which case level, count and wearer are missing and their
    // parts are not drawn.
    Record record_;
    Record master_;
    std::function<void(int)> browse_;
    std::function<void(const Record&)> done_;
    ItemInfoOptions options_;
    Popup popup_;
    double width_ = 0;
    double height_ = 0;
};

} // namespace

// Equipment gets 255 where it has an attack value to list, otherwise 130. Other items take the
// height of their wrapped text plus 65, but at least 110: text 30 high gives 95 and so 110, text
// 80 high gives 145.
double itemInfoHeight(const Record& record, const Record& master) {
    // A magic weapon carries `matk` in place of `atk`; it lists its values all the same.
    if (master["type"].integer() < 1000) return record["atk"].present() || record["matk"].present() ? 255 : 130;
    const std::string text = descriptionOf(master);
    // Size and width must match those in `placeValues`, or the measured height would not be the
    // drawn one.
    const double wrapped = text.empty() ? 0 : measureText(text, {.size = 12, .width = descriptionWidth}).height;
    return std::max(110.0, wrapped + 65);
}

Group makeItemInfoWindow(Group parent, const Record& item, std::function<void(int index)> browse,
                         std::function<void(const Record& result)> done, ItemInfoOptions options) {
    // Accepts a bare item number as well as a record, and wraps the number so that the code below
    // sees a record either way.
    const Record record = item.isMap() ? item : Record::map({{"no", item}});
    const Group root = newGroup(parent).named("makeItemInfoWindow");
    const Record master = getITEMMASTER(record["no"]);
    // An item without a number, with number 0 or without a master type opens no window; the caller
    // still gets a group, an empty one, that it can remove as usual.
    if (record["no"].absent() || record["no"].integer() == 0 || master["type"].absent()) return root;
    root.attach<ItemInfoWindow>(root, record, master, std::move(browse), std::move(done), options).open();
    return root;
}

} // namespace torva::old
