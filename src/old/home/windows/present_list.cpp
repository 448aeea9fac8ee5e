/*
 * Fetches the present box and shows it as a scrolling window, one row to a gift. presentWindow()
 * empties the host's list place and sends the request; build() then makes the popup, puts it in
 * that place and lets addRow() draw the gifts. Claims are handed on to presentGet() and
 * presentAllGet(). The place is one node handle attached to the host, which the take, clear and
 * shown functions share, so a window from elsewhere can use it in turn.
 */
#include "old/home/windows/present_list.hpp"

#include "core/earlier_masters.hpp"
#include "core/game_state.hpp"
#include "old/common/data/chara_data.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/icon.hpp"
#include "old/home/parts/window_requests.hpp"
#include "old/home/rules/home_windows.hpp"
#include "old/home/windows/present_claims.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"

namespace torva::old::home {
namespace {

constexpr double windowHeight = listWindowHeight;
constexpr Point windowPlace = listWindowPlace;
/// The empty list's picture stands this far above the window's middle, clear of the notice across the middle of the
/// screen that the claim of the last gifts shows.
constexpr double noDataAboveMiddle = 70;
constexpr double rowSpacing = 72;

struct ListPlace {
    Node window;
};

// The handle is attached on first use, so callers need no setup. It comes back by reference
// because they assign the new window through it.
Node& listPlace(Group host) {
    auto* place = host.attached<ListPlace>();
    return (place ? *place : host.attach<ListPlace>()).window;
}

/// The unit's name, or the item's from the older table, the earlier item master or the currencies.
std::string giftName(const Record& gift) {
    const Record no = gift["no"];
    if (gift["type"].is("role")) {
        const std::string name = getCharaData(no)["name"].text();
        return name.empty() ? "ユニットNo." + no.text() : name;
    }
    // A table is asked only when the one before gave an empty name, so the currencies win over
    // both item masters. A number unknown to all three is shown as "No." and the number.
    std::string name = currencyName(no.integer());
    if (name.empty()) name = _getMaster("items", no)["name"].text();
    if (name.empty()) name = getITEMMASTER(no)["name"].text();
    return name.empty() ? "No." + no.text() : name;
}

void addRow(Group host, Group rows, const Record& gift, double y, double width) {
    const Group row = newGroup(rows).at(0, y);
    setImage(row, "image/ui/home/present_row.png");
    // A row's origin is its middle, so the contents start 10 inside its left edge.
    const double left = -width / 2 + 10;
    const bool equipment = gift["type"].is("equip");
    IconOptions look;
    if (gift["type"].is("role")) look.imgPath = "image/document/icon/role_" + gift["no"].text() + ".png";
    newIcon(row, gift["no"], {left + 26, 0}, equipment ? 0 : gift["qty"].number(), look);
    // A long title reaches over the claim button: it stands clear above the button's top.
    newText(row, gift["title"].text(), {.size = 13, .color = white})
        .fitWidth(185)
        .anchored(anchor::left)
        .at(left + 56, -23);
    const std::string name = giftName(gift);
    const Image claim = setImage(row, "image/ui/home/getBtn.png").at(width / 2 - 38, 0);
    // The name and the deadline end short of the claim button beside them.
    const double valueLeft = left + 112;
    // With a width of 280 and a claim picture 80 wide at scale 1, left is -130, valueLeft -18 and
    // the button's left edge 62. That leaves 62 - 4 + 18 = 76, which is below the limit of 110.
    const double room = std::min(110.0, claim.x() - claim.width() * claim.xScale() / 2 - 4 - valueLeft);
    newText(row, "アイテム名", {.size = 10, .color = rgb(200, 200, 200)}).anchored(anchor::left).at(left + 56, 0);
    newText(row, name, {.size = 11, .color = white}).fitWidth(room).anchored(anchor::left).at(valueLeft, 0);
    newText(row, "受取期限", {.size = 10, .color = rgb(200, 200, 200)}).anchored(anchor::left).at(left + 56, 18);
    newText(row, presentDeadline(gift["viewlimit"].text()), {.size = 11, .color = white})
        .fitWidth(room)
        .anchored(anchor::left)
        .at(valueLeft, 18);
    // The id and name are copied into the handler, since the gift belongs to build()'s loop and is
    // gone when the button is pressed.
    Push(claim, [host, id = gift["id"], name] { presentGet(host, id, name); });
}

void build(Group host, const Reply& reply) {
    const Popup popup =
        makePopupWindow({.position = windowPlace, .height = windowHeight, .closeMode = CloseMode::CornerButton});
    insertPopup(host, popup);
    // If the list was asked for twice, the window of the later reply removes that of the earlier
    // one here, so they don't pile up.
    takeListWindowPlace(host, popup);
    const double width = popup.getWidth();
    const double top = -windowHeight / 2;
    setImage(popup, "image/ui/window/window_title.png").at(0, top);
    newText(popup, "プレゼント", {.size = 17, .color = white}).at(0, top);
    // Without a set boolean in allflag the window ends with the picture: neither rows nor the
    // button for all are made.
    const bool listed = reply["allflag"].isSet() && reply["allflag"].isBool();
    if (!listed) {
        setImage(popup, "image/ui/base/no_data.png").at(0, -noDataAboveMiddle).named("noData");
        return;
    }
    // The button stands inside the window's foot, below the list.
    makeGeneralButton(popup, "image/ui/button/generic_m4.png", "一括受け取り", {.size = 14})
        .at(0, windowHeight / 2 - 24)
        .named("receiveAll")
        .onPress([host] { presentAllGet(host); });
    const Group area = newGroup(popup);
    const Group rows = newGroup(area).at(0, top + 20);
    // Rows are placed by their middle: 36, 108, 180 and so on, so the first one begins right at
    // the list's upper edge.
    double y = rowSpacing / 2;
    for (const Record& gift : sortedPresents(reply["present"])) {
        addRow(host, rows, gift, y, width - 20);
        y += rowSpacing;
    }
    // The list runs from -150 for 280 down to 130, which keeps it above the button at 146.
    sc::set({.group = rows,
             .maskGroup = area,
             .controlRect = {0, top + 20, width - 20, windowHeight - 60},
             .scroll = scrollbar::normal});
}

} // namespace

void takeListWindowPlace(Group host, Node window) {
    // The comparison lets a window that already holds the place be given again without being
    // removed.
    if (listPlace(host) != window) listPlace(host).remove();
    listPlace(host) = window;
}

void clearListWindowPlace(Group host) {
    listPlace(host).remove();
    // The handle is emptied too, so the place no longer refers to the removed window.
    listPlace(host) = {};
}

bool listWindowShown(Group host) {
    return listPlace(host).alive();
}

void presentWindow(Group host) {
    clearListWindowPlace(host);
    send(host, presentList(), [host](const Reply& reply) { build(host, reply); });
}

} // namespace torva::old::home
