/*
 * Shows stored items or equipment as a grid of cells that can be pressed, browsed or picked for a
 * sale. A build runs in one direction: read the source, count it, filter and sort, place cells,
 * put them in a scroll view, add the buttons below. A new sort order, a finished sale, a wider
 * capacity or the sale mode starts that build over instead of patching the drawn cells. Press
 * handlers know a cell by its index in the shared cell list, so list and handlers must come from
 * the same build. Detail windows stand on other layers and report back here, which may start
 * another build.
 */
#include "old/common/equipment/inventory_window.hpp"

#include "base/text_tools.hpp"
#include "core/earlier_masters.hpp"
#include "core/layers.hpp"
#include "core/settings.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/equipment/equip_info_window.hpp"
#include "old/common/equipment/inventory_rules.hpp"
#include "old/common/equipment/inventory_settings_window.hpp"
#include "old/common/equipment/item_info_window.hpp"
#include "old/common/equipment/sell_window.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/frame/story_progress.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/thumbnails.hpp"
#include "platform/clock.hpp"
#include "platform/tween.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

using namespace inventory;

// The factory returns before this delay has passed, so until then the window has no cells and its
// record list is empty; `endFunc` tells when a build is done.
constexpr double buildDelayMs = 5;
constexpr double longPressMs = 800;
const Color fontColor = rgb(68, 35, 0);
const Color green = rgb(0, 255, 0);
const Color pink = rgb(251, 120, 171);

/// A drawn record: its cell and what the cell shows.
struct Cell {
    // A clone of the source record with `master` and `grade` added, or the bare remove record.
    Record record;
    Group group;
    // Stays default-made for the remove cell, which draws a plain image instead.
    ItemThumb thumb;
    // When not empty, a press shows this notice and does nothing else.
    std::string message;
    // Must change together with `selection_`, which counts the cells where this is set.
    bool selectSale = false;
};

// Held by the outer group through `attach`; its handlers and timers capture `this`. `makeFunc` is
// the one way to change what the grid shows.
class InventoryWindow {
public:
    InventoryWindow(Group outer, Record source, InventoryPlace place,
                    std::function<void(const InventoryPress&)> onPress, InventoryOptions options)
        : outer_(outer), source_(std::move(source)), onPress_(std::move(onPress)), options_(std::move(options)) {
        const Size screen = screen::size();
        const double header = setting().HEADER_HEIGHT;
        // Defaults fill the space between header and footer. On a screen of 320 by 480 with a
        // header of 40 and a footer of 50, the area is 308 wide and 360 high with its centre at y
        // 226, so it runs from 46 to 406 and leaves 24 above the footer for the buttons.
        width_ = place.width.value_or(screen.width - 12);
        height_ = place.height.value_or(screen.height - header - setting().FOOTER_HEIGHT - 30);
        center_ = place.center.value_or(Point{screen.width / 2, header + height_ / 2 + 6});
    }

    void open() {
        // An open info window stands on a front layer, not under `outer_`, so it has to be removed
        // by hand. The hook holds the shared holder and not `this`, so it does not depend on this
        // object still being there.
        outer_.onRemove([holder = infoHolder_] {
            if (holder->alive()) holder->remove();
        });
        heroes_ = getHEROMASTER("all");
        if (options_.equipsChange) hero_ = heroes_[std::to_string(*options_.equipsChange)];
        settings_ = loadSettings();
        // A list without saved settings gets an empty map here, so that `makeFunc` has an entry to
        // fill with the default order.
        if (!settings_[options_.sortName].isMap()) settings_.set(options_.sortName, Record::map());
        after(outer_, buildDelayMs, [this] { makeFunc({}, true); });
    }

