/*
 * Runs the hub as a small state machine driven by play(). init() stores the wanted page and builds
 * the layers, the first play() sends that page's request, and the reply stores its data and sets
 * the phase that names the page. A later play() then builds the page and goes idle, so replies
 * never build pages themselves. When a page can't be shown, the scene returns to the phase of the
 * top page and the same path builds that one instead.
 */
#include "old/battle/hub/stage_hub_scene.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "old/battle/hub/daily_stage_page.hpp"
#include "old/battle/hub/event_pages.hpp"
#include "old/battle/hub/event_shop_page.hpp"
#include "old/battle/hub/main_stage_page.hpp"
#include "old/battle/hub/page_parts.hpp"
#include "old/battle/hub/requests.hpp"
#include "old/common/data/common_requests.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/head_and_menu.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/scene_exit.hpp"
#include "old/common/global_views/first_visit_help.hpp"
#include "platform/keyboard.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/figure.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva::old::battle {
namespace {

// Start and Loading come before the data, the middle values name a page ready to be built, and
// Idle means that nothing is left to do.
enum Phase { Start = 0, Loading = 1, Top = 10, MainStages = 20, DailyStages = 30, Events = 40, Idle = 99 };

constexpr double ringPeriodMs = 20000;
constexpr double badgeScale = 2;

struct TopEntry {
    const char* size;
    const char* name;
    Point at;
};

/// The commander stands in the lower left, and the entries right of the commander, clear of the figure and its hair:
/// the main stages above, the three others in two columns beneath, their badges in the open.
constexpr Point commanderPlace{40, 310};
constexpr TopEntry mainEntry{"l", "stage_name_main", {210, 140}};
constexpr TopEntry eventEntry{"s", "stage_name_event", {182, 290}};
constexpr TopEntry dailyEntry{"s", "stage_name_daily", {268, 256}};
constexpr TopEntry dispatchEntry{"s", "stage_name_dispatch", {264, 358}};
/// The top page's guide line, from the screen's left edge to the dispatch's emblem.
constexpr Size topPageLine{212, 76};

// The pictures are added from back to front: base, inner ring, outer ring, name. The rings make
// one full turn per period in opposite directions, and the whole group takes the press.
Group makeEntry(Group page, const TopEntry& entry, Action onPress) {
    const Group group = newGroup(page).at(entry.at).named(entry.name);
    setImage(group, fmt::format("image/ui/stage/stage_{}_base.png", entry.size));
    const Image inner = setImage(group, fmt::format("image/ui/stage/stage_{}_in.png", entry.size));
    repeatMotion(inner, ringPeriodMs, {.rotation = -360});
    const Image outer = setImage(group, fmt::format("image/ui/stage/stage_{}_out.png", entry.size));
    repeatMotion(outer, ringPeriodMs, {.rotation = 360});
    setImage(group, fmt::format("image/ui/stage/{}.png", entry.name));
    Push(group, std::move(onPress));
    return group;
}

Node addBadge(Group entry) {
    const Image badge = setImage(entry, "image/ui/globalmenu/batch.png").scaledBy(badgeScale).hidden();
    const Bounds box = entry.boundsInParent();
    // Measured from the entry's centre, 12 inside its upper left corner: a box of 100 x 80 puts
    // the badge at (-38, -28). It stays hidden until askBadges() has its reply.
    badge.at(-box.width() / 2 + 12, -box.height() / 2 + 12);
    return badge;
}

} // namespace

void StageHubScene::init(const Record& post) {
    bgm().loadPlay("sound/document/bgm/home.wav");
    case_ = post["case"].text("top");
    // A post without a text `view` leaves the member as it is, so the event pages see none.
    if (post["view"].isText()) view = post["view"].text();
    buildGroups();
    showMenus();
    phase_ = Start;
    progress = readRoundProgress(USER_DATA()["round"]);
}

// The order of creation is the order of drawing: background, page, then popups in front. The pages
// reach these groups through the scene's getters.
void StageHubScene::buildGroups() {
    gameGroup_ = newGroup(root()).named("gameGroup");
    bgGroup_ = newGroup(gameGroup_).named("bgGroup");
    mainGroup_ = newGroup(gameGroup_).named("mainGroup");
    popupGroup_ = newGroup(gameGroup_).named("popupGroup");
}

