/*
 * Runs the shop screen: init picks the tab and the way back, play moves phase_ from loading the
 * tables to the built view, and final takes the screen down. A tab's rows are built by buildList
 * once the lineup asked for by shopDateList arrives. Tiles lead through openPurchaseWindow and
 * askToBuy to a purchase request, while charge and pack rows are handed to storeFlow. Purchase
 * replies are filed into the shared user data. refreshTime_, filled by several replies, drives the
 * countdown and the renewal check in refreshTimer.
 */
#include "old/commerce/shop_scene.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/sound_player.hpp"
#include "old/commerce/page_strip.hpp"
#include "old/commerce/requests.hpp"
#include "old/commerce/store_flow.hpp"
#include "old/common/data/item_picture.hpp"
#include "old/common/frame/head_and_menu.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/frame/scene_exit.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/icon.hpp"
#include "old/common/store/shop_icon.hpp"
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/content_list.hpp"
#include "toolkit/countdown.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::commerce {
namespace {

constexpr Color grey60 = rgb(150, 150, 150);
constexpr double tileGap = 74;
/// The four tabs stand side by side in the portrait width.
constexpr double tabWidthShare = 0.82;
constexpr double rowHeight = 64;
constexpr double bannerWidth = 300;
constexpr double bannerHeight = 56;
constexpr std::array<std::string_view, 4> tabLabels{"常設", "限定", "チャージ", "パック"};
// One absent table makes play ask for the set, and the reply is filed by these same names, so a
// table that a tab reads has to stand here.
constexpr std::array<std::string_view, 6> shopTables{"shops",          "items",      "shop_renovates",
                                                     "shop_discounts", "shop_gifts", "recharges"};

double now() {
    return static_cast<double>(wallClock());
}

// The name in `items` comes first; the words here are fallbacks. Only 10002 and 10001 have their
// own, so 11002 falls back to the general word.
std::string currencyName(int currency) {
    return _getMaster("items", currency)["name"].text(currency == crystalItem ? "ジェイル"
                                                      : currency == 10001     ? "銀貨"
                                                                              : "アイテム");
}

} // namespace

void ShopScene::init(const Record&) {
    bgm().loadPlay("sound/document/bgm/home.wav");
    const Record post = NOWVIEDATA().post;
    // A post that is not a map counts as none, which gives the charge tab and the way back to the
    // base.
    const std::optional<Record> entry = post.isMap() ? std::optional<Record>(post) : std::nullopt;
    shopTab_ = entryTab(entry);
    wayBack_ = wayBack(entry);
    gameGroup_ = newGroup(root());
    makeHeadAndMenu("base");
    // The store flow gets shopDateList as a callback, so that it can have the lineup asked for
    // again.
    storeFlow().beginVisit(*this, [this] { shopDateList(); });
    phase_ = 0;
}

void ShopScene::play() {
    switch (phase_) {
    case 0:
        phase_ = 1;
        initFucn();
        break;
    case 1: {
        // Phase 2 has no case of its own, so later calls do nothing until the reply sets 10.
        // Without this step the request would go out again on each call.
        phase_ = 2;
        const bool cached =
            std::ranges::all_of(shopTables, [](std::string_view table) { return _getMaster(table).present(); });
        if (cached) {
            phase_ = 10;
            break;
        }
        send(*this, shopMasters(), [this](const Reply& reply) {
            // A table that the reply lacks leaves the entry in DB_MASTER_DATA as it was.
            for (std::string_view table : shopTables)
                if (reply["db"][table].present()) DB_MASTER_DATA().set(table, reply["db"][table]);
            phase_ = 10;
        });
        break;
    }
    case 10:
        loading::stopFunc();
        phase_ = 20;
        initView();
        break;
    // Reached only after initView has run, since the countdown shares the layout built there.
    case 20: refreshTimer(); break;
    default: break;
    }
}

void ShopScene::touch(const TouchEvent& event) {
    releaseOnTouch(event);
}

void ShopScene::final() {
    leaveScene();
    delBackButton();
    // The back button and the finger stand on the front_ui layer, outside gameGroup_, so emptying
    // that group would leave them behind.
    backButton_.remove();
    lead_.remove();
    gameGroup_.removeChildren();
}

