/*
 * Runs the base screen, where a coin and an energy facility gather an amount over time that the
 * player collects, and where each can be raised a level. Play steps through the loading phases
 * until the tables are held, then calls tick, which counts the level-ups down by the wall clock.
 * InitView asks for the server's status, takeStatus copies it into facilities_, and buildView
 * draws everything again from there. A level-up goes from the facility's window through a
 * confirmation to requestLevelUp, and later through complete to a reward. In all of this a
 * facility's ore and doneTime decide what is shown and what a press does. A guide for the first
 * visit runs above it, one tap a step.
 */
#include "old/home/base/base_scene.hpp"

#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "core/loaders.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/sound_player.hpp"
#include "old/common/data/common_requests.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/head_and_menu.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/frame/scene_exit.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/icon.hpp"
#include "old/home/parts/window_requests.hpp"
#include "platform/clock.hpp"
#include "platform/input.hpp"
#include "platform/keyboard.hpp"
#include "platform/tween.hpp"
#include "toolkit/button.hpp"
#include "toolkit/countdown.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

namespace torva::old::home {
namespace {

/// The markers stand this far lower than on a screen without the head bar, so that none lies under it.
constexpr double headRoom = 60;
// How far a facility's label, countdown and collect button stand below its marker.
constexpr double belowMarker = 60;

// WaitMasters does nothing in play; it stands between sending the request and its reply so that
// the tables are not asked for again on each call. Ready lasts for one call, which builds the view
// and goes on to Running.
enum class Phase { Start = 0, Masters = 1, WaitMasters = 2, Ready = 10, Running = 20 };

// Offsets count from the screen's middle, moved down by headRoom: with the middle at (160, 240),
// fromMiddle(-100, -140) gives (60, 160).
Point fromMiddle(double dx, double dy) {
    return {screen::middle().x + dx, screen::middle().y + dy + headRoom};
}

// Returns the group of plate and text, so that a caller can move, hide or remove both at once.
Group labelPlate(Group parent, Point at, std::string_view text, double size) {
    const Group plate = newGroup(parent).at(at);
    setImage(plate, "image/ui/adv/name.png");
    newText(plate, text, {.size = size, .color = white});
    return plate;
}

Text slotLines(Group parent, std::string_view text) {
    return newText(parent, text, {.size = 11, .color = white, .align = Align::Center});
}

/// The navigator's place and the marker that each of the guide's steps points at.
struct GuideStep {
    double boxX;
    bool mirrored;
    int marker;            ///< 0 none, 1 energy, 2 coin, 3 skill training, 4 shop
    bool boxAbove = false; ///< The shop stands where the box would lie: the box then goes under the head bar.
};
// The guide's steps count from 1, so step 1 reads entry 0. The number of entries has to match the
// last step in runGuide, which ends once the step is above 9.
constexpr GuideStep guideSteps[] = {{80, false, 0},       {80, false, 1},       {80, false, 1},
                                    {80, false, 2},       {80, false, 2},       {160, false, 3},
                                    {240, true, 4, true}, {240, true, 4, true}, {240, true, 4, true}};
constexpr double lowerBoxY = 90;  ///< Below the screen's middle.
constexpr double upperBoxY = 100; ///< From the screen's top.

} // namespace

void BaseScene::init(const Record&) {
    bgm().loadPlay("sound/document/bgm/home.wav");
    view_ = newGroup(root());
    overlay_ = newGroup(root());
    guide_ = newGroup(root());
    makeHeadAndMenu("base");
    // The kind picks the names, the master table and the request codes through facilityNames, so
    // it has to be set before anything else reads a facility.
    facilities_[0].kind = FacilityKind::Coin;
    facilities_[1].kind = FacilityKind::Energy;
    phase_ = static_cast<int>(Phase::Start);
    // The first tick measures the time that has passed from here.
    oldTime_ = wallClock();
}

void BaseScene::play() {
    switch (static_cast<Phase>(phase_)) {
    case Phase::Start: return initFucn();
    case Phase::Masters: return loadMasters();
    case Phase::WaitMasters: return;
    case Phase::Ready:
        loading::stopFunc();
        // Set before the view is built, so that the next call goes to tick and does not build a
        // second time.
        phase_ = static_cast<int>(Phase::Running);
        return initView();
    case Phase::Running: return tick();
    }
}

void BaseScene::touch(const TouchEvent&) {
    keyboard::release();
}

void BaseScene::final() {
    leaveScene();
    // The guide's catcher does not hang in the scene's groups, so it has to be taken away by hand.
    guideCatcher_.remove();
    // The endless turns and pulses of this scene all carry the tag "base", which lets one call end
    // them.
    tween::cancel("base");
}

void BaseScene::initFucn() {
    phase_ = static_cast<int>(Phase::Masters);
}

void BaseScene::loadMasters() {
    // Changed before the request is sent, so that no further call of play sends another.
    phase_ = static_cast<int>(Phase::WaitMasters);
    // With both tables held already, the next call of play can build the view without a request.
    if (_getMaster("goldmines").isMap() && _getMaster("oilwells").isMap()) {
        phase_ = static_cast<int>(Phase::Ready);
        return;
    }
    loadMasterTables(*this, {"goldmines", "oilwells"}, [this](const Reply& reply) {
        // Without its tables the base has nothing to show; the bottom menu leads away.
        if (reply.refused() || !_getMaster("goldmines").isMap() || !_getMaster("oilwells").isMap())
            return makeNoticeWindow(reply.errorText());
        phase_ = static_cast<int>(Phase::Ready);
    });
}

Record BaseScene::table(const Facility& facility) const {
    return _getMaster(facilityNames(facility.kind).table);
}

// Reads the level from the player's data, and takes the facility's own level only when none is
// held there. It can therefore differ from facility.master, which follows the last status reply.
Record BaseScene::heldRecord(const Facility& facility) const {
    const FacilityNames& names = facilityNames(facility.kind);
    const Record held = USER_DATA()["functions"][names.record]["lv"];
    return facilityRecord(table(facility), held.present() ? held.integer() : facility.level);
}

// Asks for the badge and the facilities' status side by side. It runs again after a completed
// level-up and when a countdown ends, so what it starts has to bear repeating.
void BaseScene::initView() {
    send(*this, badgeRequest(), [this](const Reply& reply) {
        // The badge is made in buildView and replaced by each rebuild, so this reply may find none
        // standing.
        if (badge_.alive()) badge_.setVisible(reply.ok() && reply["baseCheck"].isSet());
    });
    send(*this, baseStatus(), [this](const Reply& reply) {
        if (!reply.ok()) {
            // Without the facilities' status the screen keeps its ground and the ways that need none.
            if (view_.childCount() == 0) addGround();
            return makeNoticeWindow(reply.errorText());
        }
        takeStatus(reply);
        buildView();
    });
    // The flag keeps a repeated initView from starting the guide again while it is running. The
    // guide also waits until the tutorial is over.
    if (!guideRunning_ && !tutorialCheck() && firstVisitHelpDue("base")) runGuide(1);
}

void BaseScene::takeStatus(const Reply& reply) {
    const Record functions = reply["functions"];
    // Read before the loop, since both the pending amount and the countdown are worked out against
    // the server's time and not the device's.
    curPointTime_ = functions["server_cur_point_time"].integer64();
    for (Facility& facility : facilities_) {
        const FacilityNames& names = facilityNames(facility.kind);
        const Record status = functions[names.record];
        // A status without a level or state counts as level 1 and ore 1, a facility at rest.
        facility.level = status["lv"].integer(1);
        facility.ore = status[names.state].integer(1);
        facility.lastGetTime = status["last_get_time"].integer64();
        // The level has to be set first, as it picks the table's row, and the row's "gen" then
        // feeds the pending amount.
        facility.master = facilityRecord(table(facility), facility.level);
        facility.pending = pendingAmount(facility.master["gen"].number(), facility.lastGetTime, curPointTime_);
        facility.doneTime = countdownAtBuild(status, curPointTime_, facility.doneTime);
    }
}

void BaseScene::addGround() {
    const Group ground = newGroup(view_).at(screen::middle());
    const Image back = setImage(ground, "image/ui/base/base00.png");
    // The larger ratio makes the picture cover the screen without distortion: a screen of 320 x
    // 480 and a picture of 400 x 500 give 0.8 and 0.96, and 0.96 draws it at 384 x 480. The floor
    // of 1 keeps a picture without a size from causing a division by zero.
    back.setScale(std::max(screen::size().width / std::max(back.width(), 1.0),
                           screen::size().height / std::max(back.height(), 1.0)));
    newParticle(ground, "image/effect/generic4/hanyo4.json", "image/effect/generic4/hanyo4.png");
    // Kept in a member because buildView hangs the badge by this spot, so the ground has to be
    // added before the badge.
    skillSpot_ = fromMiddle(-100, -140);
    shopSpot_ = fromMiddle(-100, 0);
    // These two markers need nothing from the status reply, so they also work when it has been
    // refused.
    addMarker(view_, skillSpot_, "image/ui/base/scient_label.png", 360, 30000,
              [] { gm().setView("mode_skill_levelup"); });
    addMarker(view_, shopSpot_, "image/ui/base/shopping_label.png", 360, 20000, [] {
        gm().setView("mode_shop", Record::map({{"tabsend", 2}}));
    });
}

// Throws the whole view away and draws it from facilities_, so takeStatus has to run first. The
// windows, the reward and the guide hang in other groups and outlast it.
void BaseScene::buildView() {
    view_.removeChildren();
    addGround();
    buildFacility(coin(), fromMiddle(80, -100));
    // Starts hidden; the badge request's reply decides whether it is shown.
    badge_ = setImage(view_, "image/ui/globalmenu/batch.png")
                 .scaledBy(1.5)
                 .at(skillSpot_.x - 30, skillSpot_.y - 30)
                 .hidden();
    buildFacility(energy(), fromMiddle(-20, -210));
}

// Adds a label inside a ring that makes one turn of `turn` degrees in `time`, where a negative
// turn goes the other way. With an empty action the marker takes no press. The marker has to be
// the last child added to the parent, since buildFacility picks it up from there.
void BaseScene::addMarker(Group parent, Point at, std::string_view label, double turn, double time, Action press) {
    const Group marker = newGroup(parent).at(at);
    const Image ring = setImage(marker, "image/ui/union/union_circle.png").scaledBy(0.9);
    repeatMotion(ring, time, {.rotation = turn}, "base");
    setImage(marker, label).scaledBy(0.5);
    if (press) Push(marker, std::move(press));
}

// Draws one facility and renews the handles that tick, collect and complete use later. The
// callbacks hold a reference to the facility, which is good for as long as the scene is, since
// facilities_ is its member.
void BaseScene::buildFacility(Facility& facility, Point at) {
    const bool isCoin = facility.kind == FacilityKind::Coin;
    facility.spot = {at.x, at.y + belowMarker};
    // While a level-up counts down the marker takes no press. At 0 or -1 it does again, but only
    // once the view has been rebuilt, because the action is fixed here.
    const Action press = facility.doneTime <= 0 ? Action([this, &facility] { pressFacility(facility); }) : Action();
    addMarker(view_, at, isCoin ? "image/ui/base/finance_label.png" : "image/ui/base/reaction_label.png",
              isCoin ? -360 : -360, isCoin ? 30000 : 25000, press);
    // addMarker returns nothing, so the marker is taken as the child that was added last.
    facility.marker = asGroup(view_.children().back());

    facility.below = newGroup(view_).at(facility.spot);
    const FacilityShows shows = facilityShows(facility.ore, facility.doneTime);
    facility.text = labelPlate(facility.below, {isCoin ? 5.0 : 0.0, 0}, "レベルアップ成功", 13);
    facility.text.setVisible(shows == FacilityShows::Done);
    // Made even when nothing counts, so that showCountdown has a group to fill whenever tick calls
    // it.
    facility.doneCount = newGroup(facility.below);
    if (shows == FacilityShows::Counting) showCountdown(facility);

    facility.collect = newGroup(facility.below);
    const Image outer = setImage(facility.collect, "image/ui/base/circle_1.png");
    repeatMotion(outer, 25000, {.rotation = 360}, "base");
    const Image picture =
        setImage(facility.collect, isCoin ? "image/ui/base/gold_3.png" : "image/ui/base/circle_4.png");
    const Image inner = setImage(facility.collect, "image/ui/base/ciecle_2.png");
    repeatMotion(inner, 2000, {.rotation = 360}, "base");
    flashing(outer);
    flashing(picture);
    repeatMotionB(facility.collect, 550, {.scale = 1.05}, "base");
    // Visibility alone tells whether there is something to collect; the button itself is always
    // built, so collect can hide it and bring it back.
    facility.collect.setVisible(collectable(facility.lastGetTime, curPointTime_, facility.ore));
    Push(facility.collect, [this, isCoin] { isCoin ? baseCoinGet() : baseOilGet(); });
}

void BaseScene::showCountdown(Facility& facility) {
    // The old plate goes first, or each second's text would lie over the one before.
    facility.doneCount.removeChildren();
    labelPlate(facility.doneCount, {}, makeCountDown(std::max(facility.doneTime, 0.0)), 18);
}

void BaseScene::pressFacility(Facility& facility) {
    // With ore at 1 the facility is at rest and the press shows its window. In another state the
    // press goes to the level-up function of its kind.
    if (facility.ore == 1) return openFacilityWindow(facility);
    sound().play("sound/card/remodel1.wav");
    facility.kind == FacilityKind::Coin ? baseCoinLevelUp() : baseOilLevelUp();
}

void BaseScene::collect(Facility& facility) {
    const FacilityNames& names = facilityNames(facility.kind);
    // Worked out once, so that the request and the notice name the same amount even if pending
    // changes before the reply.
    const double amount =
        facility.kind == FacilityKind::Coin ? totalProd(facility.pending) : totalProdOil(facility.pending);
    // Hidden before the request goes out, so that a second press cannot collect the same amount; a
    // refusal brings the button back.
    facility.collect.setVisible(false);
    sound().play(facility.kind == FacilityKind::Coin ? "sound/document/se/se_coinget.wav"
                                                     : "sound/document/se/se_energyget.wav");
    // What a facility's requests earn or pay is filed even when the base has gone by the time the reply comes.
    const Request request = facilityCollect(names.collectCode, amount).files(setTopValueOnSuccess);
    send(*this, request, [this, &facility, amount](const Reply& reply) {
        if (!reply.ok()) {
            facility.collect.setVisible(true);
            return makeNoticeWindow(reply.errorText());
        }
        // Cleared on success because requestLevelUp sends what is still pending; otherwise the
        // collected amount would be counted there again.
        facility.pending = 0;
        const std::string what = facility.kind == FacilityKind::Coin ? "コイン" : "エネルギー";
        makeNotice(fmt::format("{}を{}獲得しました", what, amount));
    });
}

void BaseScene::openFacilityWindow(Facility& facility) {
    const FacilityNames& names = facilityNames(facility.kind);
    const Popup window = makePopupWindow({.position = Point{screen::middle().x, screen::middle().y - 20},
                                          .height = 280,
                                          .closeMode = CloseMode::CornerButton});
    // Hung on the root and not on view_, so a rebuild of the view leaves the window open.
    insertPopup(root(), window);
    const Group rings = newGroup(window).at(0, -40);
    repeatMotion(setImage(rings, "image/ui/card/remodel/remodel_circle3.png"), 35000, {.rotation = -360}, "base");
    repeatMotion(setImage(rings, "image/ui/card/remodel/remodel_circle2.png"), 30000, {.rotation = 360}, "base");
    repeatMotion(setImage(rings, "image/ui/base/69.png").scaledBy(1.9), 30000, {.rotation = 360}, "base");
    setImage(window, "image/ui/window/window_title.png").at(0, -140);
    // The title takes the level from the player's data, while the figures below come from the row
    // of the last status reply.
    newText(window, names.title + heldRecord(facility)["level"].text(std::to_string(facility.level)),
            {.size = 16, .color = white})
        .at(0, -140);
    newText(window,
            fmt::format("最大貯蓄：{}\n獲得/1h：{}", facility.master["total"].number(),
                        hourlyYield(facility.master["gen"].number())),
            {.size = 13, .color = white, .align = Align::Center})
        .at(0, 50);
    makeGeneralButton(window, "image/ui/button/generic_m4.png", "レベルアップ", {.size = 14})
        .at(0, 100)
        .onPress([this, &facility, window] { openConfirmation(facility, window); });
}

void BaseScene::openConfirmation(Facility& facility, Popup window) {
    const Popup confirmation = makePopupWindow({.position = Point{screen::middle().x, screen::middle().y - 20},
                                                .height = 200,
                                                .closeMode = CloseMode::CornerButton});
    insertPopup(root(), confirmation);
    newText(confirmation, "以下の内容でレベルアップします", {.size = 13, .color = white}).at(0, -78);
    // Compares the present level's row with the next one's. Both are needed for the added storage
    // and yield, since the texts show the gain and not the new totals.
    const LevelUpOffer offer =
        levelUpOffer(facility.master, facilityRecord(table(facility), facility.level + 1), heldRecord(facility));
    const std::string texts[] = {
        fmt::format("貯蓄+{}\n獲得+{}", offer.addedTotal, offer.addedHourly),
        "時間\n" + makeCountDown(offer.seconds),
        fmt::format("消費コイン\n{}", offer.cost),
    };
    for (int index = 0; index < 3; ++index) {
        // The three slots stand at x = -85, 0 and 85, in the order storage and yield, time, cost.
        const Group slot = newGroup(confirmation).at(-85 + 85 * index, -10);
        setImage(slot, "image/ui/base/67.png");
        repeatMotion(setImage(slot, "image/ui/card/remodel/remodel_circle3.png").scaledBy(0.45), 50000,
                     {.rotation = 360}, "base");
        // At the highest level there is nothing to offer, so each slot shows a dash under the
        // received mark.
        if (offer.highest) {
            slotLines(slot, "-");
            setImage(slot, "image/ui/pay/received.png");
        } else {
            slotLines(slot, texts[index]).fitWidth(80);
        }
    }
    // Without an offer there is nothing to agree to, so the two buttons are left out and the
    // corner button closes the window.
    if (offer.highest) return;
    makeGeneralButton(confirmation, "image/ui/button/generic_s2.png", "はい", {.size = 14})
        .at(60, 65)
        .onPress([this, &facility, confirmation] {
            // The question closes before anything is sent, so one confirmation cannot send two
            // requests.
            confirmation.remove();
            if (facility.kind == FacilityKind::Coin) return baseCoinLevelUpRequest();
            // The energy plant's also builds the view afresh at once; the coin mine's waits for the new entry.
            baseOilLevelUpRequest();
            initView();
        });
    makeGeneralButton(confirmation, "image/ui/button/generic_s4.png", "いいえ", {.size = 14})
        .at(-60, 65)
        .onPress([confirmation] { confirmation.remove(); });
    (void)window;
}

void BaseScene::requestLevelUp(Facility& facility) {
    const FacilityNames& names = facilityNames(facility.kind);
    // What has gathered but has not been collected goes along with the request; right after a
    // successful collection this is 0.
    const double amount =
        facility.kind == FacilityKind::Coin ? totalProd(facility.pending) : totalProdOil(facility.pending);
    const Request request = facilityLevelUp(names.levelUpCode, facility.level, amount).files(setTopValueOnSuccess);
    send(*this, request, [this, &facility](const Reply& reply) {
        if (!reply.ok()) return makeNoticeWindow(reply.errorText());
        // A levelup_time of 3600 starts the countdown at 3600. With ore at 2, tick then knows that
        // the end of this countdown finishes a level-up.
        facility.doneTime = facility.master["levelup_time"].number();
        facility.ore = 2;
        sound().play("sound/gacha/gachaSE01.wav");
        gm().setView("mode_base");
    });
}

// Finishes a level-up whose time is over: the request's filing raises the level in the player's
// data, and the scene's own reply handler brings the screen up to date and shows the reward.
void BaseScene::complete(Facility& facility) {
    const FacilityNames& names = facilityNames(facility.kind);
    Request request = facilityComplete(names.completeCode, facility.level);
    // Captures copies of the record's name and the level instead of the scene, because the filing
    // may run after the scene has gone.
    request.files([record = names.record, level = facility.level](const Reply& reply) {
        if (!reply.ok()) return;
        setTopValue();
        Record functions = USER_DATA().child("functions").child(record);
        // Adds one to the held level, or to the facility's level when none is held: from 3, either
        // way gives 4.
        functions.set("lv", functions["lv"].integer(level) + 1);
    });
    send(*this, request, [this, &facility](const Reply& reply) {
        // A refused completion raises nothing and hands out nothing.
        if (!reply.ok()) return makeNoticeWindow(reply.errorText());
        // The filing has renewed the top values by now, so the head bar and the menu are built
        // again to show them.
        makeHeadBar();
        makeBottomMenu("base");
        facility.ore = 1;
        facility.text.setVisible(false);
        ++facility.level;
        // The reward hangs in overlay_, which buildView leaves alone, so it stays up while the
        // initView below rebuilds the view behind it. It is given the amount from the reply, not
        // one worked out here.
        showReward(facility, reply["reword_money"]);
        initView();
    });
}

void BaseScene::showReward(const Facility& facility, const Record& amount) {
    // At most one reward stands at a time; a new one takes the place of the last.
    overlay_.removeChildren();
    const Group reward = newGroup(overlay_).at(screen::middle());
    const Size shape = screen::size();
    // Five times the screen's size and centred, so the dark sheet reaches past every edge and
    // keeps touches from what lies beneath.
    touchOff(newRect(reward, 5 * shape.width, 5 * shape.height).filled(rgb(0, 0, 0, 128)));
    // The device's back key confirms the reward as its button does.
    onKey(reward, [reward](const KeyEvent& event) {
        // Other keys are left to whoever else listens. Both the press and the release of the back
        // key are taken, but the reward closes on the release.
        if (event.name != "back") return false;
        if (event.phase == KeyPhase::Up) reward.remove();
        return true;
    });
    const Image plate = setImage(reward, "image/ui/bag/gift_open_bg.png");
    const double fullY = plate.yScale();
    // The plate starts at a hundredth of its height and unfolds to the full scale read just
    // before, so that reading has to come first.
    plate.setYScale(fullY * 0.01);
    const int item = facilityNames(facility.kind).item;
    // The steps are chained through onComplete: the text and the icon wait for the open plate, and
    // the button waits until the picture has gone from coarse blocks of 10 to 1. Until then the
    // back key is the way to close the reward.
    tween::to(plate, {.time = 200, .yScale = fullY, .onComplete = [reward, item, amount] {
                          newText(reward, "レベルアップ報酬獲得", {.size = 25, .color = white}).at(0, -60);
                          const Icon icon = newIcon(reward, Record(item), {0, 0}, amount.number());
                          const Image picture = icon.img();
                          picture.setEffect(effect::pixelate(10));
                          tween::to(picture, {.time = 1000, .effect = 1, .onComplete = [reward] {
                                                  makeGeneralButton(reward, "image/ui/button/generic_s2.png", "確認",
                                                                    {.size = 14})
                                                      .at(0, 70)
                                                      .onPress([reward] { reward.remove(); });
                                              }});
                      }});
}

void BaseScene::tick() {
    const Timestamp now = wallClock();
    // Nothing is counted when the clock stands still or is set back, yet oldTime_ still follows
    // it. After a step from 100 to 90, counting goes on from 90 instead of waiting for 100 to come
    // round again.
    if (now > oldTime_) {
        for (Facility* facility : {&energy(), &coin()}) {
            // Zero and -1 are not running countdowns, so they are neither lowered nor drawn.
            if (facility->doneTime <= 0) continue;
            facility->doneTime = countdownAfter(facility->doneTime, oldTime_, now);
            showCountdown(*facility);
        }
        for (Facility* facility : {&energy(), &coin()}) {
            // A countdown that has just reached 0 with a level-up under way asks for the status
            // again. Setting it to -1 first makes this happen once, since the next tick no longer
            // finds 0.
            if (facility->doneTime == 0 && facility->ore == 2) {
                facility->doneTime = -1;
                initView();
            }
        }
    }
    oldTime_ = now;
}

// Shows one step of the guide, counted from 1, and leaves a catcher whose tap calls this again
// with the next. Each call clears the step before it.
void BaseScene::runGuide(int step) {
    guideRunning_ = true;
    // Removing the old box also takes its catcher away through the onRemove set below, so two
    // catchers never wait side by side.
    guide_.removeChildren();
    if (step > 9) {
        removeLocalNavi();
        guideRunning_ = false;
        // The visit is marked as seen only after the last step, so a guide that was left midway is
        // not marked.
        markFirstVisitHelpSeen("base");
        return;
    }
    const GuideStep& place = guideSteps[step - 1];
    // The speaker stands behind the box with her face above its top.
    const Group box = makeLocalNavi(
        fmt::format("base1st-{}", step), {place.boxX, screen::middle().y + 40},
        {.mirrored = place.mirrored, .boxY = place.boxAbove ? upperBoxY : screen::middle().y + lowerBoxY});
    guide_.insert(box);
    // Indexed by GuideStep::marker, with an unused entry for 0. The offsets repeat those in
    // buildView and addGround, so a marker that is moved there has to be moved here too.
    const Point marked[] = {
        {}, fromMiddle(-20, -210), fromMiddle(80, -100), fromMiddle(-100, -140), fromMiddle(-100, 0)};
    if (place.marker > 0) {
        const Point at = marked[place.marker];
        // The arrow stands 40 above the marker's middle in the first three steps and 50 above it
        // in the later ones, while the turning picture lies on the marker itself.
        setImage(guide_, "image/ui/tutorial/arrow1.png").at(at.x, at.y - (step <= 3 ? 40 : 50));
        repeatMotion(setImage(guide_, "image/ui/tutorial/arrow2.png").at(at), 20000, {.rotation = -360}, "base");
    }
    // The catcher stands on the stage, over every layer. It goes with the guide's box and with the scene, and is bound
    // to this visit, so that it never steps the guide of a base that has gone.
    const Action next = Owner(*this).bind([this, step] { runGuide(step + 1); });
    const Node catcher = guideCatcher(next);
    box.onRemove([catcher] { catcher.remove(); });
    // Kept so that final can remove the catcher when the scene is left in the middle of the guide.
    guideCatcher_ = catcher;
}

} // namespace torva::old::home