    // Rebuilds everything under `content_`, scrolled to `startId` when given. `transFlag` lets the
    // cells slide in. `sale` defaults to false, so a rebuild leaves the sale mode unless
    // `enterSale` asks for it.
    void makeFunc(std::optional<std::int64_t> startId, bool transFlag, bool sale = false) {
        if (content_.alive()) content_.remove();
        if (popup_.alive()) popup_.remove();
        cells_.clear();
        Record entry = settings_[options_.sortName];
        fillDefaultOrder(entry);
        // Set before `makeScroll`, which shortens the list by the height kept for the sale bar.
        saleMode_ = sale;
        selection_ = 0;
        makeFrame();
        const std::vector<Record> read = readSource();
        // Counts what was read, before the filter: with 120 pieces owned and 40 passing the
        // filter, the header says 120.
        makeHeader(static_cast<int>(read.size()));
        std::vector<Record> records = filtered(read, entry);
        placeCells(records, entry, transFlag);
        makeScroll(startId);
        // The remove cell counts as a cell, so a list that has one never shows this text.
        if (cells_.empty())
            drawText(content_, "持っていません", {.size = 18}).at(contentWidth_ / 2, height_ / 2).named("nothingHeld");
        placeControls();
        // Called through a local copy, so the function object does not depend on this window's
        // member while it runs.
        const auto end = options_.endFunc;
        if (!end) return;
        // From 30 cells on, the callback comes 30 ms later; below that it runs before `makeFunc`
        // returns, which in `enterSale` means before the sale bar exists.
        if (cells_.size() >= 30)
            after(content_, 30, end);
        else
            end();
    }

    // Keeps the order of `cells_`, remove record included, so an index into this list is also an
    // index into `cells_`. Records skipped for their `hiddenflag` are not in it.
    [[nodiscard]] std::vector<Record> drawn() const {
        std::vector<Record> records;
        for (const Cell& cell : cells_)
            records.push_back(cell.record);
        return records;
    }

private:
    // Both branches put the origin of `content_` at the top of the area, near its left edge, so
    // later steps can measure from there. A popup's own origin is its centre, hence the half
    // sizes; it also loses 6 on either side.
    void makeFrame() {
        if (options_.window) {
            popup_ = makePopupWindow(
                {.position = center_, .width = width_, .height = height_, .closeMode = CloseMode::BottomButton});
            insertPopup(outer_, popup_);
            content_ = newGroup(popup_).at(-width_ / 2 + 6, -height_ / 2).named("inventory");
            contentWidth_ = width_ - 12;
        } else {
            content_ = newGroup(outer_).at(center_.x - width_ / 2, center_.y - height_ / 2).named("inventory");
            contentWidth_ = width_;
        }
    }

    // Runs on every build, so changes in the local data show up after a rebuild. A source that is
    // neither a list nor "equip" reads the items.
    [[nodiscard]] std::vector<Record> readSource() const {
        if (source_.isList()) return source_.values();
        if (source_.is("equip")) return loadEquipsData(std::vector<LocalCondition>{});
        return loadItemData(std::vector<LocalCondition>{});
    }

    [[nodiscard]] std::vector<Record> filtered(const std::vector<Record>& read, const Record& entry) const {
        std::vector<Record> kept;
        for (const Record& given : read) {
            // `master` and `grade` are set below; the clone keeps them out of the records that the
            // caller handed over.
            Record record = given.clone();
            // A record with a type but no number is a marker such as the remove record; one in the
            // source is dropped, and the window adds its own after sorting.
            if (record["no"].absent() && record["type"].present()) continue;
            const Record master = getITEMMASTER(record["no"]);
            if (!passesFilter(record, master, entry, options_.sortEquipType)) continue;
            // Numbers from 30000 to 39999 never reach the grid, whatever the filter settings say.
            if (record["no"].integer() >= 30000 && record["no"].integer() < 40000) continue;
            record.set("master", master);
            record.set("grade", master["grade"].number());
            kept.push_back(record);
        }
        sortRecords(kept, entry);
        // Inserted after the sort, so the remove cell stands first in any sort order.
        if (options_.equipsRemove) kept.insert(kept.begin(), Record::map({{"type", "equipsRemove"}}));
        return kept;
    }