/// The finger points at the back button from its right, over the gap before the title, clear of the tabs below.
void ShopScene::markTheWayBack() {
    // Removing the old group first keeps a second call from leaving two fingers. The new one is
    // placed from backButton_, so the button must be set before this runs.
    lead_.remove();
    lead_ = newGroup(layers().front_ui).named("shopLead");
    newGuideFinger(
        lead_, {.position = backButton_.position() + Point{58, 0}, .rotation = -45, .flip = FingerFlip::Horizontal});
}

void ShopScene::initFucn() {
    loading::playFunc();
}

void ShopScene::initView() {
    const Size screenSize = screen::size();
    backButton_.remove();
    // Beside the title, between the head bar and the tabs.
    backButton_ = setBackButton(layers().front_ui,
                                [scene = wayBack_] {
                                    // The scene's name was copied when the button was made, so
                                    // this handler reads no member of the scene.
                                    delBackButton();
                                    gm().setView(scene);
                                })
                      .scaledBy(0.85)
                      .at(24, setting().HEADER_HEIGHT + 18);
    // Back to a lesson, which the finger marks as the lesson's way on. It comes with no veil, so that what the
    // player came for can be bought first.
    if (wayBack_ != "mode_base" && tutorialCheck()) markTheWayBack();
    newRect(gameGroup_, screenSize.width, screenSize.height)
        .at(screenSize.width / 2, screenSize.height / 2)
        .filled(rgb(20, 30, 40));
    setImage(gameGroup_, "image/ui/bg/BG_common.png").at(screenSize.width / 2, screenSize.height / 2).scaledBy(1.5);
    newRect(gameGroup_, 160, 24).at(screenSize.width / 2, setting().HEADER_HEIGHT + 16).filled(rgb(60, 40, 20));
    newText(gameGroup_, "ショップ", {.size = 14, .color = white})
        .at(screenSize.width / 2, setting().HEADER_HEIGHT + 16);
    // The rows and the tabs have a group each, because buildList empties one and addTabs the
    // other. Both must exist before the calls below.
    shopListGroup_ = newGroup(gameGroup_);
    tabGroup_ = newGroup(gameGroup_);
    addTabs();
    addBanners();
    shopBuyCount_ = 1;
    shopDateList();
}

// Builds the whole row anew, as the mark of the chosen tab depends on which buttons get
// changeEffect. The centres lie 77 apart, at 44, 121, 198 and 275.
void ShopScene::addTabs() {
    tabGroup_.removeChildren();
    shopTabs_.clear();
    const double y = setting().HEADER_HEIGHT + 46;
    for (int tab = 1; tab <= 4; ++tab) {
        Button button =
            makeGeneralButton(tabGroup_, "image/ui/button/generic_m2.png", tabLabels[static_cast<std::size_t>(tab - 1)],
                              {.size = 11, .xScale = artScale * tabWidthShare})
                .at(44 + 77.0 * (tab - 1), y);
        // The chosen tab is the one left without the effect. It still takes presses, which ask for
        // its list again.
        if (static_cast<ShopTab>(tab) != shopTab_) button.changeEffect();
        button.onPress([this, tab] { selectTab(static_cast<ShopTab>(tab)); });
        shopTabs_.push_back({button, static_cast<ShopTab>(tab)});
    }
}

/// The banners of the lineup reply; a tap shows the tab that a banner names.
void ShopScene::addBanners() {
    send(*this, shopLineup(), [this](const Reply& reply) {
        const Size screenSize = screen::size();
        // The centre lies 94 below the header and the frame is 60 high, so it ends at 124, 2 above
        // the list that buildList starts at 126.
        const Group frame =
            newGroup(gameGroup_).at(screenSize.width / 2, setting().HEADER_HEIGHT + 66 + bannerHeight / 2);
        newRect(frame, bannerWidth + 4, bannerHeight + 4).filled(rgb(90, 70, 40));
        // Both vectors grow together, so a page of the strip is also the index of its link.
        std::vector<std::string> pictures;
        std::vector<int> links;
        for (const Record& banner : reply["banner"].values()) {
            pictures.push_back(banner["img"].text());
            links.push_back(banner["link"].integer());
        }
        addPageStrip(frame, pictures, {.page = {bannerWidth, bannerHeight}, .onTap = [this, links](std::size_t page) {
                                           // A link outside 1 to 4 names no tab, and a tap on its
                                           // banner does nothing.
                                           if (page < links.size() && links[page] >= 1 && links[page] <= 4)
                                               selectTab(static_cast<ShopTab>(links[page]));
                                       }});
    });
}

