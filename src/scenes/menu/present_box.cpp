/*
 * Shows the waiting gifts and lets the player take them one by one or all at once. presentWindow
 * opens the window once a list has arrived, and a PresentBox attached to it draws that list. After
 * a gift is taken the box does not edit its rows but asks the server for a new list and draws its
 * content again. Storing what was granted is left to the request functions. The menu badge and the
 * presentBatch flag are cleared from the same count that the box displays.
 */
#include "scenes/menu/present_box.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "core/sorting.hpp"
#include "platform/clock.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/rewards/special_reveal.hpp"
#include "scenes/menu/requests.hpp"
#include "scenes/menu/window_parts.hpp"
#include "toolkit/button.hpp"
#include "toolkit/label.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::menu {
namespace {

constexpr double fadeInTime = 500;
constexpr int defaultLimit = 50;
constexpr Bounds listArea{-256, -112, 130, 118};
constexpr double sideX = 208;

struct GiftKind {
    std::string_view type;
    IconKind icon;
    std::string_view master;
};

// Tells which icon and which master table a gift uses. An unknown or missing type counts as an
// item, so a new unit type needs a line in this table.
GiftKind kindOf(const Record& gift) {
    constexpr GiftKind units[] = {{"chara", IconKind::Chara, "chara_master"},
                                  {"fairy", IconKind::Fairy, "fairy_master"},
                                  {"equip", IconKind::Equip, "equip_master"}};
    for (const GiftKind& kind : units)
        if (gift["type"].is(kind.type)) return kind;
    return {"item", IconKind::Item, "item_master"};
}

std::string expiryOf(const Record& gift) {
    const std::string limit = gift["viewlimit"].text();
    // The all-zero date marks a gift without a deadline; other values are shown as the server
    // wrote them.
    return limit == "0000-00-00 00:00:00" ? "期限なし" : limit + "まで";
}

// Handlers capture `this`, so the box must live as long as the window that it is attached to.
class PresentBox {
public:
    PresentBox(FullScreenWindow window, Node badge) : window_(window), badge_(badge) {}

    // Draws one reply into a new content group. It does not remove the former group, which reload
    // does beforehand.
    void show(const Reply& list) {
        content_ = newGroup(window_);
        newRoundedRect(content_, listArea.width() + 14, listArea.height() + 12, 4)
            .at(listArea.center() + Point{2, 0})
            .filled(black.withAlpha(0.45));
        addCount(list);
        const Button all =
            makeGeneralButton(content_, "image/ui/menu_btnex.png", "一括受取", {.xScale = 0.95, .yScale = 0.7});
        all.at(sideX, -18);
        // The flag decides between the list and the picture for an empty box. Without it the
        // button keeps its place but gets the changed look and no press handler.
        if (list["allflag"] == Record(true)) {
            all.onPress([this] { receiveAll(); });
            newRowList(content_, {.area = listArea, .pitch = 54}, tableSort(list["present"], "id"),
                       [this](Group row, const Record& gift) { drawGift(row, gift); });
        } else {
            all.changeEffect();
            setImage(content_, "image/ui/nodata.png").at(listArea.center());
        }
    }

private:
    void addCount(const Reply& list) {
        const bool counted = !list["present_count"].text().empty();
        const int count = list["present_count"].integer();
        const Group plate = newGroup(content_).at(sideX, -88);
        setImage(plate, "image/ui/menu_base.png");
        newText(plate, "プレゼント数", {.size = 11, .color = accentColor}).at(0, -12);
        // The server's limit is considered only if the reply has a count, and 50 stands in
        // otherwise. A count of 12 with a limit of 100 reads "12/100".
        const int limit = counted ? list["present_limit"].integer(defaultLimit) : defaultLimit;
        newText(plate, fmt::format("{}/{}", count, limit), {.size = 16, .color = white}).at(0, 9);
        // Past this point the box is empty, so the local flag and the badge must both go, or the
        // menu would still announce gifts.
        if (count > 0) return;
        USER_DATA().set("presentBatch", false);
        badge_.setVisible(false);
    }

    void drawGift(Group row, const Record& gift) {
        constexpr double textLeft = -128;
        const GiftKind kind = kindOf(gift);
        // Units are given a count of 0; the quantity matters for items alone.
        newIcon(row, gift["no"], kind.icon, {.count = kind.icon == IconKind::Item ? gift["qty"].number() : 0})
            .at(-162, 0);
        newLabel(row, gift["title"].text(), 10, {textLeft, -16}, accentColor).fitWidth(185);
        newLabel(row, _getMaster(kind.master, gift["no"])["name"].text(), 13, {textLeft, 0}).fitWidth(110);
        const Text caption = newLabel(row, "受取期限:", 9, {textLeft, 16}, quietColor);
        newLabel(row, expiryOf(gift), 9, rightOf(caption, 3), quietColor).fitWidth(110);
        setImage(row, "image/ui/Chat_line.png").sized(370, 2).at(0, 27);
        // The id is copied because the handler outlives the `gift` reference that the row was
        // drawn from.
        makeGeneralButton(row, "image/ui/menu_btn1.png").at(146, 0).onPress([this, id = gift["id"]] { receive(id); });
    }

    void receive(const Record& id) {
        receivePresent(window_, id, [this](const Reply&) {
            makeGlobalMenuUpdate();
            reload();
        });
    }

    void receiveAll() {
        receiveAllPresents(window_, unlessRefused([this](const Reply& reply) { showReceived(reply); }));
    }

    void showReceived(const Reply& reply) {
        // If several partners arrive at once, the reveal is played for the first in the reply. It
        // belongs to the current visit, not to this window.
        if (const auto newcomers = reply["getPartners"].values(); !newcomers.empty())
            newGachaEffectSP(gm().visit(), newcomers.front()["no"].integer(), {});
        makeGlobalMenuUpdate();
        reload();
        // Without a count nothing is known to have arrived, and the reloaded box tells what is left.
        if (const std::string count = reply["presentCount"].text(); !count.empty())
            after(gm().visit(), 100, [count] { makeNoticeWindow(count + "個受け取りました"); });
    }

    /// Keeps the blurred capture, since a fresh one would be of the reveal.
    void reload() {
        // The title and the backdrop hang on the window itself and survive this. If the new
        // request is refused, a notice appears and the content stays away.
        content_.remove();
        requestPresents(window_, unlessRefused([this](const Reply& list) {
                            show(list);
                            // Must follow show, which has just put a new group into content_. The
                            // first display needs no such fade, since the window itself fades in
                            // over the same time.
                            tween::from(content_, {.time = fadeInTime, .alpha = 0});
                        }));
    }

    FullScreenWindow window_;
    Node badge_;
    // Holds what a reload replaces: the panel, the count plate, the button and the list.
    Group content_;
};

} // namespace

void presentWindow(Node badge) {
    // The window is opened inside the handler, so a refused request shows its notice without
    // leaving an empty window behind.
    requestPresents(gm().visit(), unlessRefused([badge](const Reply& list) {
                        const FullScreenWindow window = openFullScreenWindow({.fadeIn = fadeInTime});
                        addWindowTitle(window, "プレゼント");
                        window.attach<PresentBox>(window, badge).show(list);
                    }));
}

} // namespace torva::menu