    // Leaves `top_` at 0 in the equipment-change mode, which has no header, so the list then
    // starts at the top of the area.
    void makeHeader(int count) {
        if (options_.equipsChange) return;
        header_ = newGroup(content_).named("syoziGroup").hidden();
        // The wider start makes room for the plus, which stands 14 to the left of the text, at 36.
        const double start = options_.syozisu ? 50 : 25;
        const Text word = drawText(header_, "所持数：", {.size = 11, .outline = Outline::Full}).anchored(anchor::left);
        word.at(start, 10);
        // An unset `EQUIPMAX` counts as 0, so the number then shows as full.
        const bool full = options_.syozisu && count >= earlier().EQUIPMAX.value_or(0);
        const Text number = drawText(
            header_, count,
            {.size = 11, .color = full ? rgb(255, 0, 0) : white, .outline = full ? Outline::FullWhite : Outline::Full});
        number.anchored(anchor::left).at(start + word.getWidth(), 10).named("ownedCount");
        if (options_.syozisu) {
            drawText(header_, fmt::format("/{}", Record(earlier().EQUIPMAX.value_or(0)).text()),
                     {.size = 11, .outline = Outline::Full})
                .anchored(anchor::left)
                .at(start + word.getWidth() + number.getWidth(), 10);
            const Image plus = setImage(header_, "image/ui/equip/tab/plus.png");
            plus.at(start - 14, 10).named("expandButton");
            // The plus and a tap anywhere on the header ask for more places.
            Push(header_, [this] { expand(); });
        }
        // Captures the header itself, not `header_`: a rebuild within the 100 ms puts another
        // group in that field.
        after(header_, 100, [header = header_] { header.setVisible(true); });
        top_ = 22;
    }

    // `n` counts drawn cells and decides column and row, while `place` also counts the hidden
    // records passed over and times the slide. With 5 columns, the sixth drawn cell has n = 5, so
    // it falls in column 0 and moves `y` down by one row.
    void placeCells(const std::vector<Record>& records, const Record& entry, bool transFlag) {
        grid_ = gridGeometry(entry, contentWidth_);
        gridGroup_ = newGroup(content_).named("grid");
        double y = 0;
        int n = 0;
        int place = -1;
        for (const Record& record : records) {
            ++place;
            const bool remove = record["type"].is("equipsRemove");
            const Record master = record["master"];
            if (!remove && !master["hiddenflag"].is(0) && master["hiddenflag"].present()) continue;
            const int column = n % grid_.columns;
            if (column == 0 && n > 0) y += rowHeight_;
            const std::string label = sortLabel(record, entry, heroes_);
            Cell cell = makeCell(record, label);
            // The centre of the cell: with a margin of 4 and cells of 60, column 2 lies at 4 + 120
            // + 30 = 154.
            const double x = grid_.margin + column * grid_.cell + grid_.cell / 2;
            cell.group.at(x, y + grid_.cell / 2);
            // The next row starts below the last cell placed, so that cell's label decides the
            // step: a cell of 60 gives 77 with a label and 69 without.
            rowHeight_ = grid_.cell + 9 + (label.empty() ? 0 : 8);
            // Must follow the positioning, since the slide takes the cell's present x as its goal.
            if (transFlag) slideIn(cell.group, place);
            cells_.push_back(cell);
            ++n;
        }
    }

    // Must run before the cell is added to `cells_`: the handlers capture the list's size as the
    // index that this cell is about to get.
    Cell makeCell(const Record& record, const std::string& label) {
        Cell cell{.record = record, .group = newGroup(gridGroup_)};
        const double size = grid_.cell - grid_.inset;
        if (record["type"].is("equipsRemove")) {
            const Image image = setImage(cell.group, "image/ui/general/thum_remove.png");
            // The lower bound of 1 avoids a division by zero for an image that reports no width.
            image.setScale(size / std::max(1.0, image.width()));
            // A cell without an item carries its own outline.
            newRoundedRect(cell.group, size - 1, size - 1, 4).filled(white.withAlpha(0)).stroked(2, green);
        } else {
            const Record master = record["master"];
            ItemThumbOptions thumb{.lv = record["lv"].integer(),
                                   .evo = record["star"].integer(),
                                   .hero = record["heroNo"].integer(),
                                   .name = master["name"].text(),
                                   .mix = record["color"].integer()};
            if (!options_.multiSelect && record["qty"].present()) thumb.qty = record["qty"].number();
            cell.thumb = makeItemThum(cell.group, record["no"], thumb);
            // A thumbnail 80 wide in a piece of 56 is scaled by 0.7, and the label's font shrinks
            // with it from 9 to 6.3.
            const double scale = size / std::max(1.0, cell.thumb.getWidth());
            cell.thumb.group.setScale(scale);
            if (!label.empty())
                drawText(cell.group, label, {.size = 9 * scale, .color = green})
                    .at(0, size / 2 + 16)
                    .fitWidth(size + 8);
            if (options_.equipsChange) markWearing(cell, master, size);
            if (options_.equipsChange && record["heroNo"].integer() != 0) cell.thumb.changeEffect();
        }
        // Falls back to the type for a record without an id, as the remove record is.
        cell.group.named("cell" + record["id"].text(record["type"].text()));
        Push(
            cell.group, [this, id = cells_.size()] { pressed(id); }, [this, id = cells_.size()] { longPressed(id); });
        return cell;
    }

