/*
 * Runs the purchase-bonus screen as a phase counter that play() steps through: the loading
 * indicator starts, the campaign tables are fetched unless cached, and the view is built once
 * phase_ reaches 10. From then on payDateList() rebuilds what shows for page_, on opening, on a
 * tab press and after a successful claim or purchase. Page lists arrive later, so their handlers
 * compare a captured serial with pageSerial_ before they draw. Claims and purchases share busy_,
 * and those of the first-purchase bonus and the passes also update USER_DATA(), which the redraw
 * reads.
 */
#include "old/commerce/pay_scene.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/request.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "old/commerce/requests.hpp"
#include "old/commerce/rules/shop_rules.hpp"
#include "old/common/data/common_requests.hpp"
#include "old/common/frame/head_and_menu.hpp"
#include "old/common/frame/scene_exit.hpp"
#include "old/common/icon.hpp"
#include "platform/display.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::commerce {
namespace {

// Paired by index with masterTables: the reply's table "operates" is filed under the key
// "operate", and so on. An entry added to or moved in one array needs the same change in the
// other.
constexpr std::array<std::string_view, 3> masterKeys{"operate", "operate_opens", "month_card"};
constexpr std::array<std::string_view, 3> masterTables{"operates", "operate_opens", "month_cards"};
constexpr Color gold = rgb(255, 220, 80);
constexpr double tabSpacing = 80;
constexpr double loginRowGap = 82;
constexpr double chargeRowGap = 92;
constexpr double iconScale = 0.72;
constexpr double iconGap = 36;
/// No page of the bottom menu is this screen's: every button leads away.
constexpr std::string_view menuPage = "pay";

double tabsY() {
    return setting().HEADER_HEIGHT + 30;
}

// The vertical layout hangs together: the tabs sit 30 below the head bar and the page starts 48
// below them, so a header 50 high puts tabsY() at 80 and pageTop() at 128.
double pageTop() {
    return tabsY() + 48;
}

double pageBottom() {
    return screen::size().height - setting().FOOTER_HEIGHT - 4;
}

/// The three tabs that show stand centred, right of the back button; the fourth, always hidden, beyond them.
double tabX(int tab) {
    // On a screen 320 wide, tabs 1 to 3 land at 80, 160 and 240, and tab 4 at 320.
    return screen::size().width / 2 + tabSpacing * (tab - 2);
}

/// The reply of a claim or purchase counts when the envelope carries no error.
bool succeeded(const Reply& reply) {
    return reply.ok();
}

} // namespace

// The groups are made in drawing order, background first. Only the frame of the screen is set up
// here; the page content waits for play() to reach phase 10.
void PayScene::init(const Record&) {
    bgm().loadPlay("sound/document/bgm/home.wav");
    bgGroup_ = newGroup(root());
    mainGroup_ = newGroup(root());
    payListGroup_ = newGroup(mainGroup_);
    tabGroup_ = newGroup(mainGroup_);
    makeHeadAndMenu(menuPage);
    addBackButton();
    phase_ = 0;
    page_ = entryPage(USER_DATA());
}

void PayScene::play() {
    // Each call does at most one step. Phase 2 falls to the default and idles until askMasters()
    // or its answer sets 10; phase 20 idles because the view is built.
    switch (phase_) {
    case 0:
        phase_ = 1;
        initFucn();
        break;
    case 1:
        // Set before the call, because askMasters() moves phase_ straight to 10 when the tables
        // are cached. Setting 2 afterwards would overwrite that, and the view would not be built.
        phase_ = 2;
        askMasters();
        break;
    case 10:
        loading::stopFunc();
        phase_ = 20;
        initView();
        break;
    default: break;
    }
}

void PayScene::touch(const TouchEvent& event) {
    releaseOnTouch(event);
}

void PayScene::final() {
    leaveScene();
    // The button hangs in the front_ui layer and not in this scene's groups, so clearing those
    // below would leave it on screen.
    if (backButton_.alive()) backButton_.remove();
    bgGroup_.removeChildren();
    mainGroup_.removeChildren();
}

/// Back to the home, whose purchase-bonus button is the way here; the back key presses it too.
void PayScene::addBackButton() {
    // Below the head bar, as the shop sets its own.
    backButton_ = setBackButton(layers().front_ui, [] { gm().setView("mode_home"); })
                      .scaledBy(0.85)
                      .at(24, setting().HEADER_HEIGHT + 18)
                      .named("payBack");
}

void PayScene::initFucn() {
    loading::playFunc();
}

