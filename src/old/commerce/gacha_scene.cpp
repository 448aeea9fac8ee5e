#include "old/commerce/gacha_scene.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loaders.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/sound_player.hpp"
#include "old/commerce/byte_shop.hpp"
#include "old/commerce/gacha_rates.hpp"
#include "old/commerce/page_strip.hpp"
#include "old/commerce/requests.hpp"
#include "old/common/data/common_requests.hpp"
#include "old/common/data/item_picture.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/head_and_menu.hpp"
#include "old/common/frame/load_phases.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/frame/scene_exit.hpp"
#include "old/common/frame/veil_cover.hpp"
#include "old/common/icon.hpp"
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/keyboard.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "scenes/common/rewards/door_effect.hpp"
#include "scenes/common/rewards/special_reveal.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/countdown.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/outside.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::commerce {
namespace {

constexpr Color red = rgb(255, 60, 60);
/// The edge of the words on the red draw buttons.
constexpr Color drawInk = rgb(90, 10, 10);

constexpr double bannerGap = 20;
constexpr double bannerHeight = 110;
constexpr double nameStripHeight = 18;
/// Three tabs of 92 across the screen of 320, apart and off its sides.
constexpr double listTabScale = 0.42;
constexpr double listTabPitch = 105;
/// The band of the tabs, between the head bar and the list.
constexpr double listTabsHeight = 34;
constexpr double carouselWidth = 300;
constexpr double carouselHeight = 170;
constexpr double costGap = 140;
/// The finger's heel stands below and left of what its tip points at.
constexpr Point fingerFromButton{-24, 28};
constexpr int resultColumns = 5;

Record readPost(const Record& post) {
    return post.isMap() ? post : Record::map();
}

void coverTouches(Node node) {
    Push(node, [] {});
}

/// What a draw charged and gave, filed even when the gacha has gone by the time the reply comes.
void fileDraw(const Reply& reply) {
    if (reply.refused()) return;
    Record& user = USER_DATA();
    fileNewMoney(user, reply.data());
    for (const Record& record : reply["getItems"].values())
        SetUserData(record);
    // An earlier unit is kept among the partners under the number that the server gave it.
    for (const Record& unit : reply["getPartners"].values())
        user.child("partners").set(unit["pid"].integer64(), unit);
}

int tutorialState() {
    return USER_DATA()["tutorialState"].integer(tutorialFinished);
}

} // namespace

void GachaScene::init(const Record& post) {
    const Record entry = readPost(post);
    bgm().loadPlay("sound/document/bgm/home.wav");
    startViewGachaNo_ = entry["gachaId"].asInteger().value_or(-1);
    case_ = entry["case"].text();
    reopenByteShop_ = entry["oldView"].is("bag");
    gameGroup_ = newGroup(root());
    bgGroup_ = newGroup(gameGroup_);
    mainGroup_ = newGroup(gameGroup_);
    gachaListGroup_ = newGroup(mainGroup_);
    gachaDetailGroup_ = newGroup(mainGroup_);
    gachaExecutionGroup_ = newGroup(gameGroup_);
    gachaResultGroup_ = newGroup(gachaExecutionGroup_);
    byteShopGroup_ = newGroup(gameGroup_);
    frontGroup_ = newGroup(gameGroup_);
    nextNaviGroup_ = newGroup(layers().now_front);
    makeHeadAndMenu("gacha");
    phase_ = 0;
}

void GachaScene::play() {
    if (stepLoadPhases(phase_, {.load = [this] { initFucn(); }, .show = [this] { initView(); }}) &&
        tableChangeTimeText_ && tableChangeTimeText_->alive()) {
        tableChangeTimeText_->setText(makeCountDownC(secondsUntil(tableChangeTime_, static_cast<double>(wallClock()))));
    }
}

void GachaScene::touch(const TouchEvent& event) {
    releaseOnTouch(event);
}