void StageHubScene::play() {
    switch (phase_) {
    case Start:
        // Set before initFucn(), which may set Top at once when no request is needed; set
        // afterwards, it would overwrite that and the page would never be built.
        phase_ = Loading;
        initFucn();
        break;
    case Top:
    case MainStages:
    case DailyStages:
    case Events: buildLoadedPage(); break;
    default: break;
    }
}

// Picks the request by the post's case; an unknown case gets the top page. Each handler stores its
// data before it sets the phase, because the page reads that data as soon as it is built.
void StageHubScene::initFucn() {
    if (case_ == "mainstage") {
        requestChapters(*this, [this](const Reply& reply) {
            // A refusal, or a reply that lists no chapters, leaves nothing to walk.
            if (!accepted(reply) || !reply["chapters"].isCollection())
                return fallBackToTop(reply.ok() ? "ステージ情報を取得できませんでした" : reply.errorText());
            chapters = reply["chapters"];
            phase_ = MainStages;
        });
    } else if (case_ == "dailystage") {
        requestDailyStatus(*this, [this](const Reply& reply) {
            if (!accepted(reply)) return fallBackToTop(reply.errorText());
            dailystageInfo = reply.data();
            phase_ = DailyStages;
        });
    } else if (case_ == "eventstage" || case_ == "eventshop") {
        loadEvent();
    } else {
        phase_ = Top;
    }
}

void StageHubScene::loadEvent() {
    requestEventInfo(*this, [this](const Reply& reply) {
        if (!accepted(reply)) return fallBackToTop(reply.errorText());
        eventStageInfo = reply.data();
        // A shop page without shop data leads to the home scene. The phase stays Loading, so
        // play() builds nothing more here.
        if (case_ == "eventshop" && eventStageInfo["event_shop"].absent()) {
            gm().setView("mode_home");
            return;
        }
        phase_ = Events;
    });
}

void StageHubScene::buildLoadedPage() {
    const int phase = phase_;
    loading::stopFunc();
    // Set before the page is built, with the old phase kept in a local: a builder may call
    // fallBackToTop(), and the Top it sets must survive for the next play().
    phase_ = Idle;
    switch (phase) {
    case Top: topView(); break;
    case MainStages: mainStageView(); break;
    case DailyStages: dailyStageView(); break;
    case Events:
        // The shop needs both numbers; if either is missing, the event's stage pages are built
        // instead.
        if (case_ == "eventshop" && eventStageInfo["shop_event_no"].present() &&
            eventStageInfo["shop_event_point_no"].present())
            eventShopView(eventStageInfo["shop_event_no"], eventStageInfo["shop_event_point_no"]);
        else
            eventStageView();
        break;
    default: break;
    }
}

// Clears the page and its popups, and brings back the menus, which a page may have hidden. The top
// page itself is built by the next play(), as only the phase is set here.
void StageHubScene::fallBackToTop(std::string_view message) {
    makeNotice(message);
    mainGroup_.removeChildren();
    popupGroup_.removeChildren();
    showMenus();
    phase_ = Top;
}

// Other phases are left alone, so a request dropped while a page is shown doesn't build the top
// page over it.
void StageHubScene::onRequestDropped() {
    // The page that waited for the reply cannot come; the top page leads on from here.
    if (phase_ == Loading) phase_ = Top;
}

void StageHubScene::replaceBackButton(Action onPress, Point at) const {
    makeBackButton({.x = at.x, .y = at.y}, std::move(onPress)).withScale(0.4);
}

void StageHubScene::showMenus() const {
    makeHeadAndMenu("stage");
}

void StageHubScene::hideMenus() const {
    removeHeadBar();
    removeBottomMenu();
}

