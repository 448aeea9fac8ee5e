/*
 * Runs the screen on which one unit's equipment is looked at, changed and taken off. `play()`
 * moves `phase_` from loading to drawing, and `initView()` then builds the whole view from
 * `selectChara_` and the `equips` of `USER_DATA()`. A tapped slot leads either to the choice of a
 * piece or to the window of the worn one, whose buttons start the changes. A finished change comes
 * back to `initView()`, which draws everything anew instead of patching single panels, so the
 * records have to be up to date by then.
 */
#include "old/growth/outfit/equip_scene.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loaders.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "old/common/data/common_requests.hpp"
#include "old/common/data/master_aliases.hpp"
#include "old/common/equipment/equipment_composition.hpp"
#include "old/common/figures/unit_figure.hpp"
#include "old/common/frame/head_and_menu.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/frame/scene_exit.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/global_views/first_visit_help.hpp"
#include "old/common/icon.hpp"
#include "old/growth/outfit/equipped_cells.hpp"
#include "old/growth/outfit/requests.hpp"
#include "old/growth/outfit/rules/outfit.hpp"
#include "old/growth/outfit/select_view.hpp"
#include "old/growth/parts/cover_screen.hpp"
#include "old/growth/parts/earlier_record.hpp"
#include "old/growth/requests.hpp"
#include "old/growth/warehouse/warehouse_actions.hpp"
#include "platform/clock.hpp"
#include "platform/keyboard.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::growth::outfit {
namespace {

// The middle of the ring picture; the rest of the left half is placed from it. The figure stands
// 40 below, at y 290, and its name 62 below, at y 312.
constexpr Point ringCentre{88, 250};
/// The slots on a gentle arc along the right half, the third furthest right.
// The arc keeps the furthest panel, with its status cells, clear of the screen's right side.
constexpr Point slotPlaces[slotCount] = {{220, 96}, {230, 160}, {234, 224}, {230, 288}, {220, 352}};
/// Where a panel's icon stands within it.
constexpr Point iconInPanel{-48, 4};

/// The piece of a worn slot, with what the scene shows of it; absent when the slot is empty.
Record wornPiece(const Record& unit, int slot) {
    // `equip_list` is keyed by the slot number as text, and its entry leads only to an eid. The
    // piece itself is looked up in the user's `equips`, so `loadMasters()` must have filed them
    // first.
    const Record entry = unit["equip_list"][std::to_string(slot)];
    if (entry.absent()) return {};
    Record piece = USER_DATA()["equips"][wornEid(entry)];
    // A slot whose eid is not among the filed pieces counts as empty, like one without an entry.
    if (!piece.isMap()) return {};
    decoratePiece(piece, _getMaster("equips", piece["resid"]), _getMaster("items", piece["resid"]));
    return piece;
}

/// Spins a ring for ever, a full turn each period; a negative period turns it the other way.
void spin(Node ring, double period) {
    // The sign of the period only picks the direction, and its size is the duration: -10000 turns
    // backwards at half the speed of 5000.
    tween::to(ring, {.time = std::abs(period), .rotation = period > 0 ? 360.0 : -360.0, .iterations = forever});
}

} // namespace

// Constructor and destructor are defined here, where `SelectView` is a complete type, because
// `select_` owns one through a `unique_ptr`.
EquipScene::EquipScene() = default;
EquipScene::~EquipScene() = default;

void EquipScene::init(const Record& post) {
    bgm().loadPlay("sound/document/bgm/home.wav");
    gameGroup_ = newGroup(root());
    bgGroup_ = newGroup(gameGroup_);
    mainGroup_ = newGroup(gameGroup_);
    // This group hangs on a layer and not under `gameGroup_`, so `final()` has to remove it
    // separately.
    nextNaviGroup_ = newGroup(layers().now_front);
    makeHeadAndMenu("card");
    loading::playFunc();
    phase_ = 0;
    // A visit without a unit leaves `selectChara_` as it was, so the unit shown last time comes up
    // again.
    if (post["charaData"].isMap()) selectChara_ = post["charaData"];
}