void GachaScene::final() {
    keyboard::release();
    removeBackButton();
    gameGroup_.removeChildren();
    nextNaviGroup_.remove();
}

/// The lists come with the first frame, after the unit tables when no earlier title has loaded them yet; a refused
/// reply shows its words and an empty list, with the menus as ways out.
void GachaScene::initFucn() {
    loading::playFunc();
    if (_getMaster("roles").absent() || _getMaster("role_resources").absent()) {
        loadMasterSet(*this, {.tables = {"items", "roles", "role_resources", "skills"}},
                      [this](const Reply&) { askLists(); });
        return;
    }
    askLists();
}

void GachaScene::askLists() {
    send(*this, gachaList(), [this](const Reply& reply) {
        if (reply.refused()) makeNotice(reply.errorText());
        normalList_ = reply["gachaMasters"].orElse(Record::list());
        eventList_ = reply["eventGachaMasters"].orElse(Record::list());
        showByteShop_ = reply["show_B_shop"];
        phase_ = 10;
    });
}

void GachaScene::initView() {
    const Size screenSize = screen::size();
    newRect(bgGroup_, screenSize.width, screenSize.height)
        .at(screenSize.width / 2, screenSize.height / 2)
        .filled(rgb(20, 16, 40));
    setImage(bgGroup_, "image/ui/bg/BG_common.png").at(screenSize.width / 2, screenSize.height / 2).withAlpha(0.5);
    // The lesson's draw is on the normal list, whichever list the player came for.
    showList(showsEventList(case_, eventList_) && tutorialState() != 5);
    if (const Record open = gachaToOpen(normalList_, eventList_, startViewGachaNo_); open.isMap())
        createGachaDetail(open);
    if (reopenByteShop_) openByteShop();
    startTutorial();
}

/// The earlier tutorial's gacha steps: the first single draw in state 5, the way on to the squads in states 6 and 8.
void GachaScene::startTutorial() {
    switch (tutorialState()) {
    case 5:
        // A player back from the results of another draw finds that gacha's detail open, and its single draw marked.
        showTutorialLines({"gacha1-1_1", "gacha1-1_2", "gacha1-1_3"}, [this] {
            if (shownDetail_.isMap())
                pointAtDetail(shownDetail_);
            else
                pointAtFirstBanner();
        });
        break;
    case 6:
        showTutorialLines({"gacha1-2_1", "gacha1-2_2", "gacha1-2_3"}, [this] {
            USER_DATA().set("tutorialState", 8);
            send(*this, tutorialSaveRequest(8).quietly(), [this](const Reply&) { pointAtShopTab(); });
        });
        break;
    case 8: pointAtShopTab(); break;
    default: break;
    }
}

void GachaScene::showTutorialLines(std::vector<std::string> keys, Action onEnd) {
    if (keys.empty()) {
        removeLocalNavi();
        frontGroup_.removeChildren();
        onEnd();
        return;
    }
    const Point middle = screen::middle();
    makeLocalNavi(keys.front(), {80, middle.y + 20});
    frontGroup_.removeChildren();
    const Size screenSize = screen::size();
    const Node frontRect = newRect(layers().now_front, screenSize.width, screenSize.height)
                               .at(screenSize.width / 2, screenSize.height / 2)
                               .withAlpha(0.01);
    keys.erase(keys.begin());
    Push(frontRect, [this, frontRect, keys, onEnd] {
        frontRect.remove();
        showTutorialLines(keys, onEnd);
    });
    markBackWay(frontRect);
}

Group GachaScene::pointAt(Point hole, double xScale, double yScale, std::optional<Point> finger) {
    const Group pointer = makeTutoPointCiecle({.hole = hole,
                                               .xScale = xScale,
                                               .yScale = yScale,
                                               .mask = "mask_r",
                                               .fingerX = finger ? std::optional(finger->x) : std::nullopt,
                                               .fingerY = finger ? std::optional(finger->y) : std::nullopt});
    nextNaviGroup_.insert(pointer);
    // In front of what opened before it on the same layer, such as the question on a draw, whose button it shows.
    nextNaviGroup_.toFront();
    return pointer;
}

