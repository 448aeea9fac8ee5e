/*
 * Draws an event's shop as a scrolling grid of goods and carries a purchase from the tap to the
 * redrawn page. A tap on a cell either tells why the item cannot be had or opens its popup, then a
 * yes/no question, and a yes sends the request. The goods are read from hub_.eventStageInfo at
 * each drawing, and a granted purchase replaces the whole page instead of changing cells in place.
 * The event and currency numbers stay the same and are handed on to the new page.
 */
#include "old/battle/hub/event_shop_page.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "old/battle/hub/page_parts.hpp"
#include "old/battle/hub/requests.hpp"
#include "old/battle/hub/stage_hub_scene.hpp"
#include "old/common/data/item_picture.hpp"
#include "old/common/icon.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"

namespace torva::old::battle {
namespace {

constexpr int goodsInRow = 4;
constexpr double cellAcross = 80;
constexpr double cellDown = 120;

TextStyle cellText(double size = 10) {
    return {.size = size, .color = white, .outline = outlineFull};
}

std::string pointIcon(const Record& no) {
    return itemPicture(no);
}

/// The currency's name for the shop's questions; none when the master lacks the item.
std::optional<std::string> currencyName(const Record& no) {
    // An empty name counts as missing, so the callers fall back to a general wording instead of
    // showing a sentence with a gap.
    const Record name = _getMaster("items", no)["name"];
    if (!name.isText() || name.text().empty()) return std::nullopt;
    return name.text();
}

} // namespace

void EventShopPage::build() {
    pageBackground(page_, "image/ui/bg/BG_common.png");
    hub_.showMenus();
    // With the page case "eventshop" the way back is the home view. Otherwise the page gives way
    // to the event's stage view.
    hub_.replaceBackButton([this] {
        if (hub_.pageCase() == "eventshop") return (void)gm().setView("mode_home");
        page_.remove();
        hub_.view.reset();
        hub_.eventStageView();
    });
    addHead();
    addGoods();
}

void EventShopPage::addHead() {
    titlePlate(page_, "ショップ", {0, -178});
    const Group owned = newGroup(page_).at(110, -178).named("pointsOwned");
    setImage(owned, "image/ui/common/numberbg_1.png").sized(90, 22);
    setImage(owned, pointIcon(pointNo_)).sized(20, 20).at(-38, 0);
    newText(owned, fmt::format("{}", itemCount(pointNo_.integer())), cellText(12)).anchored(anchor::right).at(38, 0);
}

void EventShopPage::addGoods() {
    const Size shape = screen::size();
    const double top = -150;
    const Group host = newGroup(page_).named("shopGoods");
    // The first column's centre is -1.5 × 80 = -120, which puts the four columns at -120, -40, 40
    // and 120, even about the page's middle.
    const Group rows = newGroup(host).at(-1.5 * cellAcross, top);
    int index = 0;
    for (const Record& goods : shopGoods(hub_.eventStageInfo["event_shop"], eventNo_))
        addCell(rows, goods, index++);
    // An invisible rectangle 20 below the last row lengthens the scrolled content. The integer
    // division rounds the rows up: 5 goods give (5 + 3) / 4 = 2 rows, so it stands at 2 × 120 + 20
    // = 260.
    newRect(rows, 10, 40).at(0, (index + goodsInRow - 1) / goodsInRow * cellDown + 20).withAlpha(0);
    sc::set({.group = rows, .maskGroup = host, .controlRect = {0, top, shape.width, shape.height - 155}});
}

void EventShopPage::addCell(Group rows, const Record& goods, int index) {
    // Integer division turns the index into a place: index 5 is column 1, row 1, so x = 80 and y =
    // 120 + 60 = 180. The extra half cell is there because the contents are laid out around the
    // cell's centre.
    const Group cell = newGroup(rows)
                           .at((index % goodsInRow) * cellAcross, (index / goodsInRow) * cellDown + cellDown / 2)
                           .named(fmt::format("goods{}", goods["no"].text()));
    setImage(cell, "image/ui/base/shopBG.png").sized(76, 112);
    const Icon icon = old::newIcon(cell, goods["item"][1], {0, -22}, goods["item"][2].number());
    setImage(cell, pointIcon(pointNo_)).sized(14, 14).at(-22, 18);
    newText(cell, goods["price"][2].text("0"), cellText(11)).anchored(anchor::left).at(-12, 18);
    newText(cell, fmt::format("あと{}回", goods["times"].text("0")), cellText()).at(0, 36);
    const std::optional<std::string> reason = unavailableReason(goods);
    // Across the greyed icon, on a band of its own that keeps it legible over the picture and inside the cell:
    // below the icon the count and the price leave no room.
    if (reason && goods["open"].isBool() && !goods["open"].isSet() && goods["open_text"].isText()) {
        // Drawn for goods whose open field is an actual false and that bring an opening text.
        // Goods unavailable for another reason are greyed without a band, and the tap tells the
        // reason.
        newRect(cell, 66, 14).at(0, -22).filled(black).withAlpha(0.7).named("openBand");
        newText(cell, goods["open_text"].text() + " 開放",
                {.size = 9, .color = rgb(255, 200, 120), .outline = outlineFull})
            .at(0, -22)
            .fitWidth(62);
    }
    if (reason) icon.changeEffect();
    // The handler keeps the goods and the reason from the time of drawing and does not work the
    // reason out again, so a change in either shows only after a rebuild.
    Push(cell, [this, goods, reason] {
        if (reason) return (void)makeNotice(*reason);
        pressGoods(goods);
    });
}

void EventShopPage::pressGoods(Record goods) {
    const Record currency = goods["price"][1];
    // When nothing can be bought the popup still opens, lower and without the count gauge, so that
    // the item can be looked at.
    const int most = mostPurchasable(itemCount(currency.integer()), goods);
    const double price = goods["price"][2].number();
    ItemInfoOptions options{.position = screen::middle(),
                            .height = most > 0 ? 250.0 : 200.0,
                            .button = {"購入"},
                            .greyButton = most > 0 ? 0 : 1};
    if (most > 0)
        options.countGauge = CountGaugeOptions{
            .numText = "購入数", .priceText = "必要数", .icon = currency, .price = price, .maxNum = most};
    // Reached from the popup's button and also directly at the end of this method, hence its own
    // check of most. The question names the total: a price of 30 and a count of 3 ask for 90.
    // Answer 1 is the first label, "はい".
    const auto ask = [this, goods, currency, most, price](int count, Node popup) {
        const std::optional<std::string> name = currencyName(currency);
        if (most <= 0) return (void)makeNotice(name ? *name + "が足りません" : "必要アイテムが足りません");
        const std::string spent = name ? *name + "を" : "イベントアイテムを";
        showAlert(hub_, fmt::format("{}{}消費して{}個購入しますか？", spent, price * count, count), {"はい", "いいえ"},
                  [this, goods, count, popup](int selected) {
                      if (selected == 1) buy(goods, count, popup);
                  });
    };
    // The button handler needs the popup, but itemInfo returns it only after taking the handler.
    // The shared holder solves this: the handler keeps the pointer, and the popup is put into it
    // afterwards.
    std::shared_ptr<ItemInfoPopup> shown = std::make_shared<ItemInfoPopup>();
    options.onButton = [ask, shown](int) { ask(shown->count(), *shown); };
    *shown = itemInfo(hub_, goods["item"][1], options);
    if (shown->alive()) return;
    // An item that the master does not describe is bought one at a time, without its popup.
    ask(1, {});
}

// A refused purchase shows the server's error and leaves for the home view. After a granted one
// the purchases left are stored before the rebuild, because the new cells print them.
void EventShopPage::buy(Record goods, int count, Node popup) {
    buyEventGoods(hub_, goods, count, eventNo_, [this, goods, popup](const Reply& reply) mutable {
        if (!accepted(reply)) {
            makeNotice(reply.errorText());
            return (void)gm().setView("mode_home");
        }
        popup.remove();
        if (reply["new_times"].present()) goods.set("times", reply["new_times"]);
        makeNotice("購入しました");
        rebuild();
    });
}

// The parent is fetched while the page still hangs from it. A new page also refreshes the points
// owned and the cells' reasons, which are worked out only while drawing.
void EventShopPage::rebuild() {
    const Group parent = page_.parent();
    page_.remove();
    const Group page = centredPage(parent, "eventShop");
    page.attach<EventShopPage>(hub_, page, eventNo_, pointNo_).build();
}

} // namespace torva::old::battle