// Each call takes at most one step. Phase 2 matches no branch, so the scene waits there until the
// reply on the pieces sets 10; after 20 nothing more is done here.
void EquipScene::play() {
    if (phase_ == 0) {
        phase_ = 1;
        initFucn();
    } else if (phase_ == 1) {
        phase_ = 2;
        loadMasters();
    } else if (phase_ == 10) {
        loading::stopFunc();
        phase_ = 20;
        initView();
    }
}

void EquipScene::initFucn() {
    phase_ = 1;
}

void EquipScene::loadMasters() {
    // The slot tables, then the pieces as the server holds them: the user record's `equips` are not these.
    const auto loadPieces = [this] {
        send(*this, equipListRequest(), [this](const Reply& reply) {
            if (reply.ok() && reply["equips"].isCollection()) {
                // The pieces are keyed anew by eid, since `wornPiece()` looks them up that way.
                // One without a numeric eid is left out, and the new map replaces the former one
                // as a whole.
                Record equips = Record::map();
                for (const Record& piece : reply["equips"].values())
                    if (piece["eid"].asNumber()) equips.set(piece["eid"].integer64(), piece);
                USER_DATA().set("equips", equips);
            }
            // Stands outside the check on the reply: after a failed one the scene still opens,
            // with the `equips` held before, instead of staying in phase 2 behind the loading
            // indicator.
            phase_ = 10;
        });
    };
    // The title brings the unit and piece tables; a visit from elsewhere (the bench) loads what the cache lacks.
    prepareEarlierState(*this, {"equip_roles", "equip_lv_costs", "equips", "items", "roles", "role_resources"},
                        [loadPieces] {
                            shareEarlierMasters();
                            loadPieces();
                        });
}

void EquipScene::touch(const TouchEvent&) {
    keyboard::release();
}

void EquipScene::final() {
    leaveScene();
    removeLocalNavi();
    removeTutoPointer();
    select_.reset();
    // The back button lives on this layer, outside `gameGroup_`, and would stay on screen after
    // the scene without this.
    layers().front_ui.removeChildren();
    nextNaviGroup_.remove();
    gameGroup_.remove();
}

void EquipScene::chooseUnit() {
    // The record that the unit list holds now, so that what is filed here reaches the other scenes.
    if (selectChara_.isMap()) {
        const Record stored = USER_DATA()["partners"][selectChara_["pid"].integer64()];
        // If the list no longer has this pid, the record handed over stays in use.
        if (stored.isMap()) selectChara_ = stored;
    } else {
        // Opened without a unit and with none shown before (the tutorial's state 16): the first unit.
        const std::vector<Record> units = USER_DATA()["partners"].valuesByKey();
        if (!units.empty()) selectChara_ = units.front();
    }
    // The slot roles, the bonuses and the name under the figure are all read from `masterData`, so
    // it is filled in before anything is drawn.
    if (selectChara_.isMap() && !selectChara_["masterData"].isMap())
        selectChara_.set("masterData", _getMaster("roles", selectChara_["no"]));
}

void EquipScene::initView() {
    mainGroup_.removeChildren();
    bgGroup_.removeChildren();
    nextNaviGroup_.removeChildren();
    // Only lets go of the handle; the window itself was inserted into `mainGroup_` and went with
    // its children above.
    info_ = {};
    chooseUnit();
    back_ = setBackButton(layers().front_ui,
                          [this] {
                              layers().front_ui.removeChildren();
                              gm().setView("mode_card", Record::map({{"charaData", selectChara_}}));
                          })
                .named("back")
                .at(30, 64);
    buildBackground();
    // Everything below reads the unit. The background and the back button are already up, so the
    // player can still leave.
    if (!selectChara_.isMap()) {
        newText(mainGroup_, "ユニットがいません", {.size = 14, .color = white, .outline = outlineFull})
            .at(screen::middle());
        return;
    }
    buildModel();
    // Must come before `buildSlots()` and `tutorialSteps()`, which both read `slotRoles_`.
    slotRoles_ = slotRoles(baseNumberOf(selectChara_["masterData"]), _getMaster("equip_roles"));
    buildSlots();
    buildClearButton();
    tutorialSteps();
    firstVisitHelp();
}

