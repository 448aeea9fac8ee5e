/*
 * Reports a finished battle, files what the reply grants into the user data and builds the result
 * screen over the field. Control runs from initResultView through the report, or through a reply
 * made on the spot in the tutorial, to fileReply and show, and then by a button, the auto-repeat
 * countdown or the leave timer to go, which changes the scene. The sections of a victory share a
 * SectionColumn that hands the next free position and delay from one to the next. reply_ and won_
 * steer what is shown, buttonsRisen_ holds back early presses, and left_ stops leave from running
 * twice.
 */
#include "old/battle/result_view.hpp"

#include "old/battle/auto_repeat.hpp"
#include "old/battle/boss_start.hpp"
#include "old/battle/field_view.hpp"
#include "old/common/data/common_requests.hpp"
#include "old/common/data/granted_goods.hpp"
#include "old/common/figures/unit_figure.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/common/icon.hpp"

#include "core/earlier_masters.hpp"
#include "core/game_state.hpp"
#include "core/music_player.hpp"
#include "core/request.hpp"
#include "core/sound_player.hpp"
#include "platform/clock.hpp"
#include "platform/effect.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/story.hpp"
#include "scenes/common/results/stage_detail.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/drag_scroller.hpp"
#include "toolkit/image.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

#include <utility>