void ShopScene::selectTab(ShopTab tab) {
    // Set first, because addTabs marks the buttons from it and buildList reads it later.
    shopTab_ = tab;
    addTabs();
    shopDateList();
}

// The old rows stay until the reply comes. The tab is looked at only then, so a lineup asked for
// under one tab still builds whichever tab is chosen by the time it arrives.
void ShopScene::shopDateList() {
    send(*this, shopLineup(), [this](const Reply& reply) { buildList(reply.data()); });
}

void ShopScene::buildList(const Record& reply) {
    shopListGroup_.removeChildren();
    // This button hangs in gameGroup_, so emptying the list's group does not take it away. On the
    // limited tab askRefreshTime can bring it back.
    if (refreshBtn_.alive()) refreshBtn_.remove();
    const Size screenSize = screen::size();
    const double top = setting().HEADER_HEIGHT + 70 + bannerHeight;
    const double height = screenSize.height - top - setting().FOOTER_HEIGHT - 4;
    const Group list = newGroup(shopListGroup_);
    switch (shopTab_) {
    case ShopTab::Normal: addTiles(byOrder(_getMaster("shops")), list); break;
    case ShopTab::Limit:
        addTiles(limitedLineup(_getMaster("shop_renovates"), reply["shop"]["refresh_shop"]), list);
        askRefreshTime();
        break;
    case ShopTab::Charge: addChargeRows(list); break;
    case ShopTab::Campaign:
        // The gift state serves twice: it decides which packs are listed, then gives each row its
        // purchases left and its end.
        addPackRows(packsOnSale(_getMaster("shop_gifts"), reply["shop"]["gift"], now()), reply["shop"]["gift"], list);
        break;
    }
    const Group host = newGroup(shopListGroup_);
    sc::set({.group = list,
             .maskGroup = host,
             .controlRect = {screenSize.width / 2, top, screenSize.width - 10, height},
             .scroll = scrollbar::normal});
    // Rows count their height from the list's own zero; this shift puts the first of them below
    // the banners.
    list.setY(top);
}

// Lays four tiles to a row, with columns 111 and 37 to either side of the middle. Index 5 falls in
// column 1 of row 1, which is 37 left of the middle at height 52 + 96 = 148.
void ShopScene::addTiles(const std::vector<Record>& rows, Group list) {
    const Size screenSize = screen::size();
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // Copied for the press handler: the vector is a temporary of buildList and is gone by the
        // time a tile is pressed.
        const Record row = rows[index];
        const Point at{screenSize.width / 2 - tileGap * 1.5 + tileGap * static_cast<double>(index % 4),
                       52 + 96.0 * static_cast<double>(index / 4)};
        // `price` holds the currency at [1] and the amount at [2]; `item` holds the item's number
        // at [1] and its count at [2]. openPurchaseWindow reads the same places.
        const Group tile = newShopIcon(list, row["item"][1], at,
                                       {.currency = row["price"][1].integer(),
                                        .price = row["price"][2].number(),
                                        .count = row["item"][2].number()});
        Push(tile, [this, row] { openPurchaseWindow(row); });
    }
}

void ShopScene::addChargeRows(Group list) {
    const Size screenSize = screen::size();
    newText(list, "※おまけはチャージボーナスには加算されません", {.size = 9, .color = white})
        .at(screenSize.width / 2, 8);
    // The height is that of a row's centre: 24 + 32 = 56 for the first, which clears the note
    // above, then 120 for the second.
    double y = 24 + rowHeight / 2;
    for (const Record& row : byOrder(_getMaster("recharges"), "no")) {
        const Group line = newGroup(list).at(screenSize.width / 2, y);
        newRect(line, screenSize.width - 20, rowHeight - 6).filled(rgb(30, 40, 70));
        setImage(line, fmt::format("image/ui/base/crystalN200-{}.png", row["no"].integer())).sized(44, 44).at(-118, 0);
        newText(line, row["name"].text(), {.size = 12, .color = white}).anchored(anchor::left).at(-90, -12);
        std::string amount = row["diamond"].text() + "個";
        // A bonus of 0 adds nothing; 100 with a bonus of 20 reads "100個 +おまけ20個".
        if (row["extra_reward"].number() > 0) amount += " +おまけ" + row["extra_reward"].text() + "個";
        newText(line, amount, {.size = 10, .color = rgb(255, 220, 80)}).anchored(anchor::left).at(-90, 10);
        newText(line, "￥" + row["price"].text(), {.size = 13, .color = white}).anchored(anchor::right).at(140, 0);
        Push(line, [row] { storeFlow().chargeTapped(row); });
        y += rowHeight;
    }
    // This tab shows no countdown, but refreshTimer watches for the renewal on every tab and needs
    // the moment.
    send(*this, refreshTime(), [this](const Reply& reply) { refreshTime_ = reply["refreshtimestamp"].number(); });
}