void EquipScene::buildBackground() {
    coverScreen(setImage(bgGroup_, "image/ui/bg/BG_common.png").at(screen::middle()));
    const Image stage = setImage(bgGroup_, "image/ui/equip/equip_bg.png").at(ringCentre).sized(200, 200);
    flashing(stage, 2500, 0.6);
    const Image outer = setImage(bgGroup_, "image/ui/equip/equip_circle1.png").at(ringCentre);
    outer.setScale(outer.xScale() * 0.85 * 0.6);
    const Image inner = setImage(bgGroup_, "image/ui/equip/equip_circle2.png").at(ringCentre.x, ringCentre.y + 40);
    // The scale is 0.3825 across but 0.1275 down, a third of it, so the ring looks like it lies
    // flat under the figure, which `buildModel()` places at the same point.
    inner.setScale(inner.xScale() * 0.85 * 0.45, inner.yScale() * 0.85 * 0.15);
    flashing(outer, 2500, 0.6);
    flashing(inner, 2500, 0.6);
    spin(outer, 5000);
    spin(inner, -10000);
}

void EquipScene::buildModel() {
    const std::string model = _getMaster("role_resources", selectChara_["no"])["model"].text();
    // Without a model the name is not drawn either, as it comes after this return.
    if (model.empty()) return;
    const Group figure = newUnitFigure(bgGroup_, model, {.scale = 0.1});
    figure.at(ringCentre.x, ringCentre.y + 40);
    // The negative x scale mirrors the figure. It builds on the scale that `newUnitFigure()` has
    // set, so it has to come after that call.
    figure.setScale(-figure.xScale(), figure.yScale());
    newText(bgGroup_, selectChara_["masterData"]["name"].text(), {.size = 12, .color = white, .outline = outlineFull})
        .at(ringCentre.x, ringCentre.y + 62);
}

void EquipScene::buildSlots() {
    // Slots count from 1 and the places from 0: slot 3 stands at `slotPlaces[2]`, which is {234,
    // 224}.
    for (int slot = 1; slot <= slotCount; ++slot)
        buildSlot(slot, slotPlaces[slot - 1]);
}

void EquipScene::buildSlot(int slot, Point at) {
    const Group panel = newGroup(mainGroup_).at(at);
    panel.named(fmt::format("slot{}", slot));
    setImage(panel, "image/ui/equip/equip_slot.png").sized(150, 60);
    const Record role = slotRoles_[slot];
    newText(panel, role.isMap() ? kindLabel(role["type"].integer()) : "―",
            {.size = 8, .color = rgb(75, 229, 252), .outline = outlineFull})
        .at(-48, -22);
    const Record piece = wornPiece(selectChara_, slot);
    // An empty slot has no `masterData` to compare with the unit's, so it gets a blank bonus, and
    // further down an empty status list.
    const Bonus bonus = piece.isMap() ? bonusOf(selectChara_["masterData"], piece["masterData"]) : Bonus{};
    if (piece.isMap()) {
        newIcon(panel, piece["resid"], iconInPanel, 0,
                {.level = piece["strenlevel"].number(), .mixlevel = piece["mixlevel"].number()})
            .setScale(0.8);
        newText(panel, piece["masterData"]["name"].text(), {.size = 9, .color = white, .outline = outlineFull})
            .anchored(anchor::left)
            .at(-20, -18)
            .fitWidth(100);
    } else {
        setImage(panel, "image/document/icon/card_equipbg.png").sized(36, 36).at(iconInPanel);
        newText(panel, "NO_DATA", {.size = 9, .color = rgb(160, 160, 160), .outline = outlineFull})
            .anchored(anchor::left)
            .at(-20, -18);
    }
    drawStatusCells(panel, piece.isMap() ? piece["status"] : Record::list(), bonus, {-20, -2});
    // The order of the checks matters. A slot without a role only gives the notice, even if it
    // holds a piece; a worn piece opens its window, and an empty slot goes straight to the choice.
    Push(panel, [this, slot, piece] {
        if (!slotRoles_[slot].isMap()) return makeNoticeWindow("このスロットには装備できません");
        if (piece.isMap()) return openPiece(slot, piece);
        selectView(slot);
    });
}

