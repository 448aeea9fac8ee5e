/*
 * Runs the screen of the two training slots. The load steps fetch what is missing and then
 * initView asks the server for the slots; buildFromReply redraws the background group from the
 * answer, and tick counts each slot down and asks again at 0. Starting, collecting and finishing
 * end in initView, while a cancellation leaves the asking to tick, so what is shown comes from the
 * server's records. A request's `files` handler changes only `USER_DATA` and does not touch the
 * scene; the handler given to `send` updates the display. Slots are numbered 1 and 2, but `slots_`
 * is indexed from 0.
 */
#include "old/growth/training/training_scene.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loaders.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/sound_player.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/figures/unit_figure.hpp"
#include "old/common/frame/head_and_menu.hpp"
#include "old/common/frame/load_phases.hpp"
#include "old/common/frame/scene_exit.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/global_views/first_visit_help.hpp"
#include "old/common/icon.hpp"
#include "old/growth/training/pickers.hpp"
#include "platform/clock.hpp"
#include "platform/keyboard.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/countdown.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/toast.hpp"

namespace torva::old::growth::training {
namespace {

// The panel's middle: drawn 230 high, it spans y 147 to 377, and the stations, the skill's
// description and the buttons are set inside it.
constexpr double panelY = 262;
constexpr double stationY = 216;
// The two stations' rings stand side by side inside the panel, each clear of the other.
constexpr double ringScale = 0.4;
// The buttons for cancelling and finishing hang 45 below this, at 357.
constexpr double infoY = 312;

/// `USER_DATA.skills`, the slots' units as the client knows them.
Record userSkills() {
    // Creates the list on first use, so that setSlotUnit has one to fill up and write into.
    if (!USER_DATA()["skills"].isList()) USER_DATA().set("skills", Record::list());
    return USER_DATA()["skills"];
}

Button skillButton(Group parent, std::string_view image, std::string_view label, double x, double y) {
    const Button button = makeGeneralButton(parent, image, label, {.size = 18, .outline = outlineFull});
    // Multiplies the scale the button already has instead of replacing it, so its own proportions
    // are kept.
    button.setScale(button.xScale() * 0.7, button.yScale() * 0.7);
    return button.at(x, y);
}

} // namespace

// The background group is made before the main group, so the windows put into the main group lie
// above the stations. The counters are cleared for a fresh entry: `oldTime_` at 0 marks the first
// tick, and `phase_` at 0 starts the load steps over.
void SkillTrainingScene::init(const Record&) {
    bgm().loadPlay("sound/document/bgm/home.wav");
    game_ = newGroup(root());
    bg_ = newGroup(game_);
    main_ = newGroup(game_);
    putUpMenu();
    for (SlotView& slot : slots_)
        slot.doneTime = 0;
    oldTime_ = 0;
    phase_ = 0;
}

void SkillTrainingScene::putUpMenu() {
    makeHeadAndMenu("base");
}

// The countdown runs only on calls where stepLoadPhases reports true. The chain that starts at
// loadMasters moves the phase on by setting `phase_` to 10 at its end.
void SkillTrainingScene::play() {
    if (stepLoadPhases(phase_,
                       {.settleFirst = true, .load = [this] { loadMasters(); }, .show = [this] { initView(); }}))
        tick();
}

void SkillTrainingScene::touch(const TouchEvent&) {
    keyboard::release();
}

void SkillTrainingScene::final() {
    leaveScene();
    layers().now_front.removeChildren();
    // Takes the background, the windows and the back button with it, since all of them hang below
    // this group.
    game_.remove();
}

// First link of a chain: loadMasters, loadTables, loadTrainingMasters. Each either calls the next
// at once or leaves that to its reply handler, so the links never overlap.
void SkillTrainingScene::loadMasters() {
    // The earlier title loads the earlier account's record; a scene entered another way asks for it first.
    const auto aid = earlier().AID;
    // The record is loaded anew when no account is known, when the one in memory belongs to
    // another account, or when it has no units.
    if (!aid || USER_DATA()["uid"].integer64() != *aid || !USER_DATA()["partners"].isMap())
        return LoadUserData(*this, [this](const Reply&) { loadTables(); });
    loadTables();
}

void SkillTrainingScene::loadTables() {
    // The earlier title loads the tables of skills, units and items; a scene entered another way asks for them first.
    std::vector<std::string> missing;
    for (const char* table : {"skills", "role_resources", "items"})
        if (!_getMaster(table).isMap()) missing.push_back(table);
    // One request covers all the missing tables, and the chain goes on from its reply; with none
    // missing it goes on directly.
    if (!missing.empty()) return loadMasterTables(*this, missing, [this](const Reply&) { loadTrainingMasters(); });
    loadTrainingMasters();
}

void SkillTrainingScene::loadTrainingMasters() {
    // The two tables are stored together further down, so finding this one is taken to mean that
    // both are there.
    if (_getMaster("skill_lv_items").isMap()) {
        phase_ = 10;
        return;
    }
    send(*this, trainingMasters(), [this](const Reply& reply) {
        const Record db = reply["db"];
        // Without the tables there is nothing to train with: the scene stays in its load step, with its way back.
        if (!db["skill_lv_items"].isCollection()) {
            loading::stopFunc();
            putBackButton();
            return makeNoticeWindow(reply.errorText());
        }
        DB_MASTER_DATA().set("skill_lv_items", db["skill_lv_items"]);
        DB_MASTER_DATA().set("skill_lvs", db["skill_lvs"]);
        // Set last, after both tables are stored, because the display that follows reads them.
        phase_ = 10;
    });
}

void SkillTrainingScene::putBackButton() {
    // initView runs again after each training action, so a button left from the last time is
    // removed by its name first; otherwise they would pile up.
    if (Node old = game_.find("trainingBack"); old.alive()) old.remove();
    const Image back = setBackButton(game_, [] {
        layers().now_front.removeChildren();
        // Leaves for the first of two screens that the scene manager knows; with neither known the
        // player stays here and gets a notice.
        if (gm().knows("old.mode_base")) return (void)gm().setView("mode_base");
        if (gm().knows("old.mode_bench")) return (void)gm().setView("old.mode_bench");
        makeNoticeWindow("この画面はまだ開けません");
    });
    // Below the head bar, which lies above the scene.
    back.named("trainingBack").setY(setting().HEADER_HEIGHT + back.getHeight() / 2);
    game_.insertAt(1, back); // beneath the pickers
}

// Also the way to refresh: it is called again once a training has started, been collected or been
// paid to its end.
void SkillTrainingScene::initView() {
    putBackButton();
    send(*this, slotStatus(), [this](const Reply& reply) { buildFromReply(reply); });
    showFirstVisitHelp(main_, "skillLvup", "image/ui/tutorial/tutorialImage11.png");
}

// Redraws everything from one status reply. It gives up before clearing anything when the slots
// are missing, so the picture on screen stays; a notice appears only if the reply reports a
// failure.
void SkillTrainingScene::buildFromReply(const Reply& reply) {
    const auto records = readSlots(reply.data());
    if (!records) {
        if (!reply.ok()) makeNoticeWindow(reply.errorText());
        return;
    }
    // This removes the stations, figures and buttons, while `slots_` still holds handles to them.
    // That is why the other methods ask `alive()` before they touch one.
    bg_.removeChildren();
    // The server's records say which units stand in the slots, whatever the client believed.
    adoptSlotUnits(userSkills(), *records);
    drawDecor();
    for (int slot = 1; slot <= slotCount; ++slot) {
        // drawSlot and drawSkillInfo read this record, so it has to be in place before they run.
        slots_[slot - 1].built = (*records)[slot - 1];
        drawSlot(slot);
    }
    // drawSlot sets `curstate`, so this test has to follow the loop.
    if (!slots_[0].curstate && !slots_[1].curstate)
        setImage(bg_, "image/ui/base/no_data.png").at(screen::middle().x, panelY + 75).named("noData");
}

void SkillTrainingScene::drawDecor() {
    const Image back = setImage(bg_, "image/ui/bg/BG_common.png").at(screen::middle());
    const Size shape = screen::size();
    // The larger of the two ratios makes the picture cover the screen without distortion: a 320 by
    // 480 screen and a 200 by 400 picture give 1.6 and 1.2, so 1.6 is used and the height
    // overhangs. The floor of 1 avoids dividing by zero.
    back.setScale(std::max(shape.width / std::max(1.0, back.width()), shape.height / std::max(1.0, back.height())));
    setImage(bg_, "image/ui/base/character.png").at(95, 100).withScale(0.45);
    const Group bubble = newGroup(bg_);
    bubble.at(222, 90);
    setImage(bubble, "image/ui/base/notic_bg.png").withScale(0.5);
    newText(bubble, "ここでスキルを強化できます", {.size = 12, .color = white, .outline = outlineFull});
    bubble.setYScale(0.1);
    bubble.setAlpha(0.7);
    tween::to(bubble, {.time = 250, .yScale = 1, .alpha = 1, .easing = Easing::OutQuart});
    const Image panel = setImage(bg_, "image/ui/base/skill_bg.png").at(screen::middle().x, panelY);
    panel.sized(300, 230);
    setImage(bg_, "image/ui/base/bagmaterial_2.png").at(screen::middle().x, panelY - 118);
    // The same strip turned upside down closes the panel's lower edge.
    setImage(bg_, "image/ui/base/bagmaterial_2.png").at(screen::middle().x, panelY + 118).rotated(180);
}

double SkillTrainingScene::stationX(int slot) const {
    return screen::middle().x + (slot == 1 ? -70 : 70);
}

// Builds one station from its record: rings and tap area in any case, and the skill, the figure
// and the collect button only where the record names them. The parts hang in the background group,
// so the next build clears them.
void SkillTrainingScene::drawSlot(int slot) {
    SlotView& view = slots_[slot - 1];
    const SlotRecord& record = view.built;
    const Point at{stationX(slot), stationY};
    view.station = newGroup(bg_);
    view.station.at(at);
    const Image ring4 =
        setImage(view.station, "image/ui/card/remodel/remodel_circle4.png").withScale(ringScale).hidden();
    repeatMotion(ring4, 50000, {.rotation = 360});
    repeatMotion(setImage(view.station, "image/ui/card/remodel/remodel_circle3.png").withScale(ringScale), 35000,
                 {.rotation = -360});
    repeatMotion(setImage(view.station, "image/ui/card/remodel/remodel_circle2.png").withScale(ringScale), 30000,
                 {.rotation = 360});
    const Image ring1 = setImage(view.station, "image/ui/card/remodel/remodel_circle1.png").withScale(ringScale);
    repeatMotionB(ring1, 2000, {.scale = ringScale * 1.1});
    setImage(view.station, "image/ui/base/plus.png").withScale(0.5).filled(rgb(255, 255, 0));
    // Almost invisible, it is there to take the tap over the whole middle of the station, not just
    // on the plus sign.
    const Shape area = newRect(view.station, 70, 70).withAlpha(0.01).named("station" + std::to_string(slot));
    area.onTap([this, slot](const TapEvent&) {
        charaDateList(slot);
        return true;
    });
    view.curstate = record.inUse;
    // This runs before the new time is worked out below, so it goes by the time the view already
    // held. On first entry that is 0 and the buttons stay hidden until focusSlot draws them again.
    drawSlotButtons(slot);
    if (record.resid > 0) drawSkillInfo(slot);
    // The record holds the moment of the end, the view the seconds left: an end at 1000 seen at
    // 940 gives 60. An end already past gives a negative value, which tick leaves alone.
    if (record.doneTime > 0) view.doneTime = record.doneTime - wallClock();
    if (record.pid > 0) {
        const Record model = _getMaster("role_resources", Record(static_cast<double>(record.pid)))["model"];
        view.figure = newGroup(bg_);
        view.figure.at(at.x, at.y + 20);
        // A unit without a figure of its own stands as its icon.
        if (newUnitFigure(view.figure, model.text()).childCount() == 0)
            unitIcon(view.figure, Record(static_cast<double>(record.pid)), {0, -25});
        view.figure.setVisible(view.curstate);
        // A tap here selects the running training, whereas the station's own tap area opens the
        // unit picker.
        const Shape tapArea = newRect(view.figure, 70, 90).withAlpha(0.01).at(0, -40);
        tapArea.named("unit" + std::to_string(slot)).onTap([this, slot](const TapEvent&) {
            focusSlot(slot);
            return true;
        });
        view.done =
            makeGeneralButton(bg_, "image/ui/base/add.png").at(at.x, at.y + 50).named("done" + std::to_string(slot));
        // Collecting is offered once the time is up. The button does not change by itself during
        // the countdown; the rebuild that tick asks for at 0 draws it anew.
        view.done.setVisible(view.curstate && view.doneTime <= 0);
        view.done.onPress([this, slot] { skillLvelupDone(slot); });
    }
}

// Both slots put this panel in the same place, so focusSlot draws the chosen slot's panel afresh
// to bring its skill to the front.
void SkillTrainingScene::drawSkillInfo(int slot) {
    SlotView& view = slots_[slot - 1];
    if (view.skillInfo.alive()) view.skillInfo.remove();
    const Record skill = _getMaster("skills", Record(static_cast<double>(view.built.resid)));
    // skillLevelIn searches a collection of units, so the single unit is wrapped in a list; level
    // 1 results when the unit does not have the skill.
    Record trained = Record::list();
    trained.push(USER_DATA()["partners"][view.built.pid]);
    const int level = skillLevelIn(trained, view.built.resid);
    view.skillInfo = newGroup(bg_);
    view.skillInfo.at(screen::middle().x, infoY);
    setImage(view.skillInfo, "image/ui/card/card_skill-80.png").at(-105, 0).withScale(0.5);
    setImage(view.skillInfo, "image/document/icon/skill/" + skill["icon"].text() + ".png").at(-105, 0).withScale(0.45);
    // The name stands clear above the description's plate, which clears the buttons below. The plate is stretched
    // to its place, so its words stand beside it, unstretched.
    makeGeneralButton(view.skillInfo, "image/ui/base/tipsbg2.png").sized(200, 30).at(25, 10).named("skillPlate");
    newText(view.skillInfo, skillInfoAt(skill, level), {.size = 11, .color = white}).fitWidth(188).at(25, 10);
    newText(view.skillInfo, skill["name"].text(), {.size = 11, .color = white, .outline = outlineFull})
        .at(25, -20)
        .named("skillName");
    view.skillInfo.setVisible(view.curstate);
}

void SkillTrainingScene::drawSlotButtons(int slot) {
    SlotView& view = slots_[slot - 1];
    for (Button* button : {&view.cancel, &view.finish})
        if (button->alive()) button->remove();
    // A cost above 0 means that time is left, so the pair is hidden for a free slot and for a
    // training that has ended.
    const bool shown = view.curstate && finishNowCost(view.doneTime) > 0;
    // The place is the same for both slots, which is why focusSlot hides the other slot's pair
    // before it draws this one.
    view.cancel = skillButton(bg_, "image/ui/button/generic_m3.png", "取り消し", screen::middle().x - 60, infoY + 45);
    view.cancel.named("cancel" + std::to_string(slot)).setVisible(shown);
    view.cancel.onPress([this, slot] { skillLvelupCancel(slot); });
    view.finish = skillButton(bg_, "image/ui/button/generic_m2.png", "即完了", screen::middle().x + 60, infoY + 45);
    view.finish.named("finish" + std::to_string(slot)).setVisible(shown);
    view.finish.onPress([this, slot] { finishNow(slot); });
}

void SkillTrainingScene::focusSlot(int slot) {
    SlotView& view = slots_[slot - 1];
    // The other slot's index: slot 1 gives index 1, slot 2 gives index 0.
    SlotView& other = slots_[2 - slot];
    for (Button* button : {&other.cancel, &other.finish})
        if (button->alive()) button->setVisible(false);
    if (view.built.resid > 0) drawSkillInfo(slot);
    if (view.focusImage.alive()) view.focusImage.remove();
    if (other.focusImage.alive()) other.focusImage.remove();
    view.focusImage = newGroup(view.station);
    setImage(view.focusImage, "image/ui/card/break/40.png").withScale(1.2 * 0.5);
    // Moved to the bottom of the station, so the highlight lies beneath the rings.
    view.station.insertAt(0, view.focusImage);
    drawSlotButtons(slot);
}

void SkillTrainingScene::tick() {
    const Timestamp now = wallClock();
    // Passes at most once for each new value of the clock, however often play is called; a clock
    // set back makes it wait until the old time is passed.
    if (now <= oldTime_) return;
    // A stall costs nothing: the seconds that went by come off at once.
    const Timestamp elapsed = oldTime_ == 0 ? 1 : now - oldTime_;
    for (int slot = 1; slot <= slotCount; ++slot) {
        SlotView& view = slots_[slot - 1];
        if (view.doneTime <= 0) continue;
        view.doneTime = countDown(view.doneTime, elapsed);
        // The label is made anew each time with the new text, so the old one has to go first.
        if (view.doneCount.alive()) view.doneCount.remove();
        view.doneCount = makeGeneralButton(bg_, "image/ui/adv/name.png",
                                           makeCountDown(static_cast<double>(view.doneTime)), {.size = 18});
        view.doneCount.setScale(view.doneCount.xScale() * 0.6, view.doneCount.yScale() * 0.6);
        view.doneCount.at(stationX(slot), stationY + 52).named("countdown" + std::to_string(slot));
    }
    for (SlotView& view : slots_)
        if (view.doneTime == 0 && view.curstate) {
            // Marks the question as asked before it is sent. countDown leaves -1 as it is, so the
            // following ticks do not send it again while the reply is on its way.
            view.doneTime = -1;
            send(*this, slotStatus(), [this](const Reply& reply) { buildFromReply(reply); });
        }
    oldTime_ = now;
}

void SkillTrainingScene::charaDateList(int slot) {
    openUnitPicker(*this, slot);
}

// The countdown starts at once, before the server answers, and the old value is kept for a
// refusal. `start.pid` names the unit to the server, while `unitNo` is what the slot list stores
// and the unit picker compares.
void SkillTrainingScene::skillLvelupStart(const TrainingStart& start, std::int64_t unitNo, std::int64_t seconds) {
    const std::int64_t remaining = slots_[start.slot - 1].doneTime;
    slots_[start.slot - 1].doneTime = seconds;
    // The unit in its slot and the books used are filed once the server has started the training, also when the
    // scene has gone by the time the reply comes; a refusal leaves the slot as the server keeps it.
    Request request = startRequest(start);
    request.files([slot = start.slot, unitNo, item = start.item, count = start.count](const Reply& reply) {
        if (!reply.ok()) return;
        setSlotUnit(userSkills(), slot, unitNo);
        Record book = USER_DATA().child("items")[item];
        // Held at 0 if the client's count was lower than the number used.
        if (book.isMap()) book.set("num", std::max(0.0, book["num"].number() - count));
    });
    send(*this, request, [this, slot = start.slot, remaining](const Reply& reply) {
        if (!reply.ok()) {
            // Refused: the countdown is as it stood before the confirmation.
            slots_[slot - 1].doneTime = remaining;
            return makeNoticeWindow(reply.errorText());
        }
        // Asks for the slots again, so the countdown set ahead of the reply gives way to the
        // server's end time.
        initView();
    });
}

// Clears a slot's display and the client's record of it, without waiting for a rebuild. `curstate`
// is left as it is: with the time at 0 and the slot still marked in use, the next tick asks the
// server for a new state.
void SkillTrainingScene::removeSlotUnit(int slot) {
    SlotView& view = slots_[slot - 1];
    // Some of these may never have been made, as the collect button and figure exist only for a
    // record with a unit.
    for (Button* button : {&view.cancel, &view.finish, &view.done})
        if (button->alive()) button->remove();
    for (Group* group : {&view.figure, &view.skillInfo})
        if (group->alive()) group->remove();
    view.doneTime = 0;
    setSlotUnit(userSkills(), slot, -1);
}

void SkillTrainingScene::skillLvelupDone(int slot) {
    // The returned units, and the slot emptied, are filed even when the scene has gone by then.
    Request request = collectRequest(slot);
    request.files([slot](const Reply& reply) {
        fileCollectedUnits(USER_DATA().child("partners"), USER_DATA()["avatars"], reply["partners"]);
        if (reply.ok()) setSlotUnit(userSkills(), slot, -1);
    });
    send(*this, request, [this, slot](const Reply& reply) {
        if (!reply.ok()) return showAlert(*this, reply.errorText(), {"OK"});
        removeSlotUnit(slot);
        // The window appears only when the reply both flags a new level and says which skill it
        // was. The level is read from the units in the reply itself.
        if (reply["levelflag"].present() && reply["skill_lvlup_info"].isMap())
            showLevelUp(_getMaster("skills", reply["skill_lvlup_info"]["skill_resid"]),
                        skillLevelIn(reply["partners"], reply["skill_lvlup_info"]["skill_resid"].integer64()));
        initView();
        sound().play("sound/document/se/se_skilllvup.wav");
        putUpMenu();
    });
}

void SkillTrainingScene::showLevelUp(const Record& skill, int level) {
    // Placed in the main group because initView follows right after, and its reply clears the
    // background group while this window is still open.
    const Group popup = newGroup(main_);
    popup.named("levelUp");
    const Shape veil = newRect(popup, screen::size().width, screen::size().height).at(screen::middle());
    veil.filled(rgb(0, 0, 0)).withAlpha(0.5);
    // The veil takes touches and taps across the screen, so the stations behind cannot be used
    // until the window is closed.
    veil.onTouch([](const TouchEvent&) { return true; });
    veil.onTap([](const TapEvent&) { return true; });
    const Group panel = newGroup(popup);
    panel.at(screen::middle());
    setImage(panel, "image/ui/bag/gift_open_bg.png").sized(280, 200);
    panel.setYScale(0.01);
    tween::to(panel,
              {.time = 200, .yScale = 1, .onComplete = [panel, skill, level] {
                   newText(panel, "レベルアップ", {.size = 18, .color = white, .outline = outlineFull}).at(0, -70);
                   newText(panel, skill["name"].text(), {.size = 14, .color = white}).at(0, -40);
                   const Button info =
                       makeGeneralButton(panel, "image/ui/base/tipsbg2.png", skillInfoAt(skill, level), {.size = 15});
                   info.sized(220, 40).scaledBy(0.9).at(0, 5);
                   makeGeneralButton(panel, "image/ui/button/generic_m2.png", "確認", {.size = 15})
                       .at(0, 65)
                       .onPress([panel] {
                           // Removing the panel's parent takes the veil along; removing the panel
                           // alone would leave the screen blocked.
                           if (panel.parent().alive()) panel.parent().remove();
                       });
               }});
}

void SkillTrainingScene::skillLvelupCancel(int slot) {
    confirm(*this, "使用した研究書は戻りませんが\n取り消しますか？", [this, slot] {
        // The slot emptied is filed even when the scene has gone by the time the reply comes.
        Request request = cancelRequest(slot);
        request.files([slot](const Reply& reply) {
            if (reply.ok()) setSlotUnit(userSkills(), slot, -1);
        });
        send(*this, request, [this, slot](const Reply& reply) {
            if (!reply.ok()) return showAlert(*this, reply.errorText(), {"OK"});
            // The next tick rebuilds from the server's records, the slot's state being still in use.
            removeSlotUnit(slot);
        });
    });
}

// The price is worked out twice, since the countdown goes on while the question is open. Asked at
// 61 seconds it shows 2 crystals; confirmed at 59 it sends 1.
void SkillTrainingScene::finishNow(int slot) {
    const std::int64_t shownCost = finishNowCost(slots_[slot - 1].doneTime);
    confirm(*this, "クリスタル" + std::to_string(shownCost) + "個使用して\n強化を完了しますか？", [this, slot] {
        const std::int64_t cost = finishNowCost(slots_[slot - 1].doneTime);
        // The crystals paid are filed even when the scene has gone by the time the reply comes.
        send(*this, finishNowRequest(cost, slot).files(setTopValueOnSuccess), [this, slot](const Reply& reply) {
            // A failure offers the shop as its first choice; the second just closes the question.
            if (!reply.ok())
                return showAlert(*this, reply.errorText(), {"購入する", "もどる"}, [](int selected) {
                    if (selected == 1) gm().setView("mode_shop", Record::map({{"tabsend", 3}}));
                });
            // With no time left, the buttons that drawSlot makes in the coming rebuild start out
            // hidden.
            slots_[slot - 1].doneTime = 0;
            initView();
        });
    });
}

} // namespace torva::old::growth::training