    // Needs `equipsChange` to be set, which `makeCell` checks before the call. A message from the
    // wearability check is stored in the cell, where it makes `pressed` refuse the piece. Above 6
    // columns the words shrink to 0.7 of their size.
    void markWearing(Cell& cell, const Record& master, double size) {
        const double f = grid_.columns > 6 ? 0.7 : 1;
        const Wearability wear = wearabilityOf(master, hero_, *options_.equipsChange);
        cell.message = wear.message;
        if (wear.exclusive)
            drawText(cell.group, "キャラ限定", {.size = 8 * f}).anchored(anchor::topLeft).at(-size / 2, -size / 2);
        if (!wear.sexLabel.empty()) drawText(cell.group, wear.sexLabel, {.size = 10 * f}).at(0, -6);
        if (!wear.wearable) {
            drawText(cell.group, "装備不可", {.size = 10 * f, .color = pink});
            cell.thumb.changeEffect();
        }
        if (cell.record["heroNo"].integer() == *options_.equipsChange)
            drawText(cell.group, "装備中", {.size = 10 * f}).at(0, -4);
    }

    void slideIn(Group cell, int k) const {
        const int row = k / grid_.columns;
        // Only the first screens' worth slides in: k / columns up to columns, as a fraction.
        if (k > grid_.columns * grid_.columns) return;
        const double x = cell.x();
        cell.setAlpha(0);
        cell.setX(x + (row % 2 == 0 ? 50 : -50));
        // Rows start 35 ms apart and cells within them by `k % 5`, capped at 350. With 5 columns,
        // k = 12 is in row 2 and waits 70 + 70 = 140 ms; with 7 columns, k = 49 would wait 385 and
        // gets 350.
        const double delay = std::min(350.0, 35.0 * row + 35.0 * (k % 5));
        tween::to(cell, {.time = 150, .delay = delay, .x = x, .alpha = 1, .easing = Easing::OutQuart});
    }

    void makeScroll(std::optional<std::int64_t> startId) {
        // A popup 400 high with a header in sale mode leaves 400 - 12 - 22 - 48 = 318 for the
        // list.
        const double height = height_ - (options_.window ? 12 : 0) - top_ - (saleMode_ ? 48 : 0);
        scrollHost_ = newGroup(content_).at(0, top_).named("inventoryScroll");
        scrollHost_.insert(gridGroup_);
        // The host already stands below the header, so the grid must start at its origin or the
        // offset would count twice.
        gridGroup_.setPosition({0, 0});
        scroll_ = sc::set({.group = gridGroup_,
                           .maskGroup = scrollHost_,
                           .controlRect = {contentWidth_ / 2, 0, contentWidth_, height},
                           .scroll = {.inset = 14, .width = 6, .track = true}});
        // The position asked for lies 1.5 pieces above the cell's centre: a centre at 210 with
        // pieces of 56 gives 126. An id that is not drawn leaves the list where it is; if several
        // cells match, the last one decides.
        if (!startId) return;
        for (const Cell& cell : cells_)
            if (cell.record["id"].integer64() == *startId)
                scroll_.setYpos(cell.group.y() - 1.5 * (grid_.cell - grid_.inset), 0);
    }