/// The hole over the first banner reaches up over the list's tabs, which stay under the veil: the lesson's draw is on
/// the normal list, and the event list's draws cost more than a new player holds. The finger points at the banner's
/// middle, away from the tabs' edge.
void GachaScene::pointAtFirstBanner() {
    const Point middle = screen::middle();
    const Point hole{middle.x, middle.y - 150};
    const Point banner{middle.x, listTop() + bannerHeight / 2};
    const Group pointer = pointAt(hole, 6.5, 4, banner + fingerFromButton);
    if (!eventList_.empty())
        keepUnderVeil(pointer, pointerHole(hole, 6.5, 4),
                      {0, setting().HEADER_HEIGHT, screen::size().width, setting().HEADER_HEIGHT + listTabsHeight});
}

/// The hole shows the whole detail, whose single draw, the first cost button, the finger points at. The bottom menu,
/// which the hole reaches over too, stays under the veil, since its scenes do not lead back to the lesson.
void GachaScene::pointAtDetail(const Record& gacha) {
    const Point middle = screen::middle();
    const Point hole{middle.x, middle.y - 20};
    const Group pointer = pointAt(hole, 6.2, 8, firstCostButton(gacha) + fingerFromButton);
    const Size screenSize = screen::size();
    keepUnderVeil(pointer, pointerHole(hole, 6.2, 8),
                  {0, screenSize.height - setting().FOOTER_HEIGHT, screenSize.width, screenSize.height});
}

/// On the bottom menu's units button; the hole reaches over the edges of its neighbours, which stay under the veil.
void GachaScene::pointAtShopTab() {
    const Point middle = screen::middle();
    const Point hole{middle.x + 63, screen::size().height - 40};
    keepAllButUnderVeil(pointAt(hole, 1.2, 1.3), pointerHole(hole, 1.2, 1.3), bottomMenuCell("card"));
}

void GachaScene::showList(bool event) {
    eventShown_ = event;
    gachaListGroup_.removeChildren();
    const Size screenSize = screen::size();
    const double top = listTop();
    const double height = screenSize.height - top - setting().FOOTER_HEIGHT - 4;
    const Group rows = newGroup(gachaListGroup_);
    double y = 0;
    for (const Record& gacha : (event ? eventList_ : normalList_).values()) {
        const Group banner = newGroup(rows).at(screenSize.width / 2, y + bannerHeight / 2);
        newRect(banner, screenSize.width - 20, bannerHeight).filled(rgb(60, 50, 90));
        setImage(banner, fmt::format("image/document/banner/{}.png", gacha["img"].text()))
            .sized(screenSize.width - 25, bannerHeight - 6);
        // Inside the picture's frame, above its own words.
        if (const std::string name = gacha["name"].text(); !name.empty()) {
            const double nameY = -bannerHeight / 2 + nameStripHeight / 2 + 6;
            newRect(banner, 180, nameStripHeight).at(0, nameY).filled(rgb(0, 0, 0, 160)).named("gachaNameStrip");
            newText(banner, name, {.size = 12, .color = white}).at(0, nameY).fitWidth(170);
        }
        if (const std::string period = gacha["end_time_text"].text(); !period.empty()) {
            newRect(banner, 130, 16).at(screenSize.width / 2 - 80, bannerHeight / 2 - 12).filled(rgb(0, 0, 0, 160));
            newText(banner, period, {.size = 10, .color = white})
                .at(screenSize.width / 2 - 80, bannerHeight / 2 - 12)
                .fitWidth(124);
        }
        Push(banner, [this, gacha] {
            sound().play("sound/click.wav");
            createGachaDetail(gacha);
            if (tutorialState() == 5) pointAtDetail(gacha);
        });
        y += bannerHeight + bannerGap;
    }
    const Group host = newGroup(gachaListGroup_);
    sc::set({.group = rows,
             .maskGroup = host,
             .controlRect = {screenSize.width / 2, top, screenSize.width - 10, height},
             .scroll = scrollbar::normal});
    rows.setY(top);
    addListTabs();
}