void EquipScene::buildClearButton() {
    const Image clear = setImage(mainGroup_, "image/ui/equip/equip_clear.png").at(284, 58).sized(60, 22);
    clear.named("clearAll");
    Push(clear, [this] { takeOffAll(); });
}

void EquipScene::selectView(int slot) {
    if (info_.alive()) info_.remove();
    // `select_` keeps the view alive after this call. `onEquipped` redraws but does not reset it,
    // so the view is not destroyed from within its own callback; the next choice or `final()` lets
    // it go.
    select_ = std::make_unique<SelectView>(SelectHost{
        .owner = *this,
        .unit = selectChara_,
        .slot = slot,
        .slotRoles = slotRoles_,
        .onEquipped = [this] { initView(); },
    });
}

void EquipScene::openPiece(int slot, Record piece) {
    const Bonus bonus = bonusOf(selectChara_["masterData"], piece["masterData"]);
    // Settles the label, the greying and the action of the third button together, so the three
    // must stay in step.
    const bool capped = atStrengthenCap(piece);
    lendEarlierRows(piece["resid"]);
    info_ = itemInfo(*this, piece["resid"],
                     {.position = screen::middle(),
                      .height = 220,
                      .equipData = piece,
                      .statusUp = bonus.raised,
                      .special = bonus.exclusive,
                      .button = {"変更", "解除", capped ? "Lv最大" : "強化", "合成"},
                      .greyButton = capped ? 3 : 0,
                      .onButton = [this, slot, piece, capped](int button) {
                          // Buttons count from 1 in the order of their labels, and `greyButton`
                          // uses the same numbers. A capped piece therefore has button 3 grey, and
                          // pressing it gives only a notice.
                          switch (button) {
                          case 1: return selectView(slot);
                          case 2: return takeOff(slot, piece);
                          case 3: return capped ? makeNoticeWindow("これ以上強化できません") : strengthen(piece);
                          case 4: return compose(piece);
                          default: return;
                          }
                      }});
    if (info_.alive()) insertPopup(mainGroup_, info_);
}

void EquipScene::takeOff(int slot, Record piece) {
    // What comes off is filed even when the scene has gone by the time the reply comes.
    Request request = takeOffRequest(selectChara_["pid"], slot);
    // Captures the unit and the piece but not `this`, since it may run after the scene has ended.
    // The redraw belongs to the scene and is kept apart in the handler given to `send`.
    request.files([unit = selectChara_, piece](const Reply& reply) {
        if (reply.ok()) fileRemoval(unit, USER_DATA().child("equips"), piece, reply.data());
    });
    send(*this, request, onSuccess([this](const Reply&) { initView(); }));
}

void EquipScene::takeOffAll() {
    // Goes out at once, without a question and whether or not anything is worn. Filing and redraw
    // are split as in `takeOff()`.
    Request request = takeOffAllRequest(selectChara_["pid"]);
    request.files([unit = selectChara_](const Reply& reply) {
        if (reply.ok()) fileRemoveAll(unit, USER_DATA().child("equips"), reply.data());
    });
    send(*this, request, onSuccess([this](const Reply&) {
        makeNoticeWindow("全て解除しました");
        initView();
    }));
}