/// The three campaign tables come once; a reply that lacks one leaves its key empty, to be asked for at the next
/// entry, and any reply at all lets the screen show.
void PayScene::askMasters() {
    // One missing table is enough to ask for all three again.
    const bool cached = std::ranges::all_of(masterKeys, [](std::string_view key) { return _getMaster(key).present(); });
    if (cached) {
        phase_ = 10;
        return;
    }
    // A dropped request also moves on to phase 10. Without that, play() would stay in phase 2 with
    // the loading indicator running.
    send(*this, payMasters().onDropped([this] { phase_ = 10; }), [this](const Reply& reply) {
        const Record db = reply["db"];
        for (std::size_t index = 0; index < masterKeys.size(); ++index)
            if (db[masterTables[index]].present()) DB_MASTER_DATA().set(masterKeys[index], db[masterTables[index]]);
        phase_ = 10;
    });
}

// Also runs again after the first-purchase claim, so each part clears its group before it draws.
// The tabs come before the page, since markTab() reads the visibility of the slots stored in
// tabs_.
void PayScene::initView() {
    addTabs();
    payDateList();
    const Size screenSize = screen::size();
    bgGroup_.removeChildren();
    newRect(bgGroup_, screenSize.width, screenSize.height)
        .at(screenSize.width / 2, screenSize.height / 2)
        .filled(rgb(24, 20, 44));
    setImage(bgGroup_, "image/ui/bg/BG_common.png").at(screenSize.width / 2, screenSize.height / 2).withAlpha(0.45);
}

/// Four tabs, each an icon over its title plate; the fourth, the passes, is built hidden.
void PayScene::addTabs() {
    tabGroup_.removeChildren();
    for (int tab = 1; tab <= 4; ++tab) {
        const Group slot = newGroup(tabGroup_).at(tabX(tab), tabsY());
        const Image icon = setImage(slot, fmt::format("image/ui/pay/tab_{}.png", tab)).at(0, -4);
        setImage(slot, fmt::format("image/ui/pay/tab_title_{}.png", tab)).at(0, 30);
        Push(icon, [this, tab] { openPage(pageOfTab(tab)); });
        slot.setVisible(tab != 4);
        tabs_[static_cast<std::size_t>(tab - 1)] = slot;
    }
    // The page group is raised last and ends up above the tabs. The badges and the focus frame
    // belong to it and must lie over the tab icons.
    tabGroup_.toFront();
    payListGroup_.toFront();
}

// Asking for the page already open is not skipped: the claim and purchase handlers rely on that to
// redraw it with fresh lists.
void PayScene::openPage(PayPage page) {
    page_ = page;
    payDateList();
}

void PayScene::payDateList() {
    // Raised before anything is drawn or asked for, so replies to the previous build no longer
    // pass current() and can't add rows to this one.
    ++pageSerial_;
    payListGroup_.removeChildren();
    // The badges must exist before checkNotice(), which can light the first one at once from
    // USER_DATA(). They start hidden, and tab 1 is stored at index 0.
    for (int tab = 1; tab <= 3; ++tab) {
        const Image badge = setImage(payListGroup_, "image/ui/pay/badge.png").at(tabX(tab) + 20, tabsY() - 22);
        badge.setVisible(false);
        badges_[static_cast<std::size_t>(tab - 1)] = badge;
    }
    checkNotice();
    markTab();
    switch (page_) {
    case PayPage::FIRSTPAY: firstPurchasePage(); break;
    case PayPage::LOGUIN: loginPage(); break;
    case PayPage::MONTHLY: passPage(); break;
    // The remaining pages are the charge campaigns, which share one layout and differ by their
    // ChargePage entry.
    default: chargePage(); break;
    }
}

/// Each badge is lit by any reply that finds a row to claim; none puts out what another has lit.
void PayScene::checkNotice() {
    send(*this, badgeRequest());
    if (firstPurchaseWaits(USER_DATA())) showBadge(1);
    // Taken after payDateList() has raised the counter, so it names the build whose badges these
    // replies may light.
    const int serial = pageSerial_;
    send(*this, campaignList(static_cast<int>(CampaignType::Login)).quietly(), [this, serial](const Reply& reply) {
        if (current(serial) && anyClaimable(reply.data())) showBadge(2);
    });
    // The three charge lists share the third tab, so one claimable row in any of them lights its
    // badge, in whatever order the replies come.
    for (const CampaignType type : {CampaignType::Total, CampaignType::Daily, CampaignType::Weekly})
        send(*this, campaignList(static_cast<int>(type)).quietly(), [this, serial](const Reply& reply) {
            if (current(serial) && anyClaimable(reply.data())) showBadge(3);
        });
}

