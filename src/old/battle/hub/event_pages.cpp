/*
 * Runs an event's three pages, the top page, the stage page and the stage select page, as one
 * changing page within the stage hub. Each page function begins with newPage(), which drops the
 * page before, then sets its own back button and draws from the event's record. hub_.view
 * remembers which page is meant and decides in build() where to start. Moving to a stage and
 * retiring go through the server, and success sets the whole view again, so the pages do not
 * update the record themselves.
 */
#include "old/battle/hub/event_pages.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "old/battle/hub/page_parts.hpp"
#include "old/battle/hub/requests.hpp"
#include "old/battle/hub/stage_hub_scene.hpp"
#include "old/common/figures/unit_figure.hpp"
#include "old/common/icon.hpp"
#include "old/common/lateral_scroller.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"

namespace torva::old::battle {
namespace {

constexpr double bossStep = 100;
constexpr double rewardStep = 50;
constexpr double nodeStep = 75;
constexpr double nodeSide = 75;
constexpr int dotsBetween = 3;
constexpr Color label = rgb(255, 236, 170);
/// Clear of the event's logo, which fills the top left.
constexpr Point backButtonPlace{290, 62};

TextStyle lineStyle(double size = 12) {
    return {.size = size, .color = white, .outline = outlineFull};
}

/// The image of the triple (1 the top page's, 2 the stage page's) at its place: 1 background, 2 logo, 3 panel.
std::string artOf(const Record& settings, int triple, int place) {
    return settings["img_main"][triple][place].text();
}

/// The error text of a refusal, when the server gave one.
void showRefusal(const Reply& reply) {
    // The nested error text is more specific and goes first; the reply's general text is the
    // fallback.
    if (const std::string text = reply["__bastion"]["error_data"]["error_msg"].text(); !text.empty())
        return (void)makeNotice(text);
    makeNotice(reply.errorText());
}

/// A line of an info panel: its name on the left, the value on the right.
void addInfoLine(Group panel, std::string_view name, const std::string& value, double y) {
    newText(panel, name, {.size = 12, .color = label, .outline = outlineFull}).anchored(anchor::left).at(-125, y);
    newText(panel, value, lineStyle()).anchored(anchor::right).at(125, y);
}

void reloadStagePage() {
    // Enters the stage view anew with the view "event", which makes build() open the stage page
    // and not the top page.
    gm().setView("mode_stage", Record::map({{"case", "eventstage"}, {"view", "event"}}));
}

} // namespace

Group eventFigure(Group parent, const std::string& model) {
    // A model with "BD" anywhere in its name is drawn at 0.13, the others at 0.1.
    const double scale = model.find("BD") != std::string::npos ? 0.13 : 0.1;
    return newUnitFigure(parent, model, {.scale = scale});
}

EventPages::EventPages(StageHubScene& hub) : hub_(hub), event_(hub.eventStageInfo) {}

Record EventPages::settings() const {
    return event_["table_data"];
}

Record EventPages::progress() const {
    return event_["event_info"];
}

double EventPages::points() const {
    // The points are an ordinary item in the player's stock; the settings give its number.
    return itemCount(settings()["point_no"].integer());
}

void EventPages::build() {
    hub_.hideMenus();
    // No view and "home" both open the top page; any other value opens the stage page.
    if (!hub_.view || *hub_.view == "home")
        topPage();
    else
        stagePage();
}

void EventPages::newPage() {
    // All that a page shows hangs under page_, so removing it clears the page whole. strip_ and
    // clearedStamp_ belong to the stage page and are of no use after this until it is built again.
    if (page_.alive()) page_.remove();
    page_ = centredPage(hub_.mainGroup(), "eventPage");
}

void EventPages::addArt(int triple, Point logoCorner, const Record& logoShift) {
    // The background is added first so that the particles and the logo lie over it.
    pageBackground(page_, "image/document/event/" + artOf(settings(), triple, 1));
    newParticle(page_, "image/effect/generic4/hanyo4.json", "image/effect/generic4/hanyo4.png");
    // The event's own shift, x at 1 and y at 2, is added to the page's corner: a corner of (-150,
    // 105) shifted by (10, -5) puts the logo at (-140, 100).
    const Point shift{logoShift[1].number(), logoShift[2].number()};
    setImage(page_, "image/document/event/" + artOf(settings(), triple, 2))
        .anchored(anchor::bottomLeft)
        .at(logoCorner.x + shift.x, logoCorner.y + shift.y)
        .named("eventLogo");
}

Group EventPages::addInfoPanel(int triple, Point at, double height) {
    const Group panel = newGroup(page_).at(at).named("eventInfo");
    const std::string own = artOf(settings(), triple, 3);
    setImage(panel, own.empty() ? "image/ui/event/EventBass.png" : "image/document/event/" + own).sized(290, height);
    // The title stays 12 below the upper edge whatever the height: at 140 it stands at -58.
    newText(panel, "イベント情報", lineStyle(14)).at(0, -height / 2 + 12);
    return panel;
}

// The event top page.

void EventPages::topPage() {
    newPage();
    hub_.replaceBackButton(
        [this] {
            // Read at the moment of the press. A player who came in with "home" goes back home,
            // but the stage page's back button clears the view, so after a visit there this leads
            // to the stage view.
            if (hub_.view == "home") return (void)gm().setView("mode_home");
            gm().setView("mode_stage");
        },
        backButtonPlace);
    addArt(1, {-150, 105}, event_["logo1_pos"]);
    const Group panel = addInfoPanel(1, {0, -86}, 140);
    const auto line = [panel](std::string_view name, const std::string& value, double y) {
        addInfoLine(panel, name, value, y);
    };
    line("現在のステージ", fmt::format("{}/{}", progress()["chapter_no"].text(), event_["max_chapter"].text()), -28);
    line("所持ポイント", fmt::format("{} pt", points()), -4);
    line("獲得効率", fmt::format("{} pt/1h", progress()["point_drop"].text("0")), 20);
    line("開催期間", event_["duration"].text(), 44);
    addOfferButton();
    const Image stage = setImage(page_, "image/ui/event/BTN_Eventstage.png").at(0, 150).named("eventStageButton");
    Push(stage, [this] {
        // Set before the page is built, so that the hub's view and the page shown agree.
        hub_.view = "event";
        stagePage();
    });
}

void EventPages::addOfferButton() {
    const EventOffer offer = eventOffer(settings()["event_type"]);
    // An event of a type that offers nothing gets no button.
    if (offer == EventOffer::None) return;
    const bool gacha = offer == EventOffer::Gacha;
    const Image button =
        setImage(page_, gacha ? "image/ui/event/BTN_Eventgacha.png" : "image/ui/event/BTN_EventShop.png")
            .at(0, 205)
            .named("eventOfferButton");
    Push(button, [this, gacha] {
        // Several offers open the list first. The button's picture still follows the event's type,
        // whatever the list contains.
        if (event_["event_multi"].isCollection()) return openOffers();
        if (gacha) return (void)gm().setView("mode_gacha", Record::map({{"case", "event"}}));
        hub_.eventShopView(settings()["no"], settings()["point_no"]);
    });
}

void EventPages::openOffers() {
    const Popup popup =
        makePopupWindow({.height = 250, .closeMode = CloseMode::CornerButton, .style = 2}).named("eventOffers");
    std::vector<Record> offers = event_["event_multi"].values();
    // Sorted by value, so 10 comes after 2; offers with equal numbers keep the order in which they
    // came.
    std::stable_sort(offers.begin(), offers.end(),
                     [](const Record& a, const Record& b) { return a["no"].number() < b["no"].number(); });
    const Group host = newGroup(popup);
    const Group rows = newGroup(host).at(0, -110);
    // Banners are 110 apart, at 60, 170, 280 and so on, each with its title 48 above the centre.
    double y = 60;
    for (const Record& offer : offers) {
        const Group row = newGroup(rows).at(0, y);
        setImage(row, "image/document/banner/" + offer["banner"].text()).scaledBy(0.8);
        newText(row, offer["title"].text(), lineStyle()).at(0, -48);
        Push(row, [this, offer, popup] {
            // A shop is opened through the hub, so the list is closed before it; the gacha changes
            // the view altogether.
            if (eventOffer(offer["type"]) == EventOffer::Shop) popup.remove();
            openOffer(offer);
        });
        y += 110;
    }
    sc::set({.group = rows, .maskGroup = host, .controlRect = {0, -110, popup.getWidth(), 220}});
}

void EventPages::openOffer(const Record& offer) {
    switch (eventOffer(offer["type"])) {
    case EventOffer::Gacha: gm().setView("mode_gacha", Record::map({{"case", "event"}})); break;
    case EventOffer::Shop: hub_.eventShopView(offer["no"], offer["point_no"]); break;
    case EventOffer::None: break;
    }
}

// The event stage page.

void EventPages::stagePage() {
    newPage();
    hub_.replaceBackButton(
        [this] {
            // Clearing the view returns build() to the top page and decides where the top page's
            // own back button leads.
            hub_.view.reset();
            topPage();
        },
        backButtonPlace);
    addArt(2, {-150, -117}, event_["logo2_pos"]);
    const Group plate = newGroup(page_).at(-70, -98);
    setImage(plate, "image/ui/event/Eventstage.png");
    newText(plate, fmt::format("{}-{}", progress()["chapter_no"].text(), progress()["stage_no"].text("1")),
            lineStyle(16));
    // The way to the stage select page exists only when the event's record allows it.
    if (truthy(event_["stage_select"])) {
        const Group select = newGroup(page_).at(90, -98).named("stageSelectButton");
        setImage(select, "image/ui/common/option_btn.png").sized(120, 30);
        newText(select, "ステージ選択", lineStyle());
        Push(select, [this] { selectPage(); });
    }
    const Group panel = addInfoPanel(2, {0, -28}, 96);
    const Group bonus = newGroup(panel).at(0, -18);
    setImage(bonus, "image/ui/event/EventSpecialeffects.png").sized(250, 20);
    setImage(bonus, fmt::format("image/ui/card/power_count{}.png", settings()["force_type"].text("1")))
        .sized(16, 16)
        .at(-110, 0);
    newText(bonus, event_["type_bonus_rate"].text(), lineStyle(11)).fitWidth(200);
    const auto line = [panel](std::string_view name, const std::string& value, double y) {
        addInfoLine(panel, name, value, y);
    };
    line("現在のステージ", fmt::format("{}/{}", progress()["chapter_no"].text(), event_["max_chapter"].text()), 2);
    line("所持ポイント", fmt::format("{} pt", points()), 20);
    line("獲得効率", fmt::format("{} pt/1h", progress()["point_drop"].text("0")), 38);
    // Makes strip_ and clearedStamp_, which a press on a boss card later changes through
    // showRewards().
    addRewardStrip();
    addBossRow();
    addStageButtons();
}

void EventPages::addRewardStrip() {
    const Group header = newGroup(page_).at(0, 30);
    setImage(header, "image/ui/event/EventRemuneration.png");
    newText(page_, "※クリア後にプレゼントへ送られます", lineStyle(10)).at(0, 45);
    clearedStamp_ = newGroup(page_).at(0, 30).named("clearedStamp");
    setImage(asGroup(clearedStamp_), "image/ui/common/fight_drop_bg.png").scaledBy(1.2);
    setImage(asGroup(clearedStamp_), "image/ui/union/union_missioncomplete.png");
    const Group host = newGroup(page_).named("rewardStrip");
    // The strip shows through a window from -129 to 129; the first icon's centre lies half a step
    // inside it, at -104.
    host.setClip(Bounds::around({0, 80}, {258, 58}));
    strip_ = newGroup(host).at(-129 + rewardStep / 2, 82);
    // A nearly transparent rectangle the size of the window takes the sideways drags. It lies
    // behind the icons, which have taps of their own.
    const Shape area = newRect(page_, 258, 58).at(0, 80).withAlpha(0.01);
    area.toBack();
    setScrollLateral(area, strip_, -129 + rewardStep / 2);
    // Opens with the rewards of the mission the player is at, or the first if none is recorded.
    showRewards(progress()["stage_no"].integer(1));
}

void EventPages::showRewards(int mission) {
    // Called again for each boss card pressed, so the old icons go and the strip returns to its
    // start; otherwise a strip scrolled far would hide the first rewards of the next mission.
    strip_.removeChildren();
    strip_.setX(-129 + rewardStep / 2);
    const Record data = event_["mission_data"][mission];
    clearedStamp_.setVisible(missionState(mission, progress()["stage_no"]) == MissionState::Cleared);
    int k = 0;
    // k is shared by reference over both loops, so the rewards for a first clear follow on from
    // the others: after three stage rewards at 0, 50 and 100 the next stands at 150.
    const auto add = [&](const Record& reward, bool first) {
        const Icon icon = old::newIcon(strip_, reward[1], {k * rewardStep, 0}, reward[2].number()).scaledBy(0.8);
        const Record no = reward[1];
        onTapped(icon, [this, no] { itemInfo(hub_, no, {.position = screen::middle()}); });
        if (first) {
            const Text over = newText(strip_, data["first_reward_text"].text(), lineStyle(9)).at(k * rewardStep, -21);
            repeatMotionB(over, 1000, {.scale = over.xScale() * 1.05});
            // The comma keeps both calls under the condition: a first reward already taken greys
            // its caption and changes its icon's effect.
            if (truthy(data["first_reward_get"])) greyOut(over), icon.changeEffect();
        }
        ++k;
    };
    for (const Record& reward : data["stage_rewards"].values())
        add(reward, false);
    // A mission may have no first rewards, and then only the stage rewards are shown.
    if (data["first_rewards"].isCollection())
        for (const Record& reward : data["first_rewards"].values())
            add(reward, true);
}

void EventPages::addBossRow() {
    const Record stageNo = progress()["stage_no"];
    int n = 0;
    for (const Record& mission : event_["mission_data"].values()) {
        // Counts from 1 and serves as the mission's number in the label, the state and
        // showRewards(), which looks it up as a key. The values must therefore come in the order
        // of keys starting at 1.
        ++n;
        // Three cards stand at -100, 0 and 100; a fourth would land at 200.
        const Group entry = newGroup(page_).at(-bossStep + (n - 1) * bossStep, 150).named(fmt::format("boss{}", n));
        const Image plate = setImage(entry, "image/ui/event/EventbossBG.png");
        const Group figure = newGroup(entry).at(0, 30).withScale(0.5);
        eventFigure(figure, _getMaster("monsters", mission["boss"][1])["model"].text());
        figure.setMask({.path = "image/ui/home/mask.png", .position = {0, -85}, .xScale = 1.8, .yScale = 1.8});
        newText(entry, fmt::format("{}-{}", progress()["chapter_no"].text(), n), lineStyle(12)).at(0, 30);
        switch (missionState(n, stageNo)) {
        case MissionState::Cleared:
            greyOut(plate);
            greyOut(setImage(entry, "image/ui/event/union_missioncomplete2.png").at(0, -20));
            break;
        // Only the mission being fought pulses, card and mark in the same rhythm.
        case MissionState::Current: {
            const Image mark = setImage(entry, "image/ui/event/union_missionproject2.png").at(0, -20);
            flashing(plate, 3000, 0.7);
            flashing(mark, 3000, 0.7);
            // The choice's light stands behind the card, a little larger, so that the card stays readable.
            setImage(entry, "image/ui/union/union_missionselect.png")
                .sized(plate.getWidth() + 8, plate.getHeight() + 8)
                .named("missionSelect")
                .toBack();
            break;
        }
        case MissionState::Ahead: greyOut(plate); break;
        }
        // Cards still ahead are grey but can be pressed too, so their rewards can be seen
        // beforehand.
        Push(entry, [this, n] { showRewards(n); });
    }
}

void EventPages::addStageButtons() {
    // Any positive value brings the retire button, while exactly 1 also sends team_flag as false.
    // A value of 2 would give the button and leave the flag true.
    const bool challenging = progress()["challenge"].number() > 0;
    const bool locked = progress()["challenge"].is(1);
    // Start stands alone in the middle, or moves to 75 to pair with the retire button at -75.
    const Image start =
        setImage(page_, "image/ui/event/BTN_Start.png").at(challenging ? 75 : 0, 214).named("eventStart");
    Push(start, [this, locked] {
        gm().setView("mode_team", Record::map({{"case", "event"},
                                               {"team_id", event_["start_team_id"]},
                                               {"team_num", event_["use_team_num"]},
                                               {"team_flag", !locked}}));
    });
    if (!challenging) return;
    const Image retireButton = setImage(page_, "image/ui/event/BTN_EventRetire.png").at(-75, 214).named("eventRetire");
    Push(retireButton, [this] { retire(); });
}

void EventPages::retire() {
    const std::string chapter = progress()["chapter_no"].text();
    showAlert(hub_, fmt::format("現在のステージをリタイアしてよろしいですか？\n{}-1に戻ります", chapter),
              {"はい", "いいえ"}, [this](int selected) {
                  // Answers count from 1 in the order of the labels, so 1 is the yes and anything
                  // else leaves the stage as it is.
                  if (selected != 1) return;
                  retireEventStage(hub_, [](const Reply& reply) {
                      // A refusal leaves the page standing under the notice; only an accepted
                      // retreat sets the view again.
                      if (!accepted(reply)) return showRefusal(reply);
                      reloadStagePage();
                  });
              });
}

// The stage select page.

void EventPages::selectPage() {
    newPage();
    hub_.replaceBackButton(
        [this] {
            // The view is set back by hand because this page is reached without changing the
            // scene.
            hub_.view = "event";
            stagePage();
        },
        backButtonPlace);
    pageBackground(page_, "image/ui/bg/BG_common.png");
    titlePlate(page_, "ステージ選択", {0, -200});
    newText(page_,
            event_["stage_select_text"].text("※最新のステージをクリアすると次のステージに挑戦することができます。"),
            {.size = 11, .color = white, .outline = outlineFull, .width = 230, .align = Align::Center})
        .at(-25, -160);
    const Group host = newGroup(page_).named("stageNodes");
    const Group rows = newGroup(host).at(0, -140);
    const int stages = event_["max_chapter"].integer();
    for (int i = 1; i <= stages; ++i)
        addStageNode(rows, i, (i - 1) * nodeStep + 40);
    // An invisible block below the last node lengthens the content so that the list can scroll
    // past it. With 4 stages the last node is at 265 and the block spans 320 to 360.
    newRect(rows, 10, 40).at(0, stages * nodeStep + 40).withAlpha(0);
    sc::set({.group = rows, .maskGroup = host, .controlRect = {0, -140, 320, 380}});
}

void EventPages::addStageNode(Group rows, int stage, double y) {
    // Without a record of progress only stage 1 counts as reached.
    const double furthest = progress()["max_chapter"].number(1);
    // Odd stages stand on the left and even ones on the right, which makes the path a zigzag.
    const double x = stage % 2 == 1 ? -nodeSide : nodeSide;
    const Group node = newGroup(rows).at(x, y).named(fmt::format("stageNode{}", stage));
    const Image frame = setImage(node, "image/ui/stageselect/round_bg_4.png");
    newText(node, fmt::format("Stage {}", stage), lineStyle(11));
    if (stage > furthest) greyOut(node);
    if (stage == furthest) flashing(setImage(node, "image/ui/common/new_55.png").at(0, -30), 2000);
    if (progress()["chapter_no"].is(stage)) {
        flashing(frame, 2000);
        // The leader is added to the rows and not to the node, so it stands apart from the node's
        // own group.
        addLeader(rows, {x, y});
    }
    // The last stage has no path leading on.
    if (stage < event_["max_chapter"].integer()) {
        const double nextX = -x;
        for (int dot = 1; dot <= dotsBetween; ++dot) {
            // The 1.0 makes this a division of real numbers; with integers every t would be 0.
            // From stage 1 at (-75, 40) to stage 2 at (75, 115) t is 0.25, 0.5 and 0.75, so the
            // dots lie at (-37.5, 58.75), (0, 77.5) and (37.5, 96.25).
            const double t = dot / (dotsBetween + 1.0);
            const Shape mark = newRect(rows, 5, 5).at(x + (nextX - x) * t, y + nodeStep * t).filled(rgb(255, 220, 120));
            if (dotGreyed(stage, dot, progress())) mark.setFill(grey(0.4));
        }
    }
    Push(node, [this, stage] { pressStageNode(stage); });
}

void EventPages::pressStageNode(int stage) {
    // Grey nodes take presses as well, so the limit is checked again here and answered with a
    // notice.
    if (stage > progress()["max_chapter"].number(1)) return (void)makeNotice("まだ挑戦できません");
    // Moving gives up a stage being fought, so the question comes only while the challenge stands
    // at 1; otherwise the move is sent at once.
    if (!progress()["challenge"].is(1)) return moveTo(stage);
    showAlert(hub_, fmt::format("ステージ{}に挑戦中ですがよろしいですか？", progress()["chapter_no"].text()),
              {"はい", "いいえ"}, [this, stage](int selected) {
                  if (selected == 1) moveTo(stage);
              });
}

void EventPages::moveTo(int stage) {
    // The server decides on the move; the marker and the nodes change only through the reload
    // after it accepts.
    moveEventStage(hub_, stage, [](const Reply& reply) {
        if (!accepted(reply)) return showRefusal(reply);
        reloadStagePage();
    });
}

void EventPages::addLeader(Group rows, Point node) {
    const int pid = leaderPid(USER_DATA()["favorite_pid"]);
    // When no valid favourite is saved, the leader found here is stored as the favourite, so
    // drawing this page can change the user data.
    if (USER_DATA()["favorite_pid"].integer(0) < 1) USER_DATA().set("favorite_pid", pid);
    const Record partner = USER_DATA()["partners"][pid];
    // Two fallbacks follow each other: a partner without a unit number is looked up by the pid
    // itself, and a unit without a model entry uses its own number as the model name.
    const Record unit = partner["no"].present() ? partner["no"] : Record(pid);
    const std::string model = _getMaster("role_resources", unit)["model"].text(unit.text());
    const Group leader = newGroup(rows).at(node.x, node.y - 30).named("leader");
    eventFigure(leader, model);
    // The negative x turns the figure to face the other way. The scale multiplies the figure's
    // own, so 0.1 ends at 0.04.
    leader.setScale(-0.4, 0.4);
}

} // namespace torva::old::battle
