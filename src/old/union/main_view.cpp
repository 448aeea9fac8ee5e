/*
 * Draws the union hub with its turning buildings, and the shop that opens over it. mainView
 * empties and refills the scene's main and background groups, then hangs the buildings and the
 * board, ranking and mission controls on one hub group. Shop and construction presses pass through
 * membershipCheck first, while management opens directly. Shop works in a loop: load asks for the
 * stock, build redraws the window from the reply, a tile opens a purchase popup, and a completed
 * purchase leads back to load, so the remaining counts come from the server.
 */
#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/sorting.hpp"
#include "old/common/equipment/count_selector.hpp"
#include "old/common/icon.hpp"
#include "old/union/missions/missions.hpp"
#include "old/union/rankings.hpp"
#include "old/union/requests.hpp"
#include "old/union/union_scene.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::unions {
namespace {

// Item id of the coin the shop charges, used as the key under "items" in the user data. The icon
// paths below carry the same number, so both must change together.
constexpr int unionCoin = 10011;

int unionCoins() {
    return USER_DATA()["items"][unionCoin]["num"].integer();
}

struct Building {
    const char* image;
    const char* label;
    Point at;
    double turn; ///< Of the ring, in milliseconds a turn; negative anticlockwise.
    bool swings;
};

/// A building with its turning ring and label; a press runs `open`.
Group addBuilding(Group hub, const Building& building, Action open) {
    const Group group = newGroup(hub).at(building.at);
    if (building.image[0] != '\0') {
        Image art = setImage(group, building.image).sized(130, 110);
        if (building.swings) repeatMotionB(art, 2000, {.scale = art.xScale() * 1.02});
        Push(art, open);
    }
    Image ring = setImage(group, "image/ui/union/union_circle.png").sized(56, 56).at(-45, 40);
    // The size of turn sets the time and its sign the direction: 11000 turns by 360 in 11 seconds,
    // -12000 by -360 in 12.
    repeatMotion(ring, std::abs(building.turn), {.rotation = building.turn > 0 ? 360 : -360});
    flashing(ring, 2000, 0.3);
    Image label = setImage(group, building.label).sized(60, 24).at(-45, 40);
    Push(label, std::move(open));
    return group;
}

/// The union shop in the window group; each build comes from a fresh reply.
class Shop {
public:
    explicit Shop(UnionScene& scene) : scene_(scene) {}

    void load() {
        send(scene_, Request{RequestCode::Shop}.value("gid", scene_.unionInfo["gid"]), [this](const Reply& reply) {
            if (!reply.ok()) return makeNoticeWindow(reply.errorText());
            build(reply["shop_items"]);
        });
    }

private:
    void build(const Record& rows) {
        scene_.windowGroup.removeChildren();
        const Group window = newGroup(scene_.windowGroup);
        const Size size = screen::size();
        setImage(window, "image/ui/bg/BG_common.png").sized(size.width, size.height);
        setImage(window, "image/ui/union/0.png").sized(size.width * 1.3, size.height * 1.3);
        newBlocker(window);
        setImage(window, "image/ui/union/title_plate.png").sized(200, 36).at(0, -200);
        newText(window, "ショップ", {.size = 16, .color = white, .outline = outlineFull}).at(0, -200);
        setImage(window, "image/document/icon/10011.png").sized(24, 24).at(90, -170);
        coins_ = newText(window, std::to_string(unionCoins()), {.size = 13, .color = white, .outline = outlineFull})
                     .anchored(anchor::left)
                     .at(106, -170);
        newRect(window, size.width, 3).filled(rgb(200, 170, 90)).at(0, -152);
        newRect(window, size.width, 3).filled(rgb(200, 170, 90)).at(0, 170);
        Group front = layers().front_ui;
        // The back button sits in the front_ui layer, so clearing windowGroup does not take it
        // away. As build runs again after a purchase, the previous button is removed before its
        // successor is made.
        scene_.windowBack.remove();
        scene_.windowBack = setBackButton(front, [this] { close(); }).at(25, 25);
        back_ = true;

        const Group mask = newGroup(window);
        const Group tiles = newGroup(mask).at(0, -145);
        int index = 0;
        for (const Record& row : tableSort(rows, "order", SortOrder::Ascending, {.child = "data"})) {
            // Four tiles to a row, 80 apart across and 120 down: index 5 lands at -120 + 80 * 1 =
            // -40 and 62 + 120 * 1 = 182. The row relies on index / 4 being an integer division.
            addTile(tiles, row, {-120.0 + 80 * (index % 4), 62.0 + 120 * (index / 4)});
            ++index;
        }
        sc::set({.group = tiles,
                 .maskGroup = mask,
                 .controlRect = {0, -145, size.width, size.height - 130},
                 .scroll = scrollbar::normal});
    }

    void addTile(Group tiles, const Record& row, Point at) {
        const Group tile = newGroup(tiles).at(at);
        const Record data = row["data"];
        const int times = row["times"].integer();
        Image frame = setImage(tile, "image/ui/base/shopBG.png").sized(74, 112);
        old::Icon icon = old::newIcon(tile, data["item"][1], {0, -22}, data["item"][2].number());
        setImage(tile, "image/document/icon/10011.png").sized(16, 16).at(-18, 22);
        newText(tile, data["price"][2].text(), {.size = 11, .color = white, .outline = outlineFull}).at(8, 22);
        newText(tile, fmt::format("あと{}回", times), {.size = 10, .color = white, .outline = outlineFull}).at(0, 42);
        // A tile with no purchases left stays on show, but its icon gets changeEffect and its
        // press gives a notice instead of the popup.
        if (times <= 0) {
            icon.changeEffect();
            return Push(frame, [] { makeNoticeWindow("これ以上購入出来ません"); });
        }
        Push(frame, [this, row] { openItem(row); });
    }