    void placeControls() {
        const double y = height_ + 14;
        if (options_.bulkSale) {
            // The two sale buttons share one place and take turns being visible. A fresh build
            // shows this one, and not before the tutorial has ended.
            bulk_ = setImage(content_, "image/ui/button/system/bulksale.png").at(contentWidth_ - 40, y);
            bulk_.named("bulkSale");
            bulk_.setVisible(tutorialEndCheck());
            bulkBack_ = setImage(content_, "image/ui/button/system/bulksale_back.png").at(contentWidth_ - 40, y);
            bulkBack_.named("bulkSaleBack").setVisible(false);
            Push(bulk_, [this] { enterSale(); });
            Push(bulkBack_, [this] { leaveSale(); });
        }
        Node sort;
        if (options_.equipsChange)
            sort = makeGeneralButton(content_, "image/ui/button/button_b.png", "並べ替え").at(contentWidth_ - 45, y);
        else
            sort = setImage(content_, "image/ui/button/system/sort.png").at(contentWidth_ / 2, y);
        sort.setName("sortBT");
        Push(sort, [this] {
            openInventorySettings(settings_, options_.sortName, options_.sortEquipType, [this] { makeFunc({}, true); });
        });
    }

    // The checks run from strict to general: a refusal message first, then the sale mode, then the
    // caller's handler, and browsing only where no handler was given.
    void pressed(std::size_t index) {
        if (index >= cells_.size()) return;
        Cell& cell = cells_[index];
        if (!cell.message.empty()) return (void)makeNotice(cell.message);
        const Record& record = cell.record;
        const bool remove = record["type"].is("equipsRemove");
        if (saleMode_) {
            // The remove cell has neither master nor price: it takes no part in a sale.
            if (record["no"].absent()) return;
            if (record["heroNo"].integer() != 0) return (void)makeNotice("装備中のものは売却できません");
            return changeSale(cell);
        }
        // Carries its own record and group handles, so the handler may rebuild the grid, which
        // clears `cells_`, and still use what it was given.
        InventoryPress press{.item = record, .group = cell.group};
        if (!remove) press.itemMaster = record["master"];
        press.itemID = record["id"].integer64(-1);
        press.itemNo = record["no"].integer64(-1);
        if (onPress_) return onPress_(press);
        browsePlace_ = index;
        openInfo(true);
    }

    /// The detail of the record at the browsing place; the arrows move the place round the list.
    void openInfo(bool first) {
        // Read anew on each call, so the bound check below covers a place left over from a longer
        // list.
        const std::vector<Record> list = drawn();
        if (browsePlace_ >= list.size()) return;
        const bool single = list.size() <= 1;
        const Group previous = infoWindow_;
        // The presence of the field decides, not its value: a piece that nobody wears, with
        // `heroNo` 0, still opens the equipment detail.
        if (list[browsePlace_]["heroNo"].present()) {
            // A piece of equipment opens its detail, which does not browse.
            // Above the grid, which may stand in a popup.
            infoWindow_ = makeEquipInfoWindow(outer_, layers().now_front, list[browsePlace_], {},
                                              [this](const Record& report) { reported(report); });
            *infoHolder_ = infoWindow_;
            if (previous.alive()) previous.remove();
            return;
        }
        infoWindow_ = makeItemInfoWindow(
            layers().front_ui, list[browsePlace_],
            [this](int index) {
                // `browse` counts places from 1 and `browsePlace_` from 0, hence the + 1 and - 1:
                // the third record goes in as 3, and a result of 4 becomes place 3.
                browsePlace_ = static_cast<std::size_t>(browse(drawn(), static_cast<int>(browsePlace_) + 1, index) - 1);
                openInfo(false);
            },
            [this](const Record& report) { reported(report); }, {.trans = first, .rMove = !single, .lMove = !single});
        *infoHolder_ = infoWindow_;
        // When browsing, this call comes from an arrow of the previous window, so that window must
        // outlast the handler. The delay also puts the new window up before the old one goes.
        after(infoWindow_, 5, [previous] {
            if (previous.alive()) previous.remove();
        });
    }

