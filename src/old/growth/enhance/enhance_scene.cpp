/*
 * Runs the screen that remodels a unit or breaks its limit, with one page for each under two tabs.
 * A phase counter drives it: at 0 play() starts the loads, at 10 they are done and the view is
 * built, and 20 marks it as standing. The loads form a chain in which each callback starts the
 * next: user record, master tables, unit statuses, then the unit's boards and prices. A guided
 * lesson runs over the pages while tutorialState is 17 or 19, and ask() ties the payment question
 * into it.
 */
#include "old/growth/enhance/enhance_scene.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loaders.hpp"
#include "core/loading_indicator.hpp"
#include "core/scene_manager.hpp"
#include "old/common/data/common_requests.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/navigator.hpp"
#include "old/common/frame/scene_exit.hpp"
#include "old/common/global_views/first_visit_help.hpp"
#include "old/growth/parts/growth_layers.hpp"
#include "old/growth/parts/squad_requests.hpp"
#include "old/growth/parts/unit_rows.hpp"
#include "platform/keyboard.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <tuple>

#include <fmt/format.h>

namespace torva::old::growth {

void EnhanceScene::init(const Record& post) {
    std::tie(game_, bg_, main_, nextNaviGroup_, nextNaviGroup2_) = openGrowthLayers(root()).groups();
    removeBottomMenu();
    unit_.chara = post["charaData"];
    // Back to 0, so that each entry goes through the loads again.
    phase_ = 0;
}

// Meant to be called repeatedly. In phases 1 and 20 it does nothing, which is how it waits for the
// replies.
void EnhanceScene::play() {
    if (phase_ == 0) {
        // Set before the loads start. A chain that finished at once would set 10, and a later
        // assignment of 1 would overwrite that and leave the scene waiting for good.
        phase_ = 1;
        initFucn();
    } else if (phase_ == 10) {
        loading::stopFunc();
        phase_ = 20;
        initView();
    }
}

void EnhanceScene::initFucn() {
    const auto masters = [this] {
        std::vector<std::string> missing;
        for (const char* table : {"roles", "role_resources", "skills"})
            if (!_getMaster(table).isMap()) missing.emplace_back(table);
        const auto statuses = [this] { takeUnitStatuses(*this, [this] { loadUnit(); }); };
        if (missing.empty()) return statuses();
        // The chain goes on whatever the reply says, so a refused table load does not hold the
        // scene back.
        loadMasterTables(*this, missing, [statuses](const Reply&) { statuses(); });
    };
    // The user record comes first, because loadUnit() takes its fallback unit from the partners in
    // it.
    if (USER_DATA()["generation"].is("earlier")) return masters();
    LoadUserData(*this, [masters](const Reply&) { masters(); });
}

void EnhanceScene::loadUnit() {
    // Entered without a unit, the scene takes the first partner by key. If there is none, the
    // record stays empty and the next check reports it.
    if (!unit_.chara.isMap())
        unit_.chara =
            USER_DATA()["partners"].valuesByKey().empty() ? Record{} : USER_DATA()["partners"].valuesByKey().front();
    if (!unit_.chara.isMap()) {
        makeNoticeWindow("ユニットがいません");
        // Without a unit no request is sent, so the phase is advanced here; otherwise the loading
        // indicator would never stop.
        phase_ = 10;
        return;
    }
    send(*this, enhanceLoadRequest(unit_.chara["pid"]), [this](const Reply& reply) {
        fileLoad(reply);
        // Only after fileLoad(), since the view that phase 10 builds draws on the boards and
        // prices stored there.
        phase_ = 10;
    });
}

void EnhanceScene::fileLoad(const Reply& reply) {
    // A refused load leaves no boards and no prices: the pages show what the unit has, and each press is refused.
    if (!reply.ok()) makeNoticeWindow(reply.errorText());
    break_.setPrices(reply);
    Record stored = unit_.current();
    // The unit list's statuses stand; the load fills only what the unit's record lacks.
    for (const char* field : {"status", "statusDetail", "strengthen_list"})
        if (reply["chara_data"][field].isMap() && !stored[field].isMap()) stored.set(field, reply["chara_data"][field]);
    const Record base = baseRoleOf(stored);
    // A unit without a base role counts as its own base.
    stored.set("base_no", base["no"].integer() > 0 ? base["no"].integer() : stored["no"].integer());
    // The highest rank comes from the base role, else from the reply, else it is 1. With none in
    // the base role and 5 in the reply it is 5, and a stored 0 is raised to 1.
    remodel_.setBoards(reply["remodelingMaster"], std::max(1, base["rank_max"].integer(reply["rank_max"].integer(1))));
    unit_.chara = stored;
}

void EnhanceScene::initView() {
    main_.removeChildren();
    // The back button lives in the front layer, so emptying the main group does not take it away,
    // and a rebuilt view would have two.
    back_.remove();
    back_ = setBackButton(layers().front_ui, [this] { goBack(); }).at(24, 58).named("back");
    // Fills the height and keeps the proportion 1140 to 640: at a height of 720 the width is
    // 1282.5.
    setImage(bg_, "image/ui/bg/BG_common.png")
        .at(screen::middle())
        .sized(screen::size().height * 1140 / 640, screen::size().height);
    newParticle(bg_, "image/effect/generic4/hanyo4.json", "image/effect/generic4/hanyo4.png").at(screen::middle());
    remodelPage_ = newGroup(main_);
    breakPage_ = newGroup(main_).hidden();
    help_ = setImage(main_, "image/ui/common/generic_pict_question.png").at(296, 58).scaledBy(0.6).named("help");
    Push(help_, [this] { showHelp(remodelPage_.visible(), std::nullopt); });
    buildTabs();
    remodel_.build(remodelPage_);
    // Needs the help image, which therefore has to be made earlier.
    break_.build(breakPage_, main_, help_);
    // Only the first half of the lesson starts here; the second waits for boardDrawn().
    if (USER_DATA()["tutorialState"].is(17)) tutorialSteps(17);
    showHelp(true, "remodel");
}

void EnhanceScene::buildTabs() {
    const auto tab = [this](std::string_view label, double x, bool remodel) {
        return makeGeneralButton(main_, "image/ui/bag/bagbutton_0.png", label, {.size = 18, .color = white})
            .at(screen::middle().x + x, 60)
            .named(remodel ? "remodelTab" : "breakTab")
            .onPress([this, remodel] { showPage(remodel); });
    };
    remodelTab_ = tab("改造", -45, true);
    breakTab_ = tab("突破", 45, false);
    breakTab_.changeEffect();
}

void EnhanceScene::showPage(bool remodel) {
    remodelPage_.setVisible(remodel);
    breakPage_.setVisible(!remodel);
    (remodel ? remodelTab_ : breakTab_).resetEffect();
    (remodel ? breakTab_ : remodelTab_).changeEffect();
    // The limit break page starts hidden, so its first-visit help is offered when it is opened.
    // The remodel page's was offered by initView().
    if (!remodel) showHelp(false, "break");
}

// With a flag the picture goes through the first-visit help, and not at all while tutorialCheck()
// holds. Without one, as from the help button, it is shown every time.
void EnhanceScene::showHelp(bool remodel, std::optional<std::string> flag) {
    const std::string picture =
        remodel ? "image/ui/tutorial/tutorialImage8.png" : "image/ui/tutorial/tutorialImage9.png";
    // The back button stands above the veil: the picture stands below it, and the scene has no bottom menu.
    const HelpRoom room{.top = back_.contentBounds().bottom + 4, .bottom = screen::size().height};
    if (flag) {
        if (!tutorialCheck()) (void)showFirstVisitHelp(main_, *flag, picture, {}, room);
        return;
    }
    (void)showHelpPictures(main_, {picture}, {}, room);
}

void EnhanceScene::ask(ConsumeQuestion question) {
    // The state-17 guide leads on to the window's "はい", and back to the cell when the window is left.
    const bool guided = USER_DATA()["tutorialState"].is(17);
    // Replaces any onLeft the caller has set.
    if (guided) question.onLeft = [this] { pointAtOpenCell(); };
    // The caller's action runs first, then the lesson moves to 19. The state is read again at the
    // press instead of relying on its value when the window opened.
    question.onYes = [this, onYes = std::move(question.onYes)] {
        if (onYes) onYes();
        if (USER_DATA()["tutorialState"].is(17)) {
            USER_DATA().set("tutorialState", 19);
            nextNaviGroup_.removeChildren();
            send(*this, tutorialSaveRequest(19));
        }
    };
    askToConsume(*this, main_, unit_.current(), question);
    // With the screen's middle at (180, 320) the hole lies at (245, 415), over the button.
    if (guided) pointAt({screen::middle().x + consumeYesButton.x, screen::middle().y + consumeYesButton.y}, 1.8, 0.8);
}

// Clears the group first, so only one pointer stands at a time.
void EnhanceScene::pointAt(Point hole, double xScale, double yScale) {
    nextNaviGroup_.removeChildren();
    nextNaviGroup_.insert(makeTutoPointCiecle({.hole = hole, .xScale = xScale, .yScale = yScale, .mask = "mask_r"}));
}

void EnhanceScene::pointAtOpenCell() {
    const std::optional<Point> cell = remodel_.openCell();
    if (!cell) {
        // With nothing left to remodel, the lesson's goal stands met: it passes on to the next.
        nextNaviGroup_.removeChildren();
        USER_DATA().set("tutorialState", 19);
        send(*this, tutorialSaveRequest(19));
        // Started directly, without waiting for a board to be drawn.
        return remodelGuide(1);
    }
    pointAt(*cell, 1.3, 1.3);
}

void EnhanceScene::boardDrawn() {
    if (USER_DATA()["tutorialState"].is(19)) tutorialSteps(19);
}

// State 17 shows two speech boxes, each tap opening the next step, and ends on the pointer at the
// cell. Any other state goes to the second half.
void EnhanceScene::tutorialSteps(int state) {
    const Point speaker{240, screen::middle().y + 20};
    const NaviOptions mirrored{.mirrored = true};
    if (state == 17) {
        makeLocalNavi("enhance1-1_1", speaker, mirrored);
        // The catchers go with this visit, and their taps are bound to it too.
        guideCatcher(Owner(*this).bind([this, speaker, mirrored] {
            makeLocalNavi("enhance1-1_2", speaker, mirrored);
            guideCatcher(Owner(*this).bind([this] {
                removeLocalNavi();
                // The first cell not yet done: a player may have remodelled cells before the lesson.
                pointAtOpenCell();
            }));
        }));
        return;
    }
    remodelGuide(1);
}

// Calls itself once per tap. Boxes 1 to 4 show their lines, and the call with 5 falls through to
// the ending.
void EnhanceScene::remodelGuide(int box) {
    const Point speaker{240, screen::middle().y + 20};
    if (box <= 4) {
        makeLocalNavi(fmt::format("enhance1-2_{}", box), speaker, {.mirrored = true});
        Image picture;
        if (box == 4)
            // Above the middle, so that it leaves the speaker's name plate clear.
            picture = setImage(layers().now_front, "image/ui/tutorial/tutorialImage2.png")
                          .at(screen::middle().x, screen::middle().y - 20);
        guideCatcher(Owner(*this).bind([this, box, picture] {
            // For boxes 1 to 3 the image was never made, so the handle is not alive and is left
            // alone.
            if (picture.alive()) picture.remove();
            remodelGuide(box + 1);
        }));
        return;
    }
    removeLocalNavi();
    USER_DATA().set("tutorialState", 19);
    // The menu and its pointer appear only once the save has been answered, whether or not it
    // succeeded.
    send(*this, tutorialSaveRequest(19), [this](const Reply&) {
        // The guide leads home through the bottom menu, which this scene otherwise leaves out.
        makeBottomMenu("card");
        nextNaviGroup2_.removeChildren();
        nextNaviGroup2_.insert(makeTutoPointCiecle(
            {.hole = {screen::middle().x - 130, getHeight() - 40}, .xScale = 1.3, .mask = "mask_r"}));
    });
}

void EnhanceScene::goBack() {
    layers().front_ui.removeChildren();
    // Hands over the unit's current record, so the card screen shows what was changed here.
    gm().setView("mode_card", Record::map({{"charaData", unit_.current()}}));
}

void EnhanceScene::touch(const TouchEvent&) {
    keyboard::release();
}

void EnhanceScene::final() {
    leaveScene();
    back_.remove();
    // The front layer is not this scene's own, so it is left visible for the next one.
    layers().front_ui.setVisible(true);
    if (game_.alive()) game_.remove();
    nextNaviGroup_.remove();
    nextNaviGroup2_.remove();
}

} // namespace torva::old::growth