void PayScene::showBadge(int tab) {
    badges_[static_cast<std::size_t>(tab - 1)].setVisible(true);
}

void PayScene::markTab() {
    focusImage_ = setImage(payListGroup_, "image/ui/pay/tab_focus.png").at(tabX(tabOf(page_)), tabsY() - 4);
    // The frame follows its tab's visibility: when the page belongs to the hidden fourth tab, no
    // frame floats beside the other three.
    focusImage_.setVisible(tabs_[static_cast<std::size_t>(tabOf(page_) - 1)].visible());
}

void PayScene::firstPurchasePage() {
    const Record user = USER_DATA();
    const double middle = screen::size().width / 2;
    const double bannerY = pageTop() + 90;
    const Image banner = setImage(payListGroup_, "image/ui/pay/firstpay_banner.png").at(middle, bannerY);
    // Above 1 the bonus counts as received; claimFirstPurchase() files 2 here. Below 1, with
    // nothing waiting to be claimed, the button leads to the shop instead. This page needs no list
    // from the server.
    const double firstpay = user["firstpay"].number();
    if (firstpay > 1) {
        banner.changeEffect();
        setImage(payListGroup_, "image/ui/pay/received.png").at(middle, bannerY).scaledBy(1.6);
    }
    newText(payListGroup_, "はじめてのチャージで、ジェイル300個などの豪華報酬を獲得！", {.size = 11, .color = white})
        .at(middle, bannerY + 92)
        .fitWidth(290);
    const double buttonY = bannerY + 140;
    if (firstPurchaseWaits(user)) {
        makeGeneralButton(payListGroup_, "image/ui/button/pay_get.png", "獲得", {.size = 16})
            .at(middle, buttonY)
            .onPress([this] { claimFirstPurchase(); });
    } else if (firstpay < 1) {
        makeGeneralButton(payListGroup_, "image/ui/button/pay_charge.png", "チャージする", {.size = 15})
            .at(middle, buttonY)
            .onPress([] {
                gm().setView("mode_shop", Record::map({{"tabsend", 3}}));
            });
    }
}

void PayScene::loginPage() {
    const int serial = pageSerial_;
    send(*this, campaignList(static_cast<int>(CampaignType::Login)), [this, serial](const Reply& reply) {
        // If another page was opened in the meantime, payListGroup_ now holds that page, and these
        // rows would be drawn on top of it.
        if (!current(serial)) return;
        if (reply["operate"].absent()) makeNotice(reply.errorText());
        addLoginRows(reply.data());
    });
}

void PayScene::addLoginRows(const Record& reply) {
    const double measure = measureOf(reply);
    const Group rows = newGroup(payListGroup_);
    // Row centres start half a gap down, at 41, then 123, 205 and so on, measured from the top of
    // the rows group; scrollRows() moves the group into place.
    double y = loginRowGap / 2;
    int position = 0;
    for (const Record& entry : rowsById(reply)) {
        // The day picture follows the place in the list that rowsById() returns, not the entry's
        // id: the third row shows day3.png whatever its id is.
        ++position;
        const Group row = newGroup(rows).at(screen::size().width / 2, y);
        setImage(row, "image/ui/pay/row_frame.png");
        setImage(row, fmt::format("image/ui/pay/day{}.png", position)).at(-112, -20);
        addRewardIcons(row, entry, false, false, 12);
        addRowEnd(row, entry, rowState(entry, measure), {106, 6});
        y += loginRowGap;
    }
    scrollRows(rows, pageTop());
}

void PayScene::chargePage() {
    // The namespace is needed because inside the class the plain name finds the member function,
    // which hides the free one. The same holds for claimFirstPurchase() and buyPass() below.
    const ChargePage& shown = commerce::chargePage(page_);
    const double middle = screen::size().width / 2;
    const double subTabY = pageTop() + 4;
    for (int subTab = 1; subTab <= 3; ++subTab) {
        // The sub-tabs stand 100 apart around the middle: -100, 0 and +100.
        const double x = middle + 100.0 * (subTab - 2);
        const bool selected = subTab == subTabOf(page_);
        const Image face =
            setImage(payListGroup_, fmt::format("image/ui/pay/charge_{}{}.png", selected ? "tap" : "s", subTab))
                .at(x, subTabY);
        if (selected) setImage(payListGroup_, "image/ui/pay/charge_tap_frame.png").at(x, subTabY);
        Push(face, [this, subTab] { openPage(pageOfSubTab(subTab)); });
    }
    // The plate is drawn at once and the number is added when the list arrives. The handler keeps
    // the group by value and checks the serial before it writes there.
    const Group counter = newGroup(payListGroup_).at(middle, subTabY + 36);
    setImage(counter, "image/ui/pay/counter.png");
    newText(counter, "チャージ数", {.size = 10, .color = white}).anchored(anchor::left).at(-128, 0);
    const int serial = pageSerial_;
    send(*this, campaignList(static_cast<int>(shown.type)), [this, serial, counter](const Reply& reply) {
        if (!current(serial)) return;
        newText(counter, reply["cahrge"].text("0") + "個", {.size = 14, .color = gold})
            .anchored(anchor::right)
            .at(126, 0)
            .fitWidth(180);
        // A reply without "operate" raises a notice but does not stop the drawing; the rows are
        // still built from whatever the reply holds.
        if (reply["operate"].absent()) makeNotice(reply.errorText());
        addChargeRows(reply.data());
    });
}