void StageHubScene::topView() {
    delBackButton();
    // The background group is not emptied by fallBackToTop(), so a picture left by another page
    // has to go here.
    bgGroup_.removeChildren();
    pageBackground(bgGroup_, "image/ui/bg/SBG_commander.png").at(screen::middle());
    const auto commander = live2dDisplay(bgGroup_, "000", true);
    // Multiplies the figure's own scale, which need not be 1.
    commander.setScale(commander.xScale() * 1.5, commander.yScale() * 1.5);
    commander.setPosition(commanderPlace);
    const Group page = newGroup(mainGroup_).named("topPage");
    addTopEntries(page);
    if (belowLastGuideLevel()) {
        leadOn(page, mainEntry.at);
        // The line takes the free room left of the dispatch's emblem, below the events' and above the bottom menu.
        leadLine(mainGroup_, "stage1-1_1", {.boxY = screen::size().height - 110, .boxSize = topPageLine});
    }
    showFirstVisitHelp(popupGroup_, "stage", "image/ui/tutorial/tutorialImage12.png");
}

void StageHubScene::addTopEntries(Group page) {
    const Group main = makeEntry(page, mainEntry, [] {
        gm().setView("mode_stage", Record::map({{"case", "mainstage"}}));
    });
    const Group event = makeEntry(page, eventEntry, [this] { pressEvent(); });
    makeEntry(page, dailyEntry, [] { gm().setView("mode_stage", Record::map({{"case", "dailystage"}})); });
    const Group dispatch = makeEntry(page, dispatchEntry, [] { gm().setView("mode_dispatch"); });
    askEventFlag(event);
    // The order must match the reply fields in askBadges(): main, event, dispatch. The daily entry
    // has no badge.
    askBadges({addBadge(main), addBadge(event), addBadge(dispatch)});
}

void StageHubScene::askEventFlag(Node eventEntry) {
    requestEventInfo(eventEntry, [eventEntry](const Reply& reply) {
        // Acceptance isn't tested: a reply without the flag leaves the entry unmarked. The mark is
        // only a picture; pressEvent() asks again before it leads on.
        if (!flaggedOff(reply["eventflag"])) return;
        setImage(asGroup(eventEntry), "image/ui/battle/skillbutton/fight_card_nil.png")
            .scaledBy(1.2)
            .rotated(-10)
            .withAlpha(0.85)
            .named("noEvent");
    });
}

void StageHubScene::askBadges(const std::vector<Node>& badges) {
    send(mainGroup_, badgeRequest(), [badges](const Reply& reply) {
        const char* fields[] = {"starCheck", "eventCheck", "delegationCheck"};
        // Badges and fields are paired by index, so the list may hold at most three.
        for (std::size_t i = 0; i < badges.size(); ++i)
            badges[i].setVisible(truthy(reply[fields[i]]));
    });
}

// Asks afresh at each press, so the answer doesn't depend on the mark drawn earlier. A refusal or
// an event flagged off ends in a notice and the top page stays.
void StageHubScene::pressEvent() {
    requestEventInfo(*this, [](const Reply& reply) {
        if (!accepted(reply)) return (void)makeNotice(reply.errorText());
        if (flaggedOff(reply["eventflag"])) return (void)makeNotice(noEventText);
        gm().setView("mode_stage", Record::map({{"case", "eventstage"}}));
    });
}

void StageHubScene::mainStageView() {
    mainGroup_.attach<MainStagePage>(*this).build();
}

void StageHubScene::dailyStageView() {
    mainGroup_.attach<DailyStagePage>(*this).build();
}

void StageHubScene::eventStageView() {
    // Tested before anything is built, since the pages rely on the settings, progress and missions
    // being there.
    if (!eventRunning(eventStageInfo)) return fallBackToTop(noEventText);
    mainGroup_.removeChildren();
    mainGroup_.attach<EventPages>(*this).build();
}

void StageHubScene::eventShopView(const Record& eventNo, const Record& pointNo) {
    // An event without goods falls back to the top page instead of opening an empty shop.
    if (shopGoods(eventStageInfo["event_shop"], eventNo).empty()) return fallBackToTop(noEventText);
    const Group page = newGroup(mainGroup_).at(screen::middle()).named("eventShop");
    page.attach<EventShopPage>(*this, page, eventNo, pointNo).build();
}

void StageHubScene::touch(const TouchEvent&) {
    keyboard::release();
}

void StageHubScene::final() {
    leaveScene();
    // The back button stands outside the scene's own groups, so removing those would leave it on
    // the screen.
    delBackButton();
    gameGroup_.removeChildren();
    gameGroup_.remove();
}

} // namespace torva::old::battle