double GachaScene::listTop() const {
    return setting().HEADER_HEIGHT + (eventList_.empty() ? 6 : listTabsHeight);
}

void GachaScene::addListTabs() {
    const Size screenSize = screen::size();
    const double y = setting().HEADER_HEIGHT + 16;
    const bool tabs = !eventList_.empty();
    if (tabs) {
        const auto tab = [this, y](std::string_view label, double x, bool event) {
            Button button = makeGeneralButton(gachaListGroup_, "image/ui/button/generic_m2.png", label,
                                              {.size = 11, .xScale = listTabScale})
                                .at(x, y);
            if (eventShown_ == event) return;
            button.changeEffect();
            button.onPress([this, event] {
                tween::to(gachaListGroup_, {.time = 200, .x = 1000, .onComplete = [this, event] {
                                                showList(event);
                                                gachaListGroup_.setX(1000);
                                                tween::to(gachaListGroup_, {.time = 150, .x = 0});
                                            }});
            });
        };
        tab("通常ガチャ", screenSize.width / 2 - listTabPitch, false);
        tab("イベントガチャ", screenSize.width / 2, true);
    }
    if (showByteShop_.isSet() && !tutorialCheck()) {
        makeGeneralButton(gachaListGroup_, "image/ui/button/generic_m2.png", "Bショップ",
                          {.size = 11, .xScale = listTabScale})
            .at(screenSize.width / 2 + listTabPitch, tabs ? y : setting().HEADER_HEIGHT + 16)
            .onPress([this] { openByteShop(); });
    }
}

void GachaScene::placeBackButton(Action onPress) {
    removeBackButton();
    // Below the head bar, whose fuel it would cover in the screen's corner, as the other earlier scenes place theirs.
    backButton_ = setBackButton(layers().front_ui, std::move(onPress)).at(25, setting().HEADER_HEIGHT + 18);
}

void GachaScene::removeBackButton() {
    if (backButton_.alive()) backButton_.remove();
}

void GachaScene::createGachaDetail(const Record& gacha) {
    gachaDetailGroup_.removeChildren();
    gachaListGroup_.setVisible(false);
    const Size screenSize = screen::size();
    coverTouches(newRect(gachaDetailGroup_, screenSize.width, screenSize.height)
                     .at(screenSize.width / 2, screenSize.height / 2)
                     .filled(black)
                     .withAlpha(0.4));
    const Group page = newGroup(gachaDetailGroup_);
    page.setAlpha(0.2);
    page.setY(5);
    tween::to(page, {.time = 150, .delay = 10, .y = 0, .alpha = 1});
    shownDetail_ = gacha;
    placeBackButton([this] {
        removeBackButton();
        gachaDetailGroup_.removeChildren();
        shownDetail_ = Record();
        gachaListGroup_.setVisible(true);
        tableChangeTimeText_.reset();
        // The list again, with the lesson's first step, where the detail's finger would point at another banner.
        if (tutorialState() == 5 && tutorialPointerShows()) pointAtFirstBanner();
    });
    const Group detail = newGroup(page);
    (void)detail;
    addCarousel(gacha);
    if (const std::string period = gacha["end_time_text"].text(); !period.empty())
        newText(gachaDetailGroup_, period, {.size = 11, .color = white, .outline = fontColor})
            .at(screenSize.width / 2, setting().HEADER_HEIGHT + 12);
    addCostButtons(gacha);
    const GachaCost first = readCost(gacha["costs"][1]);
    if (first.item != currency::laterCoin && first.item != currency::coin && first.item != currency::crystal) {
        const Group counter = newGroup(gachaDetailGroup_).at(screenSize.width - 60, setting().HEADER_HEIGHT + 30);
        newRect(counter, 100, 22).filled(rgb(0, 0, 0, 170));
        setImage(counter, itemPicture(first.item)).sized(18, 18).at(-38, 0);
        newText(counter, "所持数", {.size = 9, .color = white}).at(-12, 0);
        newText(counter, Record(heldFor(first.item, USER_DATA())).text(), {.size = 11, .color = white}).at(28, 0);
    }
    const double y = screenSize.height - setting().FOOTER_HEIGHT - 18;
    const int no = gacha["no"].integer();
    makeGeneralButton(gachaDetailGroup_, "image/ui/button/button_b_l.png", "提供割合", {.size = 10})
        .at(70, y)
        .onPress([this, no] { openGachaRates(*this, no); });
    makeGeneralButton(gachaDetailGroup_, "image/ui/button/button_r_l.png", "特定商取引法に基づく表記", {.size = 7})
        .at(screenSize.width - 80, y)
        .onPress([] { openURL(setting().tokushohoURL); });
}