    // A finished sale rebuilds from the top, since the sold record is no longer there to scroll
    // to. A `remake` report scrolls to its `startId`, or to its `id` without one.
    void reported(const Record& report) {
        if (report["mode"].is("sellDone")) return makeFunc({}, true);
        if (report["remake"].isSet()) makeFunc(report["startId"].orElse(report["id"]).integer64(), true);
    }

    // Asks neither the cell's message nor the sale mode, so a piece that a press refuses or would
    // select can still be looked at. No browse function is passed, so there are no arrows.
    void longPressed(std::size_t index) {
        if (index >= cells_.size() || cells_[index].record["no"].absent()) return;
        makeItemInfoWindow(layers().front_ui, cells_[index].record, {},
                           [this](const Record& report) { reported(report); });
    }

    // The rebuild has to come first: it replaces `bulk_`, `bulkBack_` and the cells that the
    // following lines change.
    void enterSale() {
        makeFunc({}, false, true);
        bulk_.setVisible(false);
        bulkBack_.setVisible(true);
        makeSaleBar();
        for (Cell& cell : cells_)
            if (cell.record["heroNo"].integer() != 0) cell.thumb.changeEffect();
    }

    void makeSaleBar() {
        const Size screen = screen::size();
        // Converted from screen coordinates, so the bar sits 118 above the screen's lower edge
        // wherever the grid stands.
        const Point middle = content_.contentToLocal({screen.width / 2, screen.height - 118});
        saleBar_ = newGroup(content_).at(middle).named("saleBar");
        setImage(saleBar_, "image/ui/button/system/bulksale_base.png");
        saleCount_ = drawText(saleBar_, 0, {.size = 13}).anchored(anchor::right).at(-73, 9.5).named("saleCount");
        saleTotal_ = drawText(saleBar_, 0, {.size = 13}).anchored(anchor::right).at(46, 9.5);
        sellBT_ = makeGeneralButton(saleBar_, "image/ui/button/button_b.png", "売却する").at(110, 0);
        // Matches a selection of 0; `changeSale` switches the button on with the first piece and
        // off again with the last.
        sellBT_.changeEffect();
        setTouchFlag(sellBT_, false);
        sellBT_.onPress([this] { sellSelected(); });
    }

    // Deselecting is tested before the limit, so a full selection can still be reduced. At a limit
    // of 10, the eleventh piece brings the notice and leaves the count at 10.
    void changeSale(Cell& cell) {
        const int limit = equipSaleMax();
        if (cell.selectSale) {
            cell.selectSale = false;
            --selection_;
            cell.thumb.resetSelectLine();
        } else if (selection_ >= limit) {
            makeNotice(fmt::format("1度に売却できるのは{}個までです", limit));
        } else {
            cell.selectSale = true;
            ++selection_;
            cell.thumb.setSelectLine("選択中");
        }
        updateSaleStatus();
        if (selection_ == 0) {
            sellBT_.changeEffect();
            setTouchFlag(sellBT_, false);
        } else {
            sellBT_.resetEffect();
            setTouchFlag(sellBT_, true);
        }
    }

    void updateSaleStatus() {
        std::vector<Record> selected;
        for (const Cell& cell : cells_)
            if (cell.selectSale) selected.push_back(cell.record);
        saleCount_.setText(std::to_string(selection_));
        saleCount_.setFill(selection_ >= equipSaleMax() ? rgb(255, 30, 30) : white);
        saleTotal_.setText(number_format(std::round(saleTotal(selected))));
        saleTotal_.fitWidth(82);
    }

    void sellSelected() {
        std::vector<Record> selected;
        for (const Cell& cell : cells_)
            if (cell.selectSale) selected.push_back(cell.record);
        if (selected.empty()) return (void)makeNotice("売却する装備を選んで下さい");
        // A result without `sellDone` changes nothing, so the selection is still there after a
        // sale that did not go through.
        makeSellWindow("eq", selected, [this](const Record& result) {
            if (result["sellDone"].isSet()) makeFunc({}, true);
        });
    }

    void leaveSale() {
        if (saleBar_.alive()) saleBar_.remove();
        makeFunc({}, false);
    }