    void openItem(const Record& row) {
        const Record data = row["data"];
        const Popup popup = makePopupWindow({.height = 250, .closeMode = CloseMode::CornerButton});
        const Group body = newGroup(popup);
        const Record master = _getMaster("items", data["item"][1]);
        (void)old::newIcon(body, data["item"][1], {-90, -70}, data["item"][2].number());
        // If the master record has no name, the id stands in, so item 205 would read "No.205".
        newText(body, master["name"].text(std::string("No.") + data["item"][1].text()), {.size = 14, .color = white})
            .anchored(anchor::left)
            .at(-55, -80)
            .fitWidth(170);
        newText(body, "購入数", {.size = 11, .color = white}).at(0, -25);
        const Text price = newText(body, "", {.size = 12, .color = white}).at(0, 50);
        const int unit = data["price"][2].integer();
        // Handed to the selector as its callback, and called once by hand with 1 below because the
        // price text starts out empty. With a unit price of 30, a count of 3 shows 90.
        const auto showPrice = [price, unit](int count) { price.setText(fmt::format("必要数 {}", unit * count)); };
        const old::CountSelector selector = old::newCountSelector(body, row["times"].integer(), showPrice);
        selector.at(0, 10);
        showPrice(1);
        setImage(body, "image/document/icon/10011.png").sized(18, 18).at(-55, 50);
        makeGeneralButton(body, "image/ui/button/generic_m4.png", "購入", {.size = 14})
            .at(0, 95)
            .onPress([this, data, selector, unit, popup] {
                // Read when the button is pressed, then fixed for both the question and the
                // request, so the number bought is the number agreed to.
                const int count = selector.count();
                confirm(scene_, fmt::format("ユニオンコイン{}を消費して{}個購入しますか？", unit * count, count),
                        [this, data, count, popup] { buy(data, count, popup); });
            });
    }

    void buy(const Record& data, int count, Popup popup) {
        // What was bought, and the coins paid, are filed even when the hub has gone by the time the reply comes.
        const auto file = [](const Reply& reply) {
            if (reply.ok()) UnionScene::updateItem(reply);
        };
        send(scene_, Request{RequestCode::Buy}.value("no", data["no"]).number("num", count).files(file),
             [this, popup](const Reply& reply) {
                 // Code 9000 also sends the player to mode_union; after another error the popup
                 // stays open under the notice.
                 if (!reply.ok()) {
                     makeNotice(reply.errorText());
                     if (reply.errorCode().is(9000)) scene_.leaveTo("mode_union");
                     return;
                 }
                 popup.remove();
                 // Corrects the total in the window still standing, as the redraw has to wait for
                 // the reply to load.
                 coins_.setText(std::to_string(unionCoins()));
                 makeNoticeWindow("購入しました");
                 // Clears the layer the back button stands in; build puts a new button there once
                 // load has its reply.
                 layers().front_ui.removeChildren();
                 load();
             });
    }

    void close() const {
        layers().front_ui.removeChildren();
        scene_.windowGroup.removeChildren();
    }

    UnionScene& scene_;
    Text coins_;
    bool back_ = false;
};

} // namespace

// Shop is attached to windowGroup itself rather than to the window inside it, since build empties
// that group's children at each redraw while the Shop goes on working.
void openShop(UnionScene& scene) {
    scene.windowGroup.attach<Shop>(scene).load();
}

// Can be run again on the same scene, as both groups it draws in are emptied first; whatever stood
// in mainGroup, an open management window included, goes with them.
void mainView(UnionScene& scene) {
    scene.mainGroup.removeChildren();
    scene.bgGroup.removeChildren();
    const Size size = screen::size();
    setImage(scene.bgGroup, "image/ui/bg/SBG_union.png").sized(size.width, size.height);
    newParticle(scene.bgGroup, "image/effect/generic4/hanyo4.json", "image/effect/generic4/hanyo4.png");
    setImage(scene.bgGroup, "image/ui/union/name_plate.png").sized(180, 32).at(0, -212);
    newText(scene.bgGroup, scene.unionInfo["name"].text(), {.size = 13, .color = white, .outline = outlineFull})
        .at(0, -212)
        .fitWidth(80);

    // The menus are put away while the hub is up, and the back button puts them back before
    // leaving for mode_home.
    UnionScene::removeMenus();
    setBackButton(scene.mainGroup, [&scene] {
        scene.putMenus();
        scene.leaveTo("mode_home");
    }).at(-135, -212);

    const Group hub = newGroup(scene.mainGroup);
    addBuilding(hub, {"image/ui/union/union_shop.png", "image/ui/union/shop.png", {70, 20}, 11000, true},
                [&scene] { scene.membershipCheck([&scene] { openShop(scene); }); });
    const Group home =
        addBuilding(hub, {"image/ui/union/union_home.png", "image/ui/union/home.png", {0, -120}, -12000, false},
                    [&scene] { openManagement(scene); });
    // Kept on the scene because the management window refreshes it after an application is
    // answered. It starts hidden and is then left to applicationBadgeCheck.
    scene.homeBadge = setImage(home, "image/ui/globalmenu/batch.png").sized(21, 21).at(-72, 28).hidden();
    scene.applicationBadgeCheck(scene.homeBadge);
    addBuilding(hub, {"image/ui/union/union_build.png", "image/ui/union/build.png", {-75, -10}, 13000, true},
                [&scene] { scene.membershipCheck([&scene] { openConstruction(scene); }); });
    addBoardControls(scene, hub);
    addRankingButton(scene, hub);
    addMissionButton(scene, hub);
    startUnionGuide(scene);
}

} // namespace torva::old::unions