void EquipScene::strengthen(Record piece) {
    const auto& open = equipmentWindows().strengthen;
    // The window is a function filled in elsewhere; while it is empty, the player gets a notice
    // instead of a call that would throw.
    if (!open) return makeNoticeWindow("強化画面はまだ開けません");
    open(mainGroup_, piece, [this, piece](const Record&) {
        setTopValue();
        const Record slot = piece["slot"];
        initView();
        if (slot.asNumber()) {
            // The piece is read again after the redraw, so the reopened window shows its present
            // level and works out anew whether it is capped. A piece without a numeric slot gets
            // only the redraw.
            const Record again = wornPiece(selectChara_, slot.integer());
            if (again.isMap()) openPiece(slot.integer(), again);
        }
    });
}

void EquipScene::compose(Record piece) {
    if (!old::canCompose(piece["mixlevel"].integer(), piece["strenlevel"].integer()))
        return makeNoticeWindow("現在のレベルでは合成できません");
    const auto& open = equipmentWindows().compose;
    if (!open) return makeNoticeWindow("合成画面はまだ開けません");
    // Closed only once both checks have passed, so a refusal leaves the piece's window open.
    // Unlike after strengthening, it is not opened again afterwards.
    if (info_.alive()) info_.remove();
    open(mainGroup_, piece, "equip", [this] {
        setTopValue();
        initView();
    });
}

void EquipScene::tutorialSteps() {
    const Record state = USER_DATA()["tutorialState"];
    if (state.is(15)) {
        // A lesson does not wait for what the player no longer holds: with nothing to wear in the first slot (spent,
        // or never taken from the box), it passes on to the way to the next battle.
        if (!anyWearable(selectChara_, slotRoles_[1])) return tutorialGuide(3);
        // Panel place plus icon offset: {220 - 48, 96 + 4} puts the hole at {172, 100}, on the
        // icon of the first slot.
        const Point hole{slotPlaces[0].x + iconInPanel.x, slotPlaces[0].y + iconInPanel.y};
        nextNaviGroup_.insert(makeTutoPointCiecle({.hole = hole, .xScale = 1.3, .mask = "mask_r"}));
    } else if (state.is(17)) {
        tutorialGuide(1);
    }
}

// Steps 1 to 3 each show a guide box and a catcher whose tap calls the next step. Step 4 ends the
// chain: it removes the box, points near the bottom of the screen and saves state 17. State 17
// enters at step 1, the skipped lesson of state 15 at step 3.
void EquipScene::tutorialGuide(int step) {
    if (step > 3) {
        removeLocalNavi();
        const Point hole{screen::middle().x, getHeight() - 40};
        nextNaviGroup_.insert(makeTutoPointCiecle({.hole = hole, .xScale = 1.3, .mask = "mask_r"}));
        // Set locally without waiting for the reply, so a redraw in the meantime no longer takes
        // the branch for state 15.
        USER_DATA().set("tutorialState", 17);
        send(*this, tutorialSaveRequest(17));
        return;
    }
    nextNaviGroup_.insert(makeLocalNavi(fmt::format("equip1-2_{}", step), {80, screen::middle().y + 20}));
    // The catcher goes with this visit, and the tap is bound to it too.
    const Node catcher = guideCatcher(Owner(*this).bind([this, step] { tutorialGuide(step + 1); }));
    nextNaviGroup_.insert(catcher);
}

void EquipScene::firstVisitHelp() {
    if (tutorialCheck()) return;
    // The back button stands above the veil: the picture stands below it, above the bottom menu.
    const HelpRoom room{.top = back_.contentBounds().bottom + 4};
    (void)showFirstVisitHelp(mainGroup_, "equip", "image/ui/tutorial/tutorialImage10.png", {}, room);
}

} // namespace torva::old::growth::outfit