void GachaScene::addCarousel(const Record& gacha) {
    const Size screenSize = screen::size();
    const Point centre{screenSize.width / 2, setting().HEADER_HEIGHT + 30 + carouselHeight / 2};
    const Group frame = newGroup(gachaDetailGroup_).at(centre);
    newRect(frame, carouselWidth + 6, carouselHeight + 6).filled(rgb(90, 70, 40));
    std::vector<std::string> pages;
    for (const Record& key : gacha["mainImg"].values())
        if (!key.text().empty()) pages.push_back(fmt::format("image/document/gachamain/{}.png", key.text()));
    Group plate;
    if (hasCommitPlate(gacha)) {
        plate = newGroup(frame).at(0, carouselHeight / 2 - 28);
        newRect(plate, 270, 46).filled(rgb(0, 0, 0, 180));
        newText(plate, fmt::format("{}回で", gacha["needCount"].text()), {.size = 12, .color = rgb(255, 220, 80)})
            .at(-100, -10);
        newText(plate, commitText(gacha["commit_text"]) + " 確定", {.size = 11, .color = white})
            .at(30, -10)
            .fitWidth(190);
        newText(plate, "確定内容変更まで", {.size = 10, .color = white}).at(-60, 10);
        tableChangeTime_ = gacha["change_time"].number();
        tableChangeTimeText_ =
            newText(plate, makeCountDownC(secondsUntil(tableChangeTime_, static_cast<double>(wallClock()))),
                    {.size = 10, .color = rgb(255, 220, 80)})
                .at(50, 10);
    }
    addPageStrip(frame, pages, {.page = {carouselWidth, carouselHeight}, .onTurn = [plate](std::size_t page) {
                                    if (plate.alive()) tween::to(plate, {.time = 300, .alpha = page == 0 ? 1.0 : 0.0});
                                }});
    if (plate.alive()) plate.toFront();
}

Point GachaScene::firstCostButton(const Record& gacha) {
    const double count = static_cast<double>(gacha["costs"].values().size());
    return {screen::size().width / 2 - costGap * (count - 1) / 2, setting().HEADER_HEIGHT + 30 + carouselHeight + 50};
}