void ShopScene::addPackRows(const std::vector<Record>& rows, const Record& giftState, Group list) {
    const Size screenSize = screen::size();
    // A row's plate is taller than the other tabs' rows: its top keeps clear of the list's upper edge.
    constexpr double plateHeight = rowHeight + 14;
    // The first centre lies at 39 + 6 = 45 and each next one 84 further, which leaves 6 between
    // plates of 78.
    double y = plateHeight / 2 + 6;
    for (const Record& row : rows) {
        const Group line = newGroup(list).at(screenSize.width / 2, y);
        Push(newRect(line, screenSize.width - 20, plateHeight).filled(rgb(40, 30, 60)),
             [row] { storeFlow().packTapped(row); });
        newText(line, row["giftname"].text(), {.size = 12, .color = white})
            .anchored(anchor::left)
            .at(-140, -26)
            .fitWidth(120);
        newText(line, "￥" + row["price"].text(), {.size = 12, .color = white}).anchored(anchor::right).at(140, -26);
        // The state is found by the pack's `no` as text, the same key that packsOnSale uses. The
        // end shown below is the state's `close_time`, not the one in the pack's record.
        const Record state = giftState[row["no"].text()];
        newText(line, "あと" + state["rest_times"].text() + "個購入可能", {.size = 9, .color = rgb(255, 220, 80)})
            .anchored(anchor::right)
            .at(140, -10);
        newText(line, state["close_time"].text() + "まで", {.size = 9, .color = white})
            .anchored(anchor::right)
            .at(140, 32);
        double x = -120;
        // An entry holds the item's number at [1] and its count at [2]; the icons run to the right
        // in steps of 44.
        for (const Record& item : row["item"].values()) {
            newIcon(line, item[1], {x, 10}, item[2].number()).scaledBy(0.8);
            x += 44;
        }
        // The lens lists all that the pack holds, and buys nothing.
        makeGeneralButton(line, "image/ui/common/generic_pict_lens.png")
            .sized(26, 26)
            .at(124, 10)
            .named("packLens")
            .onPress([items = row["item"]] {
                const Group detail = itemInfoAll(items, {}, screen::middle());
                // A tap beside the list closes it, and so does the back key.
                markBackWay(detail, {screen::middle().x, 12}, [detail] { detail.remove(); });
            });
        y += rowHeight + 20;
    }
}

void ShopScene::askRefreshTime() {
    send(*this, refreshTime(), [this](const Reply& reply) {
        refreshTime_ = reply["refreshtimestamp"].number();
        // The lineup has been renewed, so it is asked for again instead of showing the button. For
        // the limited tab buildList then calls this method once more, and the button is decided on
        // that answer.
        if (reply["refreshFlag"].isSet()) {
            shopDateList();
            return;
        }
        // The player may have changed tabs while the request was under way, so the tab is tested
        // again here.
        if (shopTab_ == ShopTab::Limit && showsRefresh(refreshTime_, now())) showRefreshButton();
    });
}

void ShopScene::showRefreshButton() {
    const Size screenSize = screen::size();
    // A second answer replaces the button instead of laying another over it.
    if (refreshBtn_.alive()) refreshBtn_.remove();
    refreshBtn_ = newGroup(gameGroup_).at(screenSize.width - 70, screenSize.height - setting().FOOTER_HEIGHT - 20);
    makeGeneralButton(refreshBtn_, "image/ui/button/button_b_l.png", "リフレッシャー", {.size = 10}).onPress([this] {
        showAlert(*this, "リフレッシャーを使用して商品を更新しますか？", {"はい", "いいえ"}, [this](int selected) {
            // Answers count from 1 in the order of the labels, so 1 is "はい"; any other leaves the
            // lineup alone.
            if (selected == 1) refresh();
        });
    });
    setImage(refreshBtn_, itemPicture(refresherItem)).sized(18, 18).at(-80, 0);
    // The refresher is not a crystal item, so this is the count of its own record, read as the
    // button is made.
    newText(refreshBtn_, Record(heldToward(refresherItem, USER_DATA())).text(), {.size = 11, .color = white})
        .at(-60, 0);
}