namespace torva::old::battle {

// Merges the reply into USER_DATA: the goods first, then each unit's fields into the partner with
// the same pid, and last the rest time onto the partners named in `rest_chara`.
void fileBattleResult(const Record& reply) {
    // The items, and the commander's experience and level.
    fileGrantedGoods(reply);
    const auto fileTeam = [](const Record& list) {
        for (const Record& unit : list.values()) {
            const std::int64_t pid = unit["pid"].integer64();
            Record partner = USER_DATA()["partners"][pid];
            // A unit without a positive pid or without a stored partner is passed over, so no
            // partner is created here.
            if (pid <= 0 || !partner.isMap()) continue;
            // `getexp` and `lvup` tell what this fight brought, and addMember reads them from the
            // reply, so they are kept out of the stored partner.
            for (const auto& [field, value] : unit.entries())
                if (field != "getexp" && field != "lvup") partner.set(field, value);
        }
    };
    // The team comes as one list of units or as a map of such lists, one per team.
    if (reply["team"].isList())
        fileTeam(reply["team"]);
    else
        for (const Record& list : reply["team"].values())
            fileTeam(list);
    if (reply["rest_chara"].isList() && reply["rest_time"].present())
        for (const Record& pid : reply["rest_chara"].values())
            for (Record partner : USER_DATA()["partners"].values())
                if (partner["pid"].is(pid.number())) partner.set("union_battle_start", reply["rest_time"].number());
}

namespace {

// leave cancels by these two tags: one for the timer that closes the result, the other for the
// effects and the countdown still running.
constexpr const char* endTag = "resultEndTimer";
constexpr const char* effectTag = "resultEffectTimer";
// In milliseconds; startAutoRepeat adds 700 to it.
constexpr double autoRepeatDelay = 5000;
// Together they make the buttons take 700 ms from being built until they accept presses.
constexpr double buttonsRise = 500, buttonsRiseDelay = 200;
/// The room of the star missions' title, which the result does not show.
constexpr double missionTitleRoom = 26;
/// A team row: its line at the top, the feet of its first members below it, a row of members under another, and the
/// experience beneath the feet of the last.
constexpr double memberTop = 44, memberRow = 62, memberFoot = 32;

/// A fill of many small crystals that every period coarsens to `tiles` and back, for as long as the image lives.
void shimmer(Image image, double period, double tiles, double swing) {
    image.setEffect(effect::crystallize(1000));
    // Both callers make the period a second longer than the swing, such as 2200 against 1200, so
    // one swing has ended before the next begins.
    every(image, period, [image, tiles, swing] {
        tween::to(image, {.time = swing, .effect = tiles, .easing = Easing::ContinuousLoop, .tag = effectTag});
    });
}

/// The reply made on the spot in the tutorial, which reports nothing.
Record tutorialReply(int state) {
    Record reply = Record::map({{"code", 0}});
    // The panel has the shape that addDropPanels reads from a real reply: a title and a list of
    // pairs of item number and count.
    const auto panel = [](int item, int count) {
        return Record::list(
            {Record::map({{"name", "獲得アイテム"}, {"dropList", Record::list({Record::list({item, count})})}})});
    };
    if (state == tutorialBattle2) reply.set("dropItemDatas", panel(62001, 1));
    if (state == tutorialBattle3) reply.set("dropItemDatas", panel(50101, 10));
    return reply;
}

} // namespace

ResultView::ResultView(Owner owner, BattleState& battle) : owner_(owner), battle_(battle) {}

// Settles the outcome, clears the result group and lays the cover. A tutorial battle then shows
// its result at once, while others send their report and go on when the reply comes.
void ResultView::initResultView() {
    // A battle without a fight counts as lost.
    won_ = battle_.fight && battle_.fight->won();
    battle_.resultGroup.removeChildren();
    battle_.resultGroup.toFront();
    if (Node help = battle_.frontGroup.find("helpGroup"); help.alive()) help.remove();
    buildCover();
    if (battle_.tutorial()) {
        reply_ = tutorialReply(battle_.tutorialState);
        return show();
    }
    ResultFacts facts{.roundNo = battle_.roundNo(),
                      .teamId = battle_.teamId(),
                      .won = won_,
                      .allDemage = battle_.fight ? battle_.fight->allDemage() : 0,
                      .nextTeamId = battle_.start.nextTeamId,
                      .stars = battle_.start.clearStar};
    // Slots count from 1 and slotHp from 0, so slot 6 fills entry 5. HP below zero is reported as
    // 0, and an empty slot or a unit marked charaDelete leaves its entry at the default.
    if (battle_.fight)
        for (int slot = 1; slot <= 6; ++slot)
            if (Unit* unit = battle_.fight->slot(Side::Player, slot); unit && !unit->charaDelete)
                facts.slotHp[static_cast<std::size_t>(slot - 1)] = std::max(0.0, unit->status.hp);
    // What the report grants is filed as it comes, also when the battle has gone before its reply.
    Request report = *resultRequest(battle_.kind, facts);
    report.files([](const Reply& reply) {
        if (resultAccepted(reply.data())) fileBattleResult(reply.data());
    });
    send(owner_, report, [this](const Reply& reply) {
        // The group can be gone by the time the reply arrives; with nothing left to draw on, the
        // battle goes home.
        if (!battle_.resultGroup.alive()) {
            battle_.leaveTo("mode_home");
            return;
        }
        // A refused report is no victory: nothing is filed, and neither the next wave nor a repeat follows.
        if (!reply.ok() || !resultAccepted(reply.data())) return showRefusal(reply.errorText());
        fileReply(reply.data());
    });
}

// The cover takes taps and touches so that the field beneath does not react, and armLeaveTimer
// later hangs its timer on it. view_ is made after the cover and holds the content above it.
void ResultView::buildCover() {
    cover_ = newGroup(battle_.resultGroup);
    Shape cover = newRect(cover_, screen::bothShapes.width, screen::bothShapes.height)
                      .at(screen::middle())
                      .filled(rgb(0, 0, 0.12 * 255))
                      .withAlpha(0.05);
    cover.onTap([](const TapEvent&) { return true; });
    cover.onTouch([](const TouchEvent&) { return true; });
    // The cover starts almost clear and darkens to 0.7, except after a won wave, whose result
    // stays only briefly.
    if (!(won_ && !battle_.boss())) tween::to(cover, {.time = 500, .alpha = 0.7});
    view_ = newGroup(battle_.resultGroup);
}

void ResultView::fileReply(const Record& reply) {
    // reply_ keeps its own clone because teamRows, raiseRound and leave read it after this call
    // has returned.
    reply_ = reply.clone();
    // A positive task number plays a story before the result. The same action follows whether the
    // story ends or cannot be played: it restarts the battle music, then shows the result.
    if (const int task = reply["adv_taskid"].integer(); task > 0) {
        const Action resume = Owner(owner_).bind([this] {
            bgm().loadPlay(battle_.boss() ? "sound/document/bgm/battle_boss.wav"
                                          : "sound/document/bgm/battle_normal.wav");
            show();
        });
        return makeADV(owner_, task, {.onEnd = resume, .onUnavailable = resume});
    }
    show();
}

// Puts up a panel in place of the result. show is not called on this path, so no leave timer is
// armed and the panel waits for its button or the back key.
void ResultView::showRefusal(const std::string& text) {
    battle_.tapBanGroup.removeChildren();
    const Point middle = screen::middle();
    Group panel = newGroup(view_).at(middle);
    newRoundedRect(panel, 270, 140, 8).filled(rgb(16, 22, 36)).stroked(1, rgb(70, 90, 120));
    newText(panel, "結果を送信できませんでした", {.size = 13, .color = rgb(255, 120, 110), .outline = black})
        .at(0, -45);
    newText(panel, text, {.size = 11, .color = white, .width = 240, .align = Align::Center}).at(0, -8);
    // The way out is worked out as for a defeat, even when the fight itself was won.
    const Destination out =
        leaveTo(battle_.kind, LeaveWith::Home,
                {.won = false, .roundNo = battle_.roundNo(), .tutorialState = battle_.tutorialState});
    markBackWay(makeGeneralButton(
                    panel, "image/ui/button/generic_m2.png",
                    battle_.kind == BattleKind::Normal || battle_.kind == BattleKind::NormalBoss ? "ホーム" : "戻る",
                    {.size = 12})
                    .at(0, 44)
                    .onPress([this, out] { go(out); }));
    makeNotice(text);
}

Record ResultView::teamRows() const {
    Record rows = Record::list();
    // At least one team is looked for, even when `team_num` is missing or 0.
    const int count = std::max(1, reply_["team_num"].integer(1));
    for (int i = 1; i <= count; ++i) {
        // Teams are keyed `team1`, `team2` and so on; where such a key holds no filled list, the
        // plain `team` list is taken instead. Empty lists add no row.
        const Record listed = reply_["team"][fmt::format("team{}", i)];
        const Record list = listed.isList() && !listed.empty() ? listed : reply_["team"];
        if (list.isList() && !list.empty()) rows.push(list);
    }
    return rows;
}

void ResultView::show() {
    // Checked here as well, because a story may have played since the reply was filed.
    if (!battle_.resultGroup.alive()) return battle_.leaveTo("mode_home");
    battle_.tapBanGroup.removeChildren();
    // The field stands still behind the result; its buttons and gauges give way to it.
    tween::to(battle_.mainGroup, {.time = 300, .alpha = 0});
    if (battle_.field) battle_.field->giveWayToResult();
    sound().play(won_ ? (battle_.boss() ? "sound/victory_boss.wav" : "sound/victory_normal.wav")
                      : "sound/battle_lose.wav");
    Emitter burst = newParticle(view_, "image/gacha/particle/gacha_tiri.json", "image/gacha/particle/tiri.png");
    burst.setPosition(screen::middle());
    showEmblem(won_);
    // A screen 667 high gives the boss window 667 - 118 - 136 = 413, so it ends 118 above the
    // bottom; the buttons and the rematch cost reach up to 38 + 44 + 24 = 106. Defeat advice is
    // left out when a next team follows.
    if (won_) {
        // After a boss the sections stand between the emblem above and the buttons below; after a wave, whose
        // emblem stands lower, above it.
        if (battle_.boss())
            showSections(136, screen::size().height - 118 - 136);
        else
            showSections(56, 200);
    } else if (battle_.start.nextTeamId <= 0) {
        showDefeatAdvice();
    }
    showButtons();
    startAutoRepeat();
    armLeaveTimer();
}

void ResultView::showEmblem(bool won) {
    const Point middle = screen::middle();
    const std::string kind = won ? "victory" : "fail";
    // A won first tutorial battle has its emblem in the middle, a won boss at 70 and other
    // victories 100 below the middle. A defeat puts it at 80, above the advice that starts at 190,
    // or near the middle when a next team follows and there is no advice.
    double y = won ? (battle_.tutorialState == tutorialBattle1 && battle_.tutorial() ? middle.y
                      : battle_.boss()                                               ? 70
                                                                                     : middle.y + 100)
                   : (battle_.start.nextTeamId > 0 ? middle.y + 20 : 80);
    Group emblem = newGroup(view_).at(middle.x, y);
    // The parts are laid from the base up to the name. The two turning circles run against each
    // other, and on a defeat both turn the other way and more slowly.
    for (const char* part : {"_base", "_circle3", "_circle2", "_circle1", "_name"}) {
        Image image = setImage(emblem, "image/ui/battle/" + kind + part + ".png").withScale(0.35);
        const std::string name = part;
        if (name == "_circle2")
            tween::to(image,
                      {.time = won ? 12000.0 : 24000.0, .rotation = won ? -360.0 : 360.0, .iterations = forever});
        if (name == "_circle1")
            tween::to(image,
                      {.time = won ? 24000.0 : 36000.0, .rotation = won ? 360.0 : -360.0, .iterations = forever});
        if (name == "_name") shimmer(image, 2200, 20, 1200);
    }
    emblem.setYScale(0.01);
    tween::to(emblem, {.time = 200, .delay = 200, .yScale = 1, .tag = effectTag});
    // The band needs both names, so a round that lacks either shows none.
    if (won && battle_.boss() && battle_.start.round["name"].present() &&
        battle_.start.round["chapterName"].present()) {
        Group band = newGroup(view_).at(middle.x, y + 48);
        newRect(band, screen::size().width, 22).filled(rgb(10, 18, 34)).withAlpha(0.85);
        // The names show once the band has opened, not squeezed into it.
        const Text names =
            newText(view_, battle_.start.round["chapterName"].text() + "  " + battle_.start.round["name"].text(),
                    {.size = 11, .color = white, .outline = black})
                .at(band.x(), band.y())
                .withAlpha(0);
        band.setXScale(0.01);
        tween::to(band, {.time = 250, .xScale = 1, .tag = effectTag, .onComplete = [names] { names.setAlpha(1); }});
    }
}

// Builds the scrolling column of a victory: star missions, then team rows, then drops. Each adder
// advances column.at and column.delay, so the order of these calls decides both where a section
// stands and when it appears.
void ResultView::showSections(double y, double height) {
    const Point middle = screen::middle();
    Group window = newGroup(view_).at(middle.x, y);
    // The clip uses the window's own coordinates, whose origin is its top middle, so it starts
    // half a screen to the left.
    window.setClip({-middle.x, 0, middle.x * 2, height});
    SectionColumn column{.group = newGroup(window)};
    // A won wave's result leaves after 1200 ms, before the second of its sections would show at a second's pace: its
    // sections come a quarter of a second apart, so that its drops stand before it goes.
    if (won_ && !battle_.boss()) column.delay = column.pace = 250;
    if (battle_.boss() && battle_.start.clearStar) addStarMissions(column);
    const Record roleResources = _getMaster("role_resources");
    // Only the first team row gets true, so the commander's experience is written once however
    // many teams fought.
    bool first = true;
    for (const Record& list : teamRows().values())
        addTeamRow(column, list, roleResources, std::exchange(first, false));
    addDropPanels(column, _getMaster("items"));
    // What does not fit in the window scrolls up and down.
    Shape area = newRect(window, middle.x * 2, height).anchored({0.5, 0}).withAlpha(0.01);
    // The almost invisible drag area goes behind the sections, so that the item icons stay above
    // it for their taps.
    area.toBack();
    // By now column.at is the height of the whole content. Content of 520 in a window of 413 may
    // scroll up to -107, while content that fits gets 0 for both limits and stays put.
    makeScrollWindow(column.group, Axes::Y, area, {.upperY = 0, .lowerY = std::min(0.0, height - column.at)});
}

/// Each section shows a second after the one before it, the first a second in, or at the quicker pace of a result that
/// leaves by itself sooner.
Group ResultView::newSection(SectionColumn& column) {
    // Neither column.at nor column.delay is advanced here; the caller does that once it knows how
    // tall its section is.
    Group section = newGroup(column.group).at(0, column.at);
    section.setAlpha(0);
    tween::to(section, {.time = 250, .delay = column.delay, .alpha = 1, .tag = effectTag});
    return section;
}

void ResultView::addStarMissions(SectionColumn& column) {
    Record stars = Record::list();
    for (int star : *battle_.start.clearStar)
        stars.push(star);
    StageDetail missions = newStageDetailData(column.group, battle_.start.round, stars, StageDetailPart::Mission);
    // Without its title, which the emblem's band stands in for, the missions move up into the title's room.
    missions.view.at(0, column.at - missionTitleRoom);
    if (missions.missionTitle.alive()) missions.missionTitle.setVisible(false);
    // This view is not made by newSection, so the same fade is set up by hand, and the column is
    // advanced below.
    missions.view.setAlpha(0);
    tween::to(missions.view, {.time = 250, .delay = column.delay, .alpha = 1, .tag = effectTag});
    column.delay += column.pace;
    // The block counts 104 with its title, and the move upwards saves 26 of them, so the next
    // section starts 78 further down.
    column.at += 104 - missionTitleRoom;
}

/// A formation line and up to six members in two rows of three, sliding in one after another.
void ResultView::addTeamRow(SectionColumn& column, const Record& list, const Record& roleResources, bool first) {
    Group row = newSection(column);
    Image line = setImage(row, "image/ui/team/formation_line.png");
    // Stretches the line to 290 whatever the width of its image; the lower bound of 1 keeps a zero
    // width from dividing.
    line.setXScale(290 / std::max(1.0, line.width()));
    shimmer(line, 2500, 30, 1500);
    int shown = 0;
    for (const Record& member : list.values()) {
        if (shown == 6) break;
        addMember(row, member, shown, column.delay, roleResources);
        ++shown;
    }
    // The commander's experience stands on the first row's line, and the level it reached.
    if (const int gained = reply_["getExp"].integer(); first && gained > 0)
        newText(row, fmt::format("指揮官EXP +{}　Lv.{}", gained, reply_["level"].text()),
                {.size = 10, .color = rgb(140, 230, 255), .outline = black})
            .anchored({1, 0.5})
            .at(140, 12);
    // The height added below follows the rows of members: one to three members take 44 + 32 = 76,
    // four to six take 44 + 62 + 32 = 138.
    column.delay += column.pace;
    // Down to the last row's experience, so that the drops come next within the window.
    column.at += memberTop + memberRow * (std::max(shown - 1, 0) / 3) + memberFoot;
}

void ResultView::addMember(Group row, const Record& member, int shown, double delay, const Record& roleResources) {
    // Columns are 100 apart around the middle and rows 62 apart: `shown` 4 is the second column of
    // the second row, at x 0 and y 106.
    const double x = -100 + (shown % 3) * 100;
    const double memberY = memberTop + (shown / 3) * memberRow;
    // The member is built 300 to the right of its place and slides in from there, each starting 50
    // ms after the one before.
    Group place = newGroup(row).at(x + 300, memberY);
    // Without a model in the resources, the unit's number padded to three digits serves as one: 7
    // becomes 007.
    const std::string model =
        roleResources[member["no"].text()]["model"].text(fmt::format("{:03}", member["no"].integer()));
    newUnitFigure(place, model, {.scale = 0.08, .animated = battle_.effectLevel == EffectLevel::High});
    setImage(place, "image/ui/icon/fight_drop_exp.png").at(-14, 10).withScale(0.3);
    newText(place, "+" + member["getexp"].text("0"), {.size = 10, .color = rgb(255, 240, 140), .outline = black})
        .anchored({0, 0.5})
        .at(-5, 10);
    tween::to(place, {.time = 250, .delay = delay + 50.0 * shown, .x = x, .tag = effectTag});
    // Each level gained gets its own label, 450 ms after the last. With a delay of 1000, the
    // second label rises from 2150 to 3250 and starts to fade just then.
    for (int k = 0; k < member["lvup"].integer(); ++k) {
        Text up = newText(place, "LvUP!", {.size = 11, .color = rgb(255, 230, 0), .outline = rgb(70, 40, 0)})
                      .at(0, -30)
                      .withAlpha(0);
        tween::to(up, {.time = 1100, .delay = delay + 700 + 450.0 * k, .y = -40, .alpha = 1});
        tween::to(up, {.time = 1000, .delay = delay + 1800 + 450.0 * k, .alpha = 0});
    }
}

/// Two panels of three items or fewer share a row, so that a first clear's reward and the boss's drops both show
/// within the window.
void ResultView::addDropPanels(SectionColumn& column, const Record& items) {
    constexpr int half = 3;
    const std::vector<Record> panels = reply_["dropItemDatas"].values();
    const auto fitsHalf = [&](std::size_t i) { return panels[i]["dropList"].size() <= half; };
    for (std::size_t i = 0; i < panels.size(); ++i) {
        // A pair uses up two panels, hence the extra step below. Panels of 2, 3 and 5 items give
        // one pair and one full panel; in the order 2, 5, 3 no neighbours fit and each takes a
        // full row.
        if (i + 1 < panels.size() && fitsHalf(i) && fitsHalf(i + 1)) {
            addDropPanelPair(column, panels[i], panels[i + 1], items);
            ++i;
        } else {
            addDropPanel(column, panels[i], items);
        }
    }
}

/// A drop panel: its title and its items seven to a row, appearing one by one; a tap on one names it.
void ResultView::addDropPanel(SectionColumn& column, const Record& panel, const Record& items) {
    // Seven icons 40 apart that start at -120 end at 120, so a full row is centred.
    const int rows = fillDropPanel(newSection(column), panel, items, 0, -120, 7, column.delay);
    column.delay += column.pace;
    // The title and the gap take 50 and each row of icons 40: ten drops make two rows and move the
    // column by 130.
    column.at += 50 + 40 * rows;
}

void ResultView::addDropPanelPair(SectionColumn& column, const Record& left, const Record& right, const Record& items) {
    constexpr double middle = 80;
    const Group section = newSection(column);
    const auto from = [](double x, const Record& panel) {
        // Centres the icons on x: three drops around -80 run from -120 to -40. An empty panel is
        // treated as one drop, so that it does not shift.
        return x - 20.0 * (std::max<double>(1, static_cast<double>(panel["dropList"].size())) - 1);
    };
    // Both halves appear with the same delay, and the one with more rows sets the height of the
    // section.
    const int rows = std::max(fillDropPanel(section, left, items, -middle, from(-middle, left), 3, column.delay),
                              fillDropPanel(section, right, items, middle, from(middle, right), 3, column.delay));
    column.delay += column.pace;
    column.at += 50 + 40 * rows;
}

// Writes the title at x and the icons from `left` onwards, and returns how many rows they fill, by
// which the caller advances the column.
int ResultView::fillDropPanel(Group section, const Record& panel, const Record& items, double x, double left,
                              int perRow, double delay) {
    newText(section, panel["name"].text("ドロップアイテム"), {.size = 11, .color = white, .outline = black}).at(x, 0);
    int n = 0;
    for (const Record& drop : panel["dropList"].values()) {
        // With seven to a row from -120, the ninth drop, n = 8, is second in the second row, at
        // -80 and 70.
        const Point place{left + (n % perRow) * 40.0, 30 + (n / perRow) * 40.0};
        Icon icon = old::newIcon(section, drop[1], place, drop[2].number());
        icon.setScale(0.7);
        icon.setAlpha(0);
        tween::to(icon, {.time = 150, .delay = delay + 30.0 * n, .alpha = 1, .tag = effectTag});
        // The name is looked up in the given items first, then in ITEMMASTER, and a general word
        // stands in when neither has one.
        const std::string name =
            items[drop[1].text()]["name"].text(ITEMMASTER()[drop[1].text()]["name"].text("アイテム"));
        const std::string count = drop[2].text();
        // The name and count are captured as copies, because the tap comes long after this loop
        // has ended.
        icon.onTap([name, count](const TapEvent&) {
            makeNotice(name + " x" + count);
            return true;
        });
        ++n;
    }
    // Rounds up: eight drops at seven to a row give (8 + 6) / 7 = 2 rows, and no drops give 0.
    return (n + perRow - 1) / perRow;
}

void ResultView::showDefeatAdvice() {
    const Point middle = screen::middle();
    Group advice = newGroup(view_).at(middle.x, 190);
    // A line of advice: the button's text, the hint picture beside it, and the scene to open with
    // the data posted to it.
    struct Advice {
        const char* label;
        const char* hint;
        const char* scene;
        Record post;
    };
    // Each button stands beside the hint that says what it does for the next fight.
    const std::array<Advice, 3> buttons{{
        {"ユニット強化", "image/ui/battle/fail_hint1.png", "mode_card", Record{}},
        {"装備強化", "image/ui/battle/fail_hint2.png", "mode_bag", Record::map({{"tab", "EQUIP"}})},
        {"スキル強化", "image/ui/battle/fail_hint3.png", "mode_skill_levelup", Record{}},
    }};
    double y = 0;
    for (const Advice& entry : buttons) {
        Group row = newGroup(advice).at(0, y);
        setImage(row, entry.hint).at(-60, 0).withScale(0.4);
        const std::string label = entry.label;
        const std::string scene = entry.scene;
        const Record post = entry.post;
        // A press skips leave and calls go itself. go sets left_, so a leave timer that runs out
        // afterwards does nothing.
        makeGeneralButton(row, "image/ui/button/generic_m2.png", label, {.size = 11})
            .at(70, 0)
            .onPress(onceRisen([this, scene, post] { go({.scene = scene, .post = post}); }));
        row.setAlpha(0);
        // y grows by 48 for each row, so the rows fade in 192 ms apart, at 600, 792 and 984 ms.
        tween::to(row, {.time = 300, .delay = 600 + y * 4, .alpha = 1, .tag = effectTag});
        y += 48;
    }
}

// Builds the main button, the stage choice and the rematch as the outcome and the kind of battle
// call for them. They are children of one group that rises from 60 below its place.
void ResultView::showButtons() {
    const Point middle = screen::middle();
    const double y = screen::size().height - 38;
    Group buttons = newGroup(view_).at(0, y + 60);
    // Presses wrapped by onceRisen count only after this tween has completed, so a tap on buttons
    // still in motion does nothing.
    tween::to(buttons, {.time = buttonsRise,
                        .delay = buttonsRiseDelay,
                        .y = y,
                        .easing = Easing::OutCubic,
                        .tag = effectTag,
                        .onComplete = [this] { buttonsRisen_ = true; }});
    const bool daily = battle_.kind == BattleKind::DailyBoss;
    const bool unionBoss = battle_.kind == BattleKind::UnionBoss;
    const bool event = battle_.kind == BattleKind::EventBoss;
    const bool mainBoss = battle_.kind == BattleKind::NormalBoss;
    const bool nextTeam = event && battle_.start.nextTeamId > 0;
    // The label and the way out are chosen separately: a lost event boss has the same label as a
    // lost daily or union boss, but leaves with Home. leaveTo turns kind and way into the scene.
    std::string mainLabel;
    LeaveWith mainWith = LeaveWith::Nothing;
    if (won_) {
        mainLabel = mainBoss ? "次のステージへ" : "戻る";
    } else {
        mainLabel = daily || unionBoss || event ? "戻る" : "ホーム";
        mainWith = daily || unionBoss ? LeaveWith::Nothing : LeaveWith::Home;
    }
    // These are the results that leave by themselves within one to three seconds, as set in
    // armLeaveTimer.
    const bool hideAll = battle_.tutorial() || (won_ && !battle_.boss()) || (!won_ && nextTeam);
    const bool stageSelect = !daily && !unionBoss && !event;
    if (!hideAll) {
        // Alone, the main button stands in the middle; beside the stage choice, on the right.
        const Button main = makeGeneralButton(buttons, "image/ui/button/generic_m2.png", mainLabel, {.size = 12})
                                .at(stageSelect ? middle.x + 80 : middle.x, 0)
                                .onPress(onceRisen([this, mainWith] { leave(mainWith); }));
        // Stays unset for daily, union and event bosses. That is enough for the back key below,
        // which picks it only after a won main boss, where the stage choice is built.
        Button stages;
        if (stageSelect)
            stages = makeGeneralButton(buttons, "image/ui/button/generic_m2.png", "ステージ選択", {.size = 12})
                         .at(middle.x - 80, 0)
                         .onPress(onceRisen([this] {
                             // This way does not pass through leave, so the newly opened round has
                             // to be recorded here before the stage choice appears.
                             if (won_) raiseRound();
                             go({.scene = "mode_stage", .post = Record::map({{"case", "mainstage"}})});
                         }));
        // The back key leaves as the way back does: after a won main boss, whose main button goes on to the next
        // stage, that is the stage choice.
        markBackWay(won_ && mainBoss ? stages : main);
    }
    // From here on only the rematch is built: for main and daily battles that allow one, and not
    // after a won wave.
    if (battle_.tutorial() || unionBoss || event || !battle_.start.dailyRematch) return;
    if (won_ && !battle_.boss()) return;
    Group rematch = newGroup(buttons).at(middle.x, -44);
    makeGeneralButton(rematch, "image/ui/button/generic_m2.png", "再戦する", {.size = 12}).onPress(onceRisen([this] {
        // Without a boss the press leaves at once. A boss asks for confirmation first, and nothing
        // is raised or left until that callback runs.
        if (!battle_.boss()) return leave(LeaveWith::Nothing);
        bossStartConfirm(owner_, battle_, [this] {
            // leave records the new round only for LeaveWith::Nothing, so a rematch after a won
            // main boss has to do it beforehand or the progress would not reach USER_DATA here.
            if (won_ && battle_.kind == BattleKind::NormalBoss) raiseRound();
            leave(LeaveWith::BossRematch);
        });
    }));
    if (const double cost = battle_.cost(); cost > 0 && battle_.boss()) {
        setImage(rematch, "image/ui/battle/battle_consumption.png").at(0, -24);
        newText(rematch, fmt::format("-{}", cost), {.size = 10, .color = white, .outline = black}).at(12, -24);
    }
}

std::function<void()> ResultView::onceRisen(std::function<void()> action) {
    return [this, action = std::move(action)] {
        // The flag is read when the press comes, not when the wrapper is made; an early press is
        // dropped, not kept for later.
        if (buttonsRisen_) action();
    };
}

// Records the round that the victory opened without moving `cur_normal_round`, unlike the plain
// way on in leave, which advances both. A reply without a number in `new_round` changes nothing.
void ResultView::raiseRound() {
    const Record next = reply_["new_round"];
    if (!next.asInteger()) return;
    Record round = USER_DATA()["round"];
    if (!round.isMap()) return;
    // The stored value can only grow: 12 with a reply of 13 becomes 13, and 12 with a reply of 11
    // stays 12, since the larger of the two is written.
    if (round["new_round"].integer() <= round["cur_normal_round"].integer() ||
        round["new_round"].integer() < next.integer())
        round.set("new_round", std::max(round["new_round"].integer(), next.integer()));
}

// Only a won main boss repeats by itself, and only while the setting is on and autoRepeatDue
// agrees on fuel and cost.
void ResultView::startAutoRepeat() {
    if (!won_ || battle_.kind != BattleKind::NormalBoss) return;
    if (!autoRepeatDue(autoRepeatOn(), battle_.fuel(), battle_.cost())) return;
    // The banner joins the result group after view_, so it lies over the buttons and takes the
    // taps meant for them while the countdown runs.
    Group banner = newGroup(battle_.resultGroup);
    newRect(banner, screen::bothShapes.width, screen::bothShapes.height)
        .at(screen::middle())
        .filled(black)
        .withAlpha(0.5)
        .onTap([](const TapEvent&) { return true; });
    newText(banner, "自動周回中…", {.size = 16, .color = white, .outline = black}).at(screen::middle());
    makeGeneralButton(banner, "image/ui/button/generic_m2.png", "自動周回停止", {.size = 12})
        .at(screen::middle().x, screen::middle().y + 50)
        .onPress([banner] {
            // The end of the countdown looks at this setting again, so switching it off keeps the
            // repeat from starting.
            setAutoRepeat(false);
            banner.remove();
        });
    // The tween serves as a timer of 700 + 5000 = 5700 ms. The setting, the fuel and the cost are
    // checked again at its end, as they may have changed meanwhile.
    tween::to(banner, {.time = 700 + autoRepeatDelay, .alpha = 1, .tag = effectTag, .onComplete = [this] {
                           if (!autoRepeatOn() || !autoRepeatDue(true, battle_.fuel(), battle_.cost())) return;
                           raiseRound();
                           leave(LeaveWith::BossRematch);
                       }});
}

void ResultView::armLeaveTimer() {
    // Later cases override earlier ones, so their order matters: a lost event boss with a next
    // team is set to 300000, then 1800000, and ends at 3000 ms. The tutorial comes last and
    // overrides them all.
    double ms = 0;
    if (won_ && !battle_.boss()) ms = 1200;
    if (!won_) ms = 300000;
    if (battle_.boss()) ms = 1800000;
    if (!won_ && battle_.kind == BattleKind::EventBoss && battle_.start.nextTeamId > 0) ms = 3000;
    if (battle_.tutorial()) ms = battle_.tutorialState == tutorialBattle1 ? 1300 : 1500;
    tween::to(cover_, {.time = ms, .tag = endTag, .onComplete = [this] { leave(LeaveWith::Nothing); }});
}

// The common way out for the timer, the main button and the rematch. The first call to get through
// wins, and later ones return at once.
void ResultView::leave(LeaveWith with) {
    if (left_) return;
    tween::cancel(endTag);
    tween::cancel(effectTag);
    if (battle_.tutorial()) {
        // Set here because the guide's lines come before go, which otherwise sets it; a second
        // call in between would start the lines again.
        left_ = true;
        // A guided fight lost says so, where a won one's lines praise the victory; the tutorial goes on alike.
        const std::vector<std::string> lost{"battle1-5_1", "battle1-5_2"};
        // The numbers passed to tutorialEnd are the line to begin with and the tutorial state to
        // save, where 0 saves none.
        switch (battle_.tutorialState) {
        case tutorialBattle2:
            return tutorialEnd(won_ ? std::vector<std::string>{"battle1-1_1", "battle1-1_2"} : lost, 0, 13);
        case tutorialBattle3:
            return tutorialEnd(won_ ? std::vector<std::string>{"battle1-2_1", "battle1-2_2"} : lost, 0, 0);
        default: return go(leaveTo(battle_.kind, with, {.tutorialState = battle_.tutorialState}));
        }
    }
    const bool mainRound = battle_.kind == BattleKind::Normal || battle_.kind == BattleKind::NormalBoss;
    // The plain way on after a won main round moves the player forward: a reply of 13 sets
    // `cur_normal_round` to 13 and `new_round` to at least 13. Home and the rematch leave the
    // current round where it is.
    if (with == LeaveWith::Nothing && won_ && mainRound)
        if (const Record next = reply_["new_round"]; next.asInteger()) {
            Record round = USER_DATA()["round"];
            round.set("cur_normal_round", next.integer());
            round.set("new_round", std::max(round["new_round"].integer(), next.integer()));
        }
    go(leaveTo(battle_.kind, with,
               {.won = won_,
                .roundNo = battle_.roundNo(),
                .nextTeamId = battle_.start.nextTeamId,
                .tutorialState = battle_.tutorialState}));
}

// Shows one line of the guide and calls itself with the next index at each tap or back key. Past
// the last line it clears the guide and goes home, with the state to save if that is above 0.
void ResultView::tutorialEnd(const std::vector<std::string>& keys, std::size_t at, int save) {
    if (at >= keys.size()) {
        removeLocalNavi();
        if (save <= 0) return go({.scene = "mode_home"});
        return go({.scene = "mode_home", .saveTutorial = save});
    }
    Group guide = newGroup(battle_.resultGroup);
    guide.insert(makeLocalNavi(keys[at], {screen::size().width - 90, screen::middle().y + 25}, {.mirrored = true}));
    // The keys are captured by copy, because the caller's list is gone by the time of the tap.
    const Action next = [this, keys, at, save, guide] {
        guide.remove();
        tutorialEnd(keys, at + 1, save);
    };
    // The almost invisible sheet covers the whole screen, so a tap anywhere moves the guide on.
    onTappedOrBack(
        newRect(guide, screen::bothShapes.width, screen::bothShapes.height).at(screen::middle()).withAlpha(0.01), next);
}

void ResultView::go(const Destination& destination) {
    // Marked before anything else, so that a timer or press during the save below finds leave
    // already closed.
    left_ = true;
    if (destination.scene.empty()) return;
    if (destination.reBattle) battle_.reBattle = true;
    if (destination.saveTutorial > 0) {
        const int state = destination.saveTutorial;
        USER_DATA().set("tutorialState", state);
        // This copy leaves out saveTutorial, so the second call to go takes the plain path to the
        // scene; with it, each reply would send another save. reBattle is left out too, as it has
        // already been handed to the battle above.
        const Destination then{.scene = destination.scene, .post = destination.post, .effect = destination.effect};
        send(owner_, tutorialSaveRequest(state), [this, then](const Reply&) { go(then); });
        return;
    }
    battle_.leaveTo(destination.scene, destination.post, destination.effect == "fade" ? "" : destination.effect);
}

} // namespace torva::old::battle