void PayScene::addChargeRows(const Record& reply) {
    const ChargePage& shown = commerce::chargePage(page_);
    const double measure = measureOf(reply);
    const Group rows = newGroup(payListGroup_);
    double y = chargeRowGap / 2;
    for (const Record& entry : rowsById(reply)) {
        const Group row = newGroup(rows).at(screen::size().width / 2, y);
        setImage(row, "image/ui/pay/row_frame.png").scaledBy(1, 1.2);
        newText(row, fmt::format("{}{}個", shown.caption, entry["value"].text()), {.size = 12, .color = white})
            .anchored(anchor::left)
            .at(-140, -28)
            .fitWidth(150);
        // The closing time belongs to the whole reply, so every row of a countdown page repeats
        // the same one.
        if (shown.countdown && reply["close_time"].present()) {
            const Group plate = newGroup(row).at(88, -28);
            setImage(plate, "image/ui/pay/countdown.png");
            newText(plate, reply["close_time"].text() + " まで", {.size = 9, .color = white}).fitWidth(92);
        }
        addRewardIcons(row, entry, true, shown.unitProfile, 12);
        const RowState state = rowState(entry, measure);
        // An unreached goal shows its progress where the button or stamp would be, so addRowEnd()
        // is called only for the other states.
        if (state == RowState::NotReached) {
            newText(row, fmt::format("{}{}/{}", shown.progress, Record(measure).text(), entry["value"].text()),
                    {.size = 8, .color = white})
                .at(104, -8)
                .fitWidth(96);
            setImage(row, "image/ui/pay/ring.png").at(104, 18).scaledBy(0.7);
            newText(row, fmt::format("{}%", percentOf(measure, entry["value"].number())), {.size = 10, .color = gold})
                .at(104, 18);
        } else {
            addRowEnd(row, entry, state, {104, 10});
        }
        y += chargeRowGap;
    }
    scrollRows(rows, pageTop() + 56);
}

/// The end of a row: a claim button while the reward can be claimed, the stamp once it has been.
void PayScene::addRowEnd(Group row, const Record& entry, RowState state, Point at) {
    // A state that is neither claimed nor claimable draws nothing. Login rows pass theirs straight
    // in, so a day not yet reached keeps an empty end.
    if (state == RowState::Claimed) {
        setImage(row, "image/ui/pay/received.png").at(at);
    } else if (state == RowState::Claimable) {
        makeGeneralButton(row, "image/ui/button/pay_claim.png", "受け取る", {.size = 12})
            .at(at)
            .onPress([this, id = entry["id"].integer()] { claimRow(id); });
    }
}

/// One icon a reward, items first; a press shows the item, or the unit's profile where the page says so.
void PayScene::addRewardIcons(Group row, const Record& entry, bool withUnits, bool unitProfile, double y) {
    // Icons run to the right in steps of 36: -122, -86, -50. The units carry on from the x where
    // the items stopped, so the two kinds don't overlap.
    double x = -122;
    for (const Record& item : entry["reward_item"].values()) {
        // An item entry holds its number at index 1 and its amount at index 2, while a unit entry
        // below is the number itself and has no amount.
        const Icon icon = newIcon(row, item[1], {x, y}, item[2].number());
        icon.scaledBy(iconScale);
        Push(icon, [no = item[1]] { (void)itemInfo({}, no); });
        x += iconGap;
    }
    if (!withUnits) return;
    for (const Record& unit : entry["reward_role"].values()) {
        const Icon icon = newIcon(row, unit, {x, y});
        icon.scaledBy(iconScale);
        Push(icon, [no = unit, unitProfile] {
            if (unitProfile)
                (void)roleInfo(no, screen::middle());
            else
                (void)itemInfo({}, no);
        });
        x += iconGap;
    }
}