void ShopScene::openPurchaseWindow(const Record& row) {
    const int currency = row["price"][1].integer();
    const double price = row["price"][2].number();
    // Holdings are measured once, as the window opens. The result bounds the count controls, and a
    // result of 0 leaves the buy button without effect.
    const int largest = largestCount(currency, price, USER_DATA());
    const bool covered = largest >= 1;
    const bool normal = shopTab_ == ShopTab::Normal;
    // Closing a window by its corner button does not reset the count, so each window starts again
    // from 1.
    shopBuyCount_ = 1;
    const Popup popup = makePopupWindow({.height = 250, .closeMode = CloseMode::CornerButton});
    // Kept so that refreshTimer can close the window when the lineup is renewed.
    window_ = popup;
    newRect(popup, 160, 22).at(0, -110).filled(rgb(60, 40, 20));
    newText(popup, row["name"].text(), {.size = 13, .color = white}).at(0, -110).fitWidth(150);
    newShopIcon(popup, row["item"][1], {-90, -56},
                {.currency = currency, .price = price, .count = row["item"][2].number()});
    newRect(popup, 180, 70).at(40, -56).filled(grey60.withAlpha(0.5));
    newText(popup, _getMaster("items", row["item"][1])["info"].text(), {.size = 10, .color = white, .width = 170})
        .at(40, -56);
    // Only the normal shop sells more than one at a time.
    if (normal && covered) addCountControls(popup, largest);
    Button buy = makeGeneralButton(popup, "image/ui/button/button_b_l.png", "購入", {.size = 12}).at(0, 96);
    if (!covered) {
        buy.changeEffect();
        // Leaving here gives the button no press handler, so a price that is not covered never
        // reaches askToBuy.
        return;
    }
    const int id = row["id"].integer();
    // `normal` is carried along as a value, so the question and the request follow the tab the
    // window was opened from, even if shopTab_ has changed since.
    buy.onPress([this, id, currency, price, normal, popup] { askToBuy(popup, id, currency, price, normal); });
}

// The buttons share shopBuyCount_, and stepCount keeps it from 1 to `largest`. This relies on the
// caller, which adds the controls only when `largest` is at least 1.
void ShopScene::addCountControls(Popup popup, int largest) {
    countGroup_ = newGroup(popup).at(0, 20);
    const auto control = [this, largest](std::string_view label, double x, CountStep step) {
        makeRectButton(countGroup_, label, {.width = 36, .height = 22}).at(x, 0).onPress([this, step, largest] {
            shopBuyCount_ = stepCount(shopBuyCount_, step, largest);
            updateItemNum();
        });
    };
    control("-10", -110, CountStep::MinusTen);
    control("-1", -70, CountStep::MinusOne);
    control("+1", 70, CountStep::PlusOne);
    control("+10", 110, CountStep::PlusTen);
    makeRectButton(popup, "MAX", {.width = 50, .height = 22}).at(0, 52).onPress([this, largest] {
        shopBuyCount_ = stepCount(shopBuyCount_, CountStep::Max, largest);
        updateItemNum();
    });
    // Draws the starting count, which would otherwise appear only after the first press.
    updateItemNum();
}

void ShopScene::askToBuy(Popup popup, int id, int currency, double price, bool normal) {
    // Three pieces at 50 ask for 150 in the normal shop. A limited offer is sold singly, so its
    // price stands as it is.
    const double total = normal ? price * shopBuyCount_ : price;
    showAlert(*this, fmt::format("{}{}で購入しますか？", currencyName(currency), Record(total).text()),
              {"はい", "いいえ"}, [this, id, normal, popup](int selected) {
                  if (selected == 1) {
                      if (normal)
                          normalShopBuy(id, shopBuyCount_);
                      else
                          limitShopBuy(id);
                      // The request has already taken the count by value, so the reset does not
                      // change what is bought.
                      shopBuyCount_ = 1;
                  }
                  // Either answer closes the purchase window. A renewal may have closed it while
                  // the question stood, hence the test.
                  if (popup.alive()) popup.remove();
              });
}

