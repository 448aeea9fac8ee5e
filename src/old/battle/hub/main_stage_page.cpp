/*
 * Shows the story chapters as pages side by side on one strip, which arrows and drags slide by
 * whole screen widths. Each page holds its rounds, a star total and reward chests, drawn from the
 * chapter's record and from hub_.progress. A first tap on a round moves the page's cursor there
 * and a second opens the detail window, whose button asks the server to start the battle. A tap on
 * a chest claims it or tells what it holds. Handlers find their page by its index in pages_, so
 * that list must keep its order and size once it is built.
 */
#include "old/battle/hub/main_stage_page.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "old/battle/hub/page_parts.hpp"
#include "old/battle/hub/requests.hpp"
#include "old/battle/hub/stage_hub_scene.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/item_picture.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/top_values.hpp"
#include "platform/clock.hpp"
#include "scenes/common/results/stage_detail.hpp"
#include "toolkit/button.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <algorithm>
#include <cmath>

namespace torva::old::battle {
namespace {

/// The page is laid out 460 high and shown at 0.8, between the head bar and the bottom menu.
constexpr double pageScale = 0.8;
constexpr double pageCentreY = 216;
constexpr double columnStep = 100;
constexpr double rowStep = 85;
constexpr double gridTop = -110;
constexpr double lastRoundY = 143;
constexpr double chestY = 214;
constexpr double chestStep = 110;
constexpr int gridSize = 9;
constexpr double slideMs = 200;

// Positions count from 1 and fill three columns row by row: position 5 has index 4, so column 1,
// row 1, which is (0, -110 + 85) = (0, -25). Anything past the ninth goes to the single place
// beneath the grid, so a chapter has room for ten rounds.
Point roundPlace(int position) {
    if (position > gridSize) return {0, lastRoundY};
    const int index = position - 1;
    return {(index % 3 - 1) * columnStep, gridTop + (index / 3) * rowStep};
}

// An item without a name in the master is shown by its number, so a reward line is not left blank.
std::string itemName(const Record& no) {
    return _getMaster("items", no)["name"].text(fmt::format("アイテム{}", no.text()));
}

/// The round detail window: its top, its greatest height, and the gap above its start button.
constexpr double detailTop = 32;
constexpr double detailMostHeight = 350;
constexpr double detailGap = 6;

} // namespace

// The order matters here. The drag ground is made before the strip so that it lies behind the
// chapters and their rounds, chests and arrows get the taps first. Arrows come after all pages are
// built, in front of the rest of their page.
void MainStagePage::build() {
    hub_.bgGroup().removeChildren();
    hub_.replaceBackButton([] { gm().setView("mode_stage"); });
    pageBackground(hub_.bgGroup(), "image/ui/bg/BG_common.png").at(screen::middle());
    chapterCount_ = hub_.chapters.size();
    letDrag();
    strip_ = newGroup(hub_.mainGroup()).named("chapterStrip");
    // Every page is stored before the first is built, because buildPage and its helpers hold
    // references into pages_, and a push_back could move the elements away from under them.
    for (const Record& chapter : shownChapters(hub_.chapters))
        pages_.push_back({.chapter = chapter});
    for (std::size_t index = 0; index < pages_.size(); ++index)
        buildPage(index);
    for (std::size_t index = 0; index < pages_.size(); ++index)
        addArrows(index);
    // The page with the current round is shown first. The strip starts at the first page, so only
    // a later one needs a move, made 10 ms on and at once because the time is 0.
    const auto opening = static_cast<std::size_t>(pageOfRound(shownChapters(hub_.chapters), hub_.progress.current));
    if (opening > 0) after(strip_, 10, [this, opening] { showPage(opening, 0); });
}

// Pages stand one screen width apart: at a width of 320 their centres are at 160, 480 and 800.
// Everything inside uses the page's own units, so the column step of 100 is 80 on screen.
void MainStagePage::buildPage(std::size_t index) {
    Page& page = pages_[index];
    page.group = newGroup(strip_)
                     .at(screen::middle().x + static_cast<double>(index) * screen::size().width, pageCentreY)
                     .withScale(pageScale)
                     .named(fmt::format("chapter{}", page.chapter["no"].text()));
    addHeader(page);
    addCursor(page);
    int position = 0;
    for (const Record& round : page.chapter["rounds"].values())
        addRound(index, round, ++position);
    addStarTotal(page);
    for (int n = 1; n <= chestCount; ++n)
        addChest(page, n);
}

void MainStagePage::addHeader(const Page& page) const {
    const Group number = newGroup(page.group).at(-105, -205);
    setImage(number, "image/ui/stageselect/fight_title_chapter.png");
    newText(number, fmt::format("第{}章", page.chapter["no"].text()),
            {.size = 14, .color = white, .outline = outlineFull});
    const Group name = newGroup(page.group).at(45, -205);
    setImage(name, "image/ui/stageselect/fight_title_bg.png");
    newText(name, page.chapter["name"].text(), {.size = 14, .color = white, .outline = outlineFull}).fitWidth(170);
}

// The cursor starts invisible and is placed by addRound if the current round is in this chapter,
// otherwise by the first tap. Its two halves, one picture turned round, swing 3 units outwards and
// back.
void MainStagePage::addCursor(Page& page) const {
    page.cursor = newGroup(page.group).withAlpha(0).named("roundCursor");
    const Image left = setImage(page.cursor, "image/ui/stageselect/round_bg_8.png").at(-40, 0);
    const Image right = setImage(page.cursor, "image/ui/stageselect/round_bg_8.png").at(40, 0).rotated(180);
    repeatMotionB(left, 300, {.x = -43});
    repeatMotionB(right, 300, {.x = 43});
}

// Draws one round by its position and its state. The position decides place, frame and label,
// counted within the chapter, while the state and the cursor go by the round's own number.
void MainStagePage::addRound(std::size_t pageIndex, const Record& round, int position) {
    Page& page = pages_[pageIndex];
    const Point at = roundPlace(position);
    const Group cell = newGroup(page.group).at(at).named(fmt::format("round{}", round["no"].text()));
    const Image frame = position > gridSize ? setImage(cell, "image/ui/stageselect/round_bg_2.png")
                                            : setImage(cell, "image/ui/stageselect/round_bg_4.png");
    // The boss's skull stands small at the top of its frame, so that the round's number beneath it stays readable.
    const bool boss = position > gridSize;
    if (boss) setImage(cell, "image/ui/stageselect/round_bg_6.png").at(0, -20).scaledBy(0.35);
    const double no = round["no"].number();
    const RoundState state = roundState(no, hub_.progress);
    // A locked round in the grid shows a lock instead of its label. A locked last round keeps both
    // label and skull and gets no lock.
    const bool lockMark = state == RoundState::Locked && position <= gridSize;
    if (!lockMark)
        newText(cell, fmt::format("{}-{}", page.chapter["no"].text(), position),
                {.size = 13, .color = white, .outline = outlineFull})
            .at(0, boss ? -2 : -9);
    if (state == RoundState::Cleared) setImage(cell, "image/ui/stageselect/round_bg_0.png").at(0, 12).rotated(-10);
    if (lockMark) setImage(cell, "image/ui/stageselect/round_bg_7.png");
    // With cursorOn set here, the first tap on the current round already counts as the second and
    // opens its details.
    if (no == hub_.progress.current) {
        page.cursor.setPosition(at);
        page.cursor.setAlpha(1);
        page.cursorOn = no;
    }
    if (state == RoundState::Newest) {
        flashing(frame);
        repeatMotion(frame, 10000, {.rotation = 360});
        setImage(cell, "image/ui/common/new_55.png").at(0, -frame.getHeight() / 2);
        // The guide's line stands over the chests, below the rounds, or over the chapter's title above a last round:
        // the page has no free room for it, and behind the rounds it could not be read.
        const double lineY = boss ? setting().HEADER_HEIGHT + 37 : screen::size().height - 108;
        if (belowLastGuideLevel()) {
            leadOn(page.group, at);
            makeLocalNavi("stage1-1_2", screen::middle(), {.boxY = lineY});
        }
    }
    // Stars count from 1 and stand at x = -12, 0 and 12. The empty star is drawn for each, and the
    // filled one covers it where clearStar holds 1.
    for (int i = 1; i <= 3; ++i) {
        const Point star{(i - 2) * 12.0, 38};
        setImage(cell, "image/ui/stageselect/reward_starnull.png").at(star).scaledBy(1.15);
        if (round["clearStar"][i].is(1)) setImage(cell, "image/ui/stageselect/reward_star.png").at(star);
    }
    Push(cell, [this, pageIndex, round, cell] { pressRound(pageIndex, round, cell); });
}

// wasOn is read before cursorOn is overwritten, since it tells a first tap from a second. Each
// page keeps its own cursor, so a round chosen on one chapter stays chosen while another is
// visited.
void MainStagePage::pressRound(std::size_t pageIndex, const Record& round, Node cell) {
    Page& page = pages_[pageIndex];
    const double no = round["no"].number();
    const bool wasOn = page.cursorOn == no;
    page.cursor.toFront();
    tween::to(page.cursor, {.time = 200, .x = cell.x(), .y = cell.y(), .alpha = 1, .easing = Easing::OutQuad});
    page.cursorOn = no;
    if (!wasOn) return;
    // Outside the sandbox a locked round ends here with a notice. In the sandbox the method goes
    // on to the details, and the notice waits 50 ms so that it comes after the window has been
    // opened.
    if (roundState(no, hub_.progress) == RoundState::Locked) {
        if (!setting().sandbox) return (void)makeNotice("まだいけません");
        after(page.group, 50, [] { makeNotice("まだいけません\nでもサンドボックスなのでいけます"); });
    }
    openDetail(round);
}

void MainStagePage::openDetail(const Record& round) {
    // The window's height must be known when it is made, so the panel is first built in a hidden
    // group, measured and thrown away, then built again inside the popup.
    const Group measure = newGroup(hub_.popupGroup()).hidden();
    const double panelHeight = newStageDetailData(measure, round, round["clearStar"]).view.getHeight();
    measure.remove();
    // The window hangs from just below the head bar, with the start button beneath its bottom edge.
    const double height = std::min(panelHeight + 40, detailMostHeight);
    // The centre is derived from the height so that the top edge stays at 32. A panel of 250 gives
    // a height of 290 and a centre of 177; one of 400 is held to 350 with its centre at 207.
    const Popup popup = makePopupWindow({.position = {screen::middle().x, detailTop + height / 2},
                                         .width = screen::size().width - 10,
                                         .height = height,
                                         .closeMode = CloseMode::CornerButton});
    popup.bg().setAlpha(0.05);
    popup.window().setName("roundDetail");
    // Places in the popup count from its centre, so -height / 2 is the top edge and the panel
    // begins 34 beneath it, leaving room for the title plate.
    newStageDetailData(popup, round, round["clearStar"], StageDetailPart::All, {.pictureOf = old::itemPictureNo})
        .view.at(0, -height / 2 + 34);
    titlePlate(popup, round["name"].text(), {0, -height / 2 + 4});
    const Button start = makeGeneralButton(popup, "image/ui/button/generic_l1.png", "バトル開始", {.size = 14});
    // Half the button's own height is added to the gap, so its upper edge, not its centre, lies 6
    // below the window. A press closes the window first and then sends the request.
    start.at(0, height / 2 + detailGap + start.getHeight() / 2).named("battleStart").onPress([this, round, popup] {
        popup.closeWindowFunc();
        startBattle(round);
    });
    if (belowLastGuideLevel() && roundState(round["no"].number(), hub_.progress) == RoundState::Newest)
        leadOn(popup, start.position());
}

void MainStagePage::startBattle(const Record& round) {
    // The scene changes only once the reply is here. An accepted reply without a usable roundNo is
    // treated like a refusal, since there would be no round to play.
    battle::startRound(hub_, round["no"], [](const Reply& reply) {
        // A refusal keeps the stored round and the player in the hub.
        if (!accepted(reply) || !reply["roundNo"].asNumber()) return (void)makeNotice(reply.errorText());
        gm().setView(battleScene);
    });
}

void MainStagePage::addStarTotal(const Page& page) const {
    const Group total = newGroup(page.group).at(0, -166);
    setImage(total, "image/ui/stageselect/round_bg_11.png");
    newText(total, "獲　得", {.size = 12, .color = white, .outline = outlineFull}).at(-50, 0);
    setImage(total, "image/ui/stageselect/reward_star.png").at(-8, 0);
    // The stars won come from the chapter's totalStar, 0 if missing, and are not summed from the
    // rounds. The greatest total is three per round: 10 rounds give 30.
    newText(total, fmt::format("{}/{}", page.chapter["totalStar"].text("0"), page.chapter["rounds"].size() * 3),
            {.size = 14, .color = white, .outline = outlineFull})
        .anchored(anchor::left)
        .at(6, 0);
}

// Chests count from 1 around the middle one: n = 1, 2 and 3 stand at x = -110, 0 and 110. The
// names "light" and "box" are how claimChest finds the pictures again, so they must match there.
void MainStagePage::addChest(Page& page, int n) {
    const Group chest = newGroup(page.group)
                            .at((n - 2) * chestStep, chestY)
                            .named(fmt::format("chest{}-{}", page.chapter["no"].text(), n));
    const Image light = setImage(chest, "image/ui/stageselect/guangxiao.png").withAlpha(0.6).named("light");
    const Image box = setImage(chest, fmt::format("image/ui/stageselect/baoxiang{}.png", n)).named("box");
    setImage(chest, "image/ui/stageselect/reward_star.png").at(-12, 20);
    newText(chest, fmt::format("{}", chestStars(page.chapter, n)), {.size = 13, .color = white, .outline = outlineFull})
        .anchored(anchor::left)
        .at(-2, 20);
    // A claimed chest is grey and still, a claimable one flashes over a pulsing light, and one not
    // yet earned is only dimmed. All three take taps.
    switch (chestState(page.chapter, n)) {
    case ChestState::Claimed: greyOut(light), greyOut(box); break;
    case ChestState::Claimable:
        flashing(box);
        repeatMotionB(light, 1200,
                      {.y = light.y() + 2, .xScale = light.xScale() * 1.1, .yScale = light.yScale() * 1.2});
        break;
    case ChestState::Closed: box.setAlpha(0.6); break;
    }
    // The index is worked out from the address, so page must be an element of pages_ itself; a
    // copy would give a meaningless number.
    const std::size_t index = static_cast<std::size_t>(&page - pages_.data());
    onTapped(chest, [this, index, n, chest] { tapChest(pages_[index], n, chest); });
}

// While a claim on this chest is waiting for its reply, further taps do nothing, which keeps one
// reward from being asked for twice. The state is worked out at the tap, not taken from the time
// of drawing.
void MainStagePage::tapChest(Page& page, int n, Group chest) {
    const std::string lines = contentLines(page.chapter[fmt::format("item{}", n)], itemName);
    const int chapter = page.chapter["no"].integer();
    if (std::find(claiming_.begin(), claiming_.end(), std::pair{chapter, n}) != claiming_.end()) return;
    const ChestState state = chestState(page.chapter, n);
    if (state == ChestState::Claimable) return claimChest(page, n, chest, lines);
    makeNotice(fmt::format("{}★{}ボーナス\n{}", state == ChestState::Claimed ? "獲得済みです\n" : "",
                           chestStars(page.chapter, n), lines));
}

void MainStagePage::claimChest(Page& page, int n, Group chest, const std::string& lines) {
    const std::pair key{page.chapter["no"].integer(), n};
    claiming_.push_back(key);
    // Called first in the reply handler, before the reply is judged, so that a refused chest can
    // be tried again. It is also handed to claimStarChest as the last argument; a key left in
    // claiming_ would make the chest deaf to taps.
    const auto release = [this, key] { std::erase(claiming_, key); };
    Record chapter = page.chapter;
    claimStarChest(
        chest, chapter, n,
        [this, chapter, n, chest, lines, release](const Reply& reply) mutable {
            release();
            // Only a claim that the server granted opens the chest.
            if (!accepted(reply)) return (void)makeNotice(reply.errorText());
            makeNotice(lines + "\nを獲得しました");
            // The grant is noted under the chest's number, so for the second chest chapter_reward
            // gets 2 = 1.
            chapter.child("chapter_reward").set(n, 1);
            const Node box = chest.find("box");
            const Node light = chest.find("light");
            // Both motions must stop before the greying, or the opened chest would go on flashing
            // and pulsing as if it could still be claimed.
            flashingCancel(box);
            cancelRepeatMotion(light);
            greyOut(box);
            greyOut(light);
            makeHeadBar();
            setTopValue();
        },
        release);
}

// With three pages the first gets only a next arrow, the second both and the last only a previous
// one. The check for index > 0 also keeps the unsigned index - 1 from wrapping round.
void MainStagePage::addArrows(std::size_t index) {
    const Group group = pages_[index].group;
    if (index > 0) {
        const Image previous = setImage(group, "image/ui/team/formation_next.png")
                                   .at(-150, -10)
                                   .named(fmt::format("previousPage{}", index));
        previous.setRotation(180); // mirrored, and still pressable
        Push(previous, [this, index] { showPage(index - 1, slideMs); });
    }
    // The page count is checked beside the chapter count because pages_ holds the shown chapters;
    // the arrow must not lead to a page that was not built.
    if (static_cast<int>(index) + 1 < chapterCount_ && index + 1 < pages_.size()) {
        const Image next =
            setImage(group, "image/ui/team/formation_next.png").at(150, -10).named(fmt::format("nextPage{}", index));
        Push(next, [this, index] { showPage(index + 1, slideMs); });
    }
}

/// A drag across the page's free ground moves the chapters sideways; on release they settle on the nearest page.
void MainStagePage::letDrag() {
    const Shape ground = newRect(hub_.mainGroup(), screen::size().width, screen::size().height)
                             .at(screen::middle())
                             .withAlpha(0.01)
                             .named("chapterDrag");
    ground.onTouch([this, ground](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            // A slide still running is stopped, or it would pull against the finger. The drag then
            // starts from wherever the strip stands, even halfway between two pages.
            tween::cancel(strip_);
            dragFrom_ = strip_.x();
            ground.takeFocus();
        }
        // The strip moves between 0 and minus the last page's offset: three pages at a width of
        // 320 give -640. With no pages the limit is 0, and the test keeps the unsigned size() - 1
        // from wrapping round.
        const double limit = -static_cast<double>(pages_.empty() ? 0 : pages_.size() - 1) * screen::size().width;
        strip_.setX(std::clamp(dragFrom_ + event.position.x - event.start.x, limit, 0.0));
        if (event.released()) {
            // Rounding picks the nearer page: a strip released at -500 gives 500 / 320 = 1.56, so
            // page 2, and slides on to -640. A touch without movement settles on the page it began
            // on.
            const double page = std::round(-strip_.x() / screen::size().width);
            showPage(static_cast<std::size_t>(std::max(page, 0.0)), slideMs);
        }
        return true;
    });
}

// Page 2 at a width of 320 puts the strip at -640. The index is not checked here, so callers must
// pass that of a built page.
void MainStagePage::showPage(std::size_t index, double time) {
    shownPage_ = index;
    const double x = -static_cast<double>(index) * screen::size().width;
    if (time <= 0)
        strip_.setX(x);
    else
        tween::to(strip_, {.time = time, .x = x, .easing = Easing::OutQuad});
}

} // namespace torva::old::battle