void PayScene::scrollRows(Group rows, double top) {
    const Size screenSize = screen::size();
    const Group host = newGroup(payListGroup_);
    // The window reaches from top to pageBottom(). Charge pages pass a top 56 lower than the login
    // page, which leaves room for the sub-tabs and the counter.
    sc::set({.group = rows,
             .maskGroup = host,
             .controlRect = {screenSize.width / 2, top, screenSize.width - 12, pageBottom() - top},
             .scroll = scrollbar::normal});
    // Rows were laid out from 0, so this shift puts the first login row's centre at top + 41.
    rows.setY(top);
}

void PayScene::passPage() {
    const Record user = USER_DATA();
    struct Offer {
        int id;
        std::string_view field;
        std::string_view done;
        double x;
    };
    const double middle = screen::size().width / 2;
    for (const Offer& offer : {Offer{1, "weekly", "Weeklyが開始しました", middle - 76},
                               Offer{2, "monthly", "monthlyが開始しました", middle + 76}}) {
        setImage(payListGroup_, fmt::format("image/ui/pay/pass_{}.png", offer.id)).at(offer.x, pageTop() + 100);
        Button buy = makeGeneralButton(payListGroup_, "image/ui/button/pay_buy.png", "購入", {.size = 14})
                         .at(offer.x, pageTop() + 200);
        if (!passBuyable(user, offer.field)) {
            // The button stays in place but the loop moves on before a press handler is attached,
            // so a pass that can't be bought sends nothing.
            buy.changeEffect();
            continue;
        }
        // The offer is copied because the loop's own ends with the loop. Its string views point to
        // literals, so they stay valid until the press.
        buy.onPress([this, offer] { buyPass(offer.id, offer.field, offer.done); });
    }
}

void PayScene::claimRow(int id) {
    // One flag covers row claims, the first-purchase claim and passes, so a second press of any of
    // them is ignored until an answer comes. Both the reply and the drop handler must clear it, or
    // those buttons would stay dead.
    if (busy_) return;
    busy_ = true;
    // Keeps the page the press came from; success opens that page again even if another tab was
    // chosen while the claim was out.
    const PayPage page = page_;
    send(*this, claimCampaign(id).onDropped([this] { busy_ = false; }), [this, page](const Reply& reply) {
        busy_ = false;
        if (!succeeded(reply)) {
            makeNotice(reply.errorText());
            return;
        }
        openPage(page);
        makeNotice("プレゼントに送りました");
    });
}

void PayScene::claimFirstPurchase() {
    if (busy_) return;
    busy_ = true;
    const Request claim = commerce::claimFirstPurchase()
                              .files([](const Reply& reply) {
                                  // The filing step touches only USER_DATA() and captures nothing
                                  // of the scene. The value 2 makes firstPurchasePage() show the
                                  // received stamp.
                                  USER_DATA().set("firstpay", 2);
                                  updateItem(USER_DATA(), reply.data());
                              })
                              .onDropped([this] { busy_ = false; });
    send(*this, claim, [this](const Reply& reply) {
        busy_ = false;
        if (!succeeded(reply)) {
            makeNotice(reply.errorText());
            return;
        }
        // Rebuilds the tabs and the background as well as the page, where the other two handlers
        // only reopen a page.
        initView();
        refreshMenus();
        makeNotice("初課金ボーナスを獲得しました");
    });
}

void PayScene::buyPass(int id, std::string_view field, std::string_view done) {
    if (busy_) return;
    busy_ = true;
    const Request purchase = commerce::buyPass(id)
                                 .files([field = std::string(field)](const Reply& reply) {
                                     updateItem(USER_DATA(), reply.data());
                                     // Files the purchase under the field that passPage() tests
                                     // with passBuyable(). The lambda owns a copy of the name,
                                     // because it runs after this call has returned.
                                     filePassPurchase(USER_DATA(), field, reply.data());
                                 })
                                 .onDropped([this] { busy_ = false; });
    // The text is copied into a string too, since the reply comes after the parameter is gone. On
    // success the page open at that time is redrawn, not the one of the press.
    send(*this, purchase, [this, done = std::string(done)](const Reply& reply) {
        busy_ = false;
        if (!succeeded(reply)) {
            makeNotice(reply.errorText());
            return;
        }
        openPage(page_);
        refreshMenus();
        makeNotice(done);
    });
}

/// The head bar and the menu afresh, with the balances that the claim or purchase changed.
void PayScene::refreshMenus() {
    makeHeadAndMenu(menuPage);
}

} // namespace torva::old::commerce