// The plate and the number have a group of their own, so both can be replaced while the buttons in
// countGroup_ stay.
void ShopScene::updateItemNum() {
    if (!countGroup_.alive()) return;
    if (countLabel_.alive()) countLabel_.remove();
    countLabel_ = newGroup(countGroup_);
    newRect(countLabel_, 60, 22).filled(rgb(20, 20, 30));
    newText(countLabel_, Record(shopBuyCount_).text(), {.size = 13, .color = white});
}

void ShopScene::purchased(const Reply& reply) {
    // The new counts are filed first, so that setTopValue runs on them.
    updateItem(USER_DATA(), reply.data());
    setTopValue();
    sound().play("sound/document/se/se_nouryoku.wav");
}

// A purchase's reply is taken whether or not the shop still stands: what the server charged and gave is filed into the
// account even when the player has left before it came.
void ShopScene::normalShopBuy(int id, int count) {
    // A copy of the owner that the handler can ask without touching the scene; members may be used
    // only once it is found alive.
    const Owner visit = *this;
    // The request needs its namespace here: inside the class the bare name finds this method
    // instead.
    send(Owner::application(), commerce::normalShopBuy(id, count), [this, visit](const Reply& reply) {
        if (!visit.alive()) return fileGone(reply);
        if (!reply.ok()) {
            makeNotice(reply.errorText());
            return;
        }
        purchased(reply);
    });
}

void ShopScene::limitShopBuy(int id) {
    const Owner visit = *this;
    send(Owner::application(), commerce::limitShopBuy(id), [this, visit](const Reply& reply) {
        if (!visit.alive()) return fileGone(reply);
        if (!reply.ok()) {
            makeNotice(reply.errorText());
            return;
        }
        // The lineup is asked for again because the offer just bought may no longer carry `canBuy`
        // 1.
        shopDateList();
        purchased(reply);
    });
}

// Does the part of a purchase that needs no scene. It runs after the visit has ended, so it must
// use no member. A failed reply changes nothing and gives no notice.
void ShopScene::fileGone(const Reply& reply) {
    if (!reply.ok()) return;
    updateItem(USER_DATA(), reply.data());
    setTopValue();
}

void ShopScene::refresh() {
    send(*this, refreshLineup(), [this](const Reply& reply) {
        // Comes before the error test, so that a refused refresh also brings the lineup up to
        // date.
        shopDateList();
        if (!reply.ok()) {
            makeNotice(reply.errorText());
            return;
        }
        updateItem(USER_DATA(), reply.data());
    });
    shopDateList();
}

void ShopScene::refreshTimer() {
    const Timestamp second = wallClock();
    // play may call this many times within one second; the work below is done once for each new
    // clock value.
    if (second == oldTime_) return;
    oldTime_ = second;
    if (refreshTime_ <= now()) {
        // The moment is taken from every answer, so that one past renewal asks once, not every second.
        send(*this, refreshTime(), [this](const Reply& reply) {
            // Only a later moment is taken, so an answer cannot move the renewal backwards.
            if (reply["refreshtimestamp"].number() > refreshTime_) refreshTime_ = reply["refreshtimestamp"].number();
            if (!reply["refreshFlag"].isSet()) return;
            shopDateList();
            // The open window may offer something that the renewed lineup no longer has.
            if (window_ && window_->alive()) window_->remove();
        });
    }
    // The old text goes before the tab is tested, so the countdown also disappears at the next
    // second after the player leaves the limited tab.
    if (refreshTimeCount_ && refreshTimeCount_->alive()) refreshTimeCount_->remove();
    refreshTimeCount_.reset();
    if (refreshTime_ > now() && shopTab_ == ShopTab::Limit) {
        const Size screenSize = screen::size();
        refreshTimeCount_ = newText(gameGroup_, "あと「" + makeCountDown(refreshTime_ - now()) + "」で更新",
                                    {.size = 11, .color = white, .outline = fontColor})
                                .at(90, screenSize.height - setting().FOOTER_HEIGHT - 20);
    }
}

} // namespace torva::old::commerce