void GachaScene::addCostButtons(const Record& gacha) {
    const std::vector<Record> costs = gacha["costs"].values();
    const double y = firstCostButton(gacha).y;
    double x = firstCostButton(gacha).x;
    for (const Record& entry : costs) {
        const GachaCost cost = readCost(entry);
        const Group button = newGroup(gachaDetailGroup_).at(x, y);
        setImage(button, "image/ui/button/button_r_l.png").sized(128, 56);
        if (!cost.badge.empty())
            setImage(button, fmt::format("image/document/gachamain/gatyapop_{}.png", cost.badge))
                .sized(40, 20)
                .at(-44, -22);
        newText(button, fmt::format("{}回", cost.draws), {.size = 16, .color = white, .outline = drawInk}).at(0, -10);
        setImage(button, itemPicture(cost.item)).sized(18, 18).at(-26, 14);
        newText(button, Record(cost.amount).text(), {.size = 12, .color = white}).at(10, 14);
        Push(button, [this, gacha, cost] {
            openDrawQuestion(gacha, cost);
            if (cost.draws == 1 && tutorialState() == 5)
                after(*this, 100, [this] {
                    const Point middle = screen::middle();
                    pointAt({middle.x + 55, middle.y + 20}, 2, 0.8);
                });
        });
        x += costGap;
    }
}

void GachaScene::openDrawQuestion(const Record& gacha, const GachaCost& cost) {
    const Size screenSize = screen::size();
    Popup popup = makePopupWindow({.position = Point{screenSize.width / 2, screenSize.height / 2 - 20},
                                   .width = 270,
                                   .height = 130,
                                   .closeMode = CloseMode::ByCaller});
    Push(popup.bg(), [popup] { popup.closeWindowFunc(); });
    const double held = heldFor(cost.item, USER_DATA());
    const DrawChoice choice = drawChoice(cost, held);
    addDrawBalance(popup, cost, held, choice == DrawChoice::Draw);
    addDrawAnswers(popup, gacha, cost, choice);
}

/// The question, or what is short, over the count held before and after the draw.
void GachaScene::addDrawBalance(Popup popup, const GachaCost& cost, double held, bool enough) {
    const std::string name = resultName(cost.item);
    newText(popup,
            enough ? fmt::format("{}{}個使用してガチャを回しますか？", name, Record(cost.amount).text())
                   : name + "が足りません",
            {.size = 12, .color = enough ? white : red, .width = 250, .align = Align::Center})
        .at(0, -38);
    setImage(popup, itemPicture(cost.item)).sized(22, 22).at(-80, -4);
    newText(popup, Record(held).text(), {.size = 13, .color = white}).at(-40, -4);
    newText(popup, "→", {.size = 13, .color = white}).at(0, -4);
    newText(popup, Record(enough ? held - cost.amount : held).text(), {.size = 13, .color = enough ? white : red})
        .at(40, -4);
}

/// "閉じる" alone, or "いいえ" beside "はい" that draws or, when the cost is short, the way to the shop's tab for it.
void GachaScene::addDrawAnswers(Popup popup, const Record& gacha, const GachaCost& cost, DrawChoice choice) {
    const double y = 38;
    // The back key answers as the button that closes does.
    if (choice == DrawChoice::CloseOnly) {
        markBackWay(makeGeneralButton(popup, "image/ui/button/button_r_l.png", "閉じる", {.size = 11})
                        .at(0, y)
                        .onPress([popup] { popup.closeWindowFunc(); }));
        return;
    }
    markBackWay(
        makeGeneralButton(popup, "image/ui/button/button_r_l.png", "いいえ", {.size = 11}).at(-60, y).onPress([popup] {
            popup.closeWindowFunc();
        }));
    if (choice == DrawChoice::Draw) {
        makeGeneralButton(popup, "image/ui/button/button_b_l.png", "はい", {.size = 11})
            .at(60, y)
            .onPress([this, popup, gacha, cost] {
                popup.closeWindowFunc();
                removeBackButton();
                // Any draw takes the guide's pointer away, so that its results' buttons lead on; only the first
                // single draw is the lesson's, and a coming back to the gacha after another starts it again.
                if (tutorialState() == 5) {
                    removeTutoPointer();
                    nextNaviGroup_.removeChildren();
                }
                if (cost.draws == 1 && tutorialState() == 5) {
                    USER_DATA().set("tutorialState", 6);
                    send(*this, tutorialSaveRequest(6).quietly());
                }
                executionRoll(gacha, cost);
            });
        return;
    }
    const int tab = shopTabFor(cost);
    makeGeneralButton(popup, "image/ui/button/button_b_l.png", "購入する", {.size = 11})
        .at(60, y)
        .onPress([popup, tab] {
            popup.closeWindowFunc();
            Record post = Record::map({{"tabsend", tab}});
            // From the lesson the shop leads back to it, where the shop would lead on to the base.
            if (tutorialState() == 5) post.set("backScene", "mode_gacha");
            gm().setView("mode_shop", post);
        });
}