    // Asks the server in two steps: this request carries `check` and brings the figures for the
    // question, and after the player confirms, `widen` sends the same request without it.
    void expand() {
        retryGetDBdata(outer_, "inventory.php", ScriptBody("equipmax").item("check", 1), [this](const Record& reply) {
            // An error whose info is "gem" passes on to the question, which is given the player's
            // `GEM`; other errors end here, with the server's own message ahead of the fixed one.
            if (reply["result"].is("error") && !reply["info"].is("gem")) {
                if (reply["messe"].present()) return (void)makeNotice(reply["messe"].text());
                if (reply["info"].is("max")) makeNotice("これ以上拡張できません");
                return;
            }
            if (reply["aequipMax"].absent()) return (void)makeNotice("通信エラー");
            const double capacity = earlier().EQUIPMAX.value_or(0);
            confirm(outer_, expansionQuestion(reply, earlier().GEM.value_or(0), capacity),
                    [this, capacity] { widen(capacity); });
        });
    }

    // `capacity` is the value from before the request, kept for the notice: 100 and a reply of 110
    // read as 100→110(+10).
    void widen(double capacity) {
        retryGetDBdata(outer_, "inventory.php", ScriptBody("equipmax"), [this, capacity](const Record& reply) {
            if (succeeded(reply)) {
                const double after = reply["aequipMax"].number();
                makeNotice(fmt::format("装備の所持枠を拡張しました\n{}→{}(+{})", Record(capacity).text(),
                                       Record(after).text(), Record(after - capacity).text()));
                // Stored before the rebuild, because the new header reads the capacity from here.
                earlier().EQUIPMAX = after;
                setTopValue();
                return makeFunc({}, true);
            }
            if (reply["messe"].present()) return (void)makeNotice(reply["messe"].text());
            if (reply["info"].is("gem")) return (void)makeNotice("ジェイルが足りません");
            if (reply["info"].is("max")) return (void)makeNotice("これ以上拡張できません");
            makeNotice("通信エラー");
        });
    }

    Group outer_;
    Record source_;
    std::function<void(const InventoryPress&)> onPress_;
    InventoryOptions options_;
    double width_ = 0;
    double height_ = 0;
    Point center_;
    double contentWidth_ = 0;
    double top_ = 0;
    // Height of the row last placed; `placeCells` sets it with every cell and reads it when a new
    // row begins.
    double rowHeight_ = 0;
    Record heroes_;
    Record hero_;
    Record settings_;
    Popup popup_;
    // Parent of the header, grid, buttons and sale bar, so removing it clears a whole build.
    Group content_;
    Group header_;
    Group gridGroup_;
    Group scrollHost_;
    ScrollView scroll_;
    GridGeometry grid_;
    std::vector<Cell> cells_;
    bool saleMode_ = false;
    int selection_ = 0;
    Image bulk_;
    Image bulkBack_;
    Group saleBar_;
    Text saleCount_;
    Text saleTotal_;
    Button sellBT_;
    Group infoWindow_;
    /// The info window that is open, which goes with the grid.
    std::shared_ptr<Group> infoHolder_ = std::make_shared<Group>();
    // Index into `drawn()`, set by a press and moved by the arrows.
    std::size_t browsePlace_ = 0;
};

} // namespace

// The window object is attached to the returned group, which is how the two functions below find
// it again.
Group makeItemListWindow(Group parent, const Record& source, const InventoryPlace& place,
                         std::function<void(const InventoryPress&)> onPress, InventoryOptions options) {
    const Group outer = newGroup(parent).named("makeItemListWindow");
    outer.attach<InventoryWindow>(outer, source, place, std::move(onPress), std::move(options)).open();
    return outer;
}

// Does nothing for a group without an inventory attached. An open sale mode ends, and its
// selection is lost.
void remakeItemList(Group window, std::optional<std::int64_t> startId, bool transFlag) {
    if (auto* held = window.attached<InventoryWindow>()) held->makeFunc(startId, transFlag);
}

std::vector<Record> itemListRecords(Group window) {
    const auto* held = window.attached<InventoryWindow>();
    return held ? held->drawn() : std::vector<Record>{};
}

} // namespace torva::old