void GachaScene::executionRoll(const Record& gacha, const GachaCost& cost) {
    send(*this, gachaDraw(gacha["no"].integer(), cost.draws).files(fileDraw), [this, gacha, cost](const Reply& reply) {
        if (!reply.data().isMap()) {
            makeNotice("不正なデータを検知しました[G:1110]");
            return;
        }
        if (reply.refused()) {
            makeNotice(reply.errorText());
            return;
        }
        gachaDetailGroup_.removeChildren();
        shownDetail_ = Record();
        tableChangeTimeText_.reset();
        bgm().loadPlay("sound/document/bgm/gacha.wav");
        const Record whole = reply.data();
        newGachaEffect(*this, whole, [this, gacha, cost, whole] { showResults(gacha, cost, whole); });
    });
}

void GachaScene::showResults(const Record& gacha, const GachaCost& cost, const Record& reply) {
    gachaResultGroup_.removeChildren();
    gachaListGroup_.setVisible(false);
    makeHeadAndMenu("gachaResult");
    const Size screenSize = screen::size();
    const std::string bg = resultBackground(reply["maxRare"]);
    const Shape cover = newRect(gachaResultGroup_, screenSize.width, screenSize.height)
                            .at(screenSize.width / 2, screenSize.height / 2)
                            .filled(black);
    coverTouches(cover);
    // While the results come in, until 終了 takes it.
    holdBackKey(cover);
    setImage(gachaResultGroup_, fmt::format("image/gacha/{}-1.png", bg))
        .at(screenSize.width / 2, screenSize.height / 2)
        .sized(screenSize.width, screenSize.height);
    const Image shine = setImage(gachaResultGroup_, fmt::format("image/ui/gacha/{}-2.png", bg))
                            .at(screenSize.width / 2, screenSize.height / 2)
                            .sized(200, 200);
    flashing(shine, 2400);
    results_ = revealedResults(reply["getItemDatas"]);
    revealFrom(0, gacha, cost);
}

void GachaScene::revealFrom(std::size_t index, const Record& gacha, const GachaCost& cost) {
    if (index >= results_.size()) {
        addEndButtons(gacha, cost);
        return;
    }
    const Size screenSize = screen::size();
    const Record entry = results_[index];
    const int no = entry["reward_no"].integer();
    // One grid of five columns, 60 apart and rows 140 apart, from 120 left of and 110 above the centre, whatever the
    // number of results: a single draw's stands in the first cell.
    const Point at{screenSize.width / 2 - 120 + 60.0 * static_cast<double>(index % resultColumns),
                   screenSize.height / 2 - 110 + 140.0 * static_cast<double>(index / resultColumns)};
    const Record quantity = entry["quantity"];
    const Group cell = newGroup(gachaResultGroup_).at(at);
    const Icon icon = newIcon(cell, Record(no), {0, 0}, quantity.absent() ? 0 : quantity.number());
    const std::string name = resultName(no);
    const Text label = newText(cell, name, {.size = 9, .color = white}).at(0, 32).fitWidth(iconSize + 10);
    if (entry["toData"].isSet()) {
        // Five icons stand 60 apart, so the two lines keep to their own icon.
        newText(cell, "データに", {.size = 8, .color = white, .outline = fontColor}).at(0, -6).fitWidth(iconSize);
        newText(cell, "変換されました", {.size = 8, .color = white, .outline = fontColor}).at(0, 6).fitWidth(iconSize);
    }
    const std::string caption = resultCaption(name, quantity);
    const bool commit = entry["commit"].isSet();
    const auto reveal = [this, cell, icon, label, caption, commit, index, gacha, cost] {
        sound().play("sound/gacha/gachaSE06.wav");
        cell.setVisible(true);
        label.setAlpha(0);
        tween::to(label, {.time = 600, .delay = 100, .alpha = 1});
        icon.setScale(0.6);
        icon.setAlpha(0);
        Push(icon, [caption] { makeNotice(caption); });
        tween::to(icon, {.time = 300,
                         .delay = 100,
                         .scale = 1,
                         .alpha = 1,
                         .easing = Easing::OutBack,
                         .onComplete = [this, icon, commit, index, gacha, cost] {
                             if (commit) flashing(icon.img(), 1000);
                             revealFrom(index + 1, gacha, cost);
                         }});
    };
    if (isUnitResult(no)) {
        cell.setVisible(false);
        newGachaEffectSP(*this, no, reveal);
    } else {
        reveal();
    }
}

namespace {

/// The results' two buttons share the screen's width, each as wide as the tutorial's hole over "終了" leaves, 160
/// by 51.
constexpr Size endButtonFace{150, 36};

Button fitEndButton(Button button) {
    const Node face = button.img();
    const Bounds shown = face.contentBounds();
    if (shown.width() > 0 && shown.height() > 0)
        face.setScale(face.xScale() * endButtonFace.width / shown.width(),
                      face.yScale() * endButtonFace.height / shown.height());
    return button;
}

} // namespace

void GachaScene::addEndButtons(const Record& gacha, const GachaCost& cost) {
    const Size screenSize = screen::size();
    const double y = screenSize.height - setting().FOOTER_HEIGHT - 60;
    const int no = gacha["no"].integer();
    // The way back to the gacha's detail, which the back key takes too.
    markBackWay(
        fitEndButton(makeGeneralButton(gachaResultGroup_, "image/ui/button/button_r_l.png", "終了", {.size = 12}))
            .at(screenSize.width / 2 - 80, y)
            .onPress([no] {
                gm().setView("mode_gacha", Record::map({{"gachaId", no}}));
            }));
    // After the tutorial's first draw the way on is the list again, where the guide goes on. The hole stands over the
    // button, which keeps to the bottom menu on the shorter screen as it does on the taller one.
    if (tutorialState() == 6) pointAt({screenSize.width / 2 - 80, y}, 2.5, 0.8);
    fitEndButton(makeGeneralButton(gachaResultGroup_, "image/ui/button/button_b_l.png",
                                   fmt::format("もう一度({}回)", cost.draws), {.size = 11}))
        .at(screenSize.width / 2 + 80, y)
        .onPress([this, gacha, cost] { openDrawQuestion(gacha, cost); });
    // The price stands under the button, above the note.
    setImage(gachaResultGroup_, itemPicture(cost.item)).sized(14, 14).at(screenSize.width / 2 + 66, y + 26);
    newText(gachaResultGroup_, Record(cost.amount).text(), {.size = 10, .color = white})
        .at(screenSize.width / 2 + 92, y + 26);
    newText(gachaResultGroup_, "既に所持しているユニットは以下の数のデータに変換されます。\nR→15個　SR→40個　SSR→100個",
            {.size = 10, .color = white, .outline = fontColor, .align = Align::Center})
        .at(screenSize.width / 2, y + 46);
}

void GachaScene::openByteShop() {
    placeBackButton([this] {
        removeBackButton();
        byteShopGroup_.removeChildren();
    });
    openByteShopView(*this, byteShopGroup_, [this] { removeBackButton(); });
}

} // namespace torva::old::commerce
