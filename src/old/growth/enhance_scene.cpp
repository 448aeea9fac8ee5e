/*
 * Runs the screen that strengthens one unit, on two pages under the same tabs: a board of cells
 * bought with items, and a ring of statuses whose limit is broken for coins and a material.
 * Control starts in play(), where phase_ leads from a chain of loads to the building of the view.
 * Both pages ask through checkView and send their request from its "はい"; the reply is filed into
 * the account's records, and the page is then redrawn from them. unit() reads the account's record
 * afresh, with selectChara_ as the fallback, while remodelingMaster_ holds which cells are done
 * and range_ which boards are shown.
 */
#include "old/growth/enhance_scene.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loaders.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/sound_player.hpp"
#include "old/common/bottom_menu.hpp"
#include "old/common/first_visit_help.hpp"
#include "old/common/head_bar.hpp"
#include "old/common/icon.hpp"
#include "old/common/item_picture.hpp"
#include "old/common/navigator.hpp"
#include "old/common/popup.hpp"
#include "old/common/scene_exit.hpp"
#include "old/common/status_type.hpp"
#include "old/common/top_values.hpp"
#include "old/common/unit_figure.hpp"
#include "old/growth/growth_layers.hpp"
#include "old/growth/rules/squads.hpp"
#include "old/growth/squad_requests.hpp"
#include "old/growth/unit_rows.hpp"
#include "platform/clock.hpp"
#include "platform/effect.hpp"
#include "platform/keyboard.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <cmath>
#include <numbers>
#include <tuple>

#include <fmt/format.h>

namespace torva::old::growth {
namespace {

constexpr Color cyan = rgb(75, 229, 252);
constexpr Color green = rgb(79, 230, 111);
constexpr Color blue = rgb(35, 179, 255);
constexpr Color yellow = rgb(255, 231, 118);
/// The board's centre, and the ring's, on the portrait screen.
constexpr double boardY = 300;
/// The confirm window's "はい", from its centre.
constexpr Point yesButton{65, 95};
// Centre of the ring on the break page and the distance of its nodes from that centre. The marker
// (230 - 100 - 30 = 100) and the break button (230 + 100 + 60 = 390) are placed from the same two
// values and move along with them.
constexpr double ringY = 230;
constexpr double ringRadius = 100;

// Where an outer cell stands, measured from the board's centre, with the name of its connector
// picture and how far that connector is shifted from the cell towards the middle.
struct CellPlace {
    double x, y;
    const char* art;
    double offset;
};
// Cells 1 to 3 run down the left side and 4 to 6 down the right, so cell n is entry n - 1.
// pointAtFirstCell repeats the first entry's -90, -70 and has to change with it.
constexpr std::array<CellPlace, 6> cellPlaces{{{-90, -70, "up", 50},
                                               {-120, 0, "center", 42},
                                               {-90, 70, "bottom", 45},
                                               {90, -70, "up", 50},
                                               {120, 0, "center", 42},
                                               {90, 70, "bottom", 45}}};

// Rounds to the nearest whole number, halves away from zero: 2.5 gives "3". It adds no sign, so
// callers put the "+" in front themselves.
std::string whole(double value) {
    return fmt::format("{}", static_cast<long long>(std::llround(value)));
}

// Follows the base number for one step: a variant gives its base's role, and a role without a
// positive base number is returned as it is.
Record baseRoleOf(const Record& unit) {
    const Record role = roleOfUnit(unit);
    if (role["base"].integer() > 0) return _getMaster("roles", role["base"]);
    return role;
}

/// The unit's status after a limit break, as its reply gives it.
void fileBreakInto(Record unit, const Reply& reply) {
    // A part that the reply does not give as a map is skipped, so the status filed before stays.
    if (reply["chara_status"].isMap()) unit.set("status", reply["chara_status"]);
    if (reply["chara_statusDetail"].isMap()) unit.set("statusDetail", reply["chara_statusDetail"]);
    // para is the new total and not an increase, so it replaces the old exp: going from 3 to 5
    // stores 5. The gain is worked out elsewhere, against the value read before the request.
    unit.child("strengthen_list").child(reply["key"].integer64()).set("exp", reply["para"]);
}

/// What a limit break's reply changes in the account, the material and coins paid and the unit's status, filed even
/// when the scene has gone by the time the reply comes.
OnReply breakFiler(const Record& unit) {
    // Captures just the unit's number and nothing of the scene, which is what lets it run after
    // the scene has gone.
    return [pid = unit["pid"].integer64()](const Reply& reply) {
        if (!reply.ok()) return;
        for (const Record& item : reply["new_items"].values())
            SetUserData(item);
        // Comes after the new item counts are stored, so that the values at the top are refreshed
        // from them.
        setTopValue();
        // The unit is looked up when the reply comes. One that the account does not hold is left
        // out here and filed by showBreak instead.
        if (const Record stored = USER_DATA()["partners"][pid]; stored.isMap()) fileBreakInto(stored, reply);
    };
}

} // namespace

// Prepares the layers and resets phase_ to 0, without which play() would not start the loads. The
// posted unit may be missing; initFucn then chooses one.
void EnhanceScene::init(const Record& post) {
    std::tie(game_, bg_, main_, nextNaviGroup_, nextNaviGroup2_) = openGrowthLayers(root()).groups();
    removeBottomMenu();
    selectChara_ = post["charaData"];
    phase_ = 0;
}

// Moves on by at most one stage a call: 0 starts the loads and becomes 1, 10 builds the view and
// becomes 20. In between, and once at 20, a call does nothing, so neither the loads nor the view
// are started twice.
void EnhanceScene::play() {
    if (phase_ == 0) {
        phase_ = 1;
        initFucn();
    } else if (phase_ == 10) {
        // The loading display ends here and not in a reply, so the path without a unit and the
        // path of a refused load stop it as well.
        loading::stopFunc();
        phase_ = 20;
        initView();
    }
}

// Looks the unit up by number at each call, so a reply filed into the account shows in the next
// drawing. selectChara_ serves a unit that the account does not hold.
Record EnhanceScene::unit() const {
    const Record stored = USER_DATA()["partners"][selectChara_["pid"].integer64()];
    return stored.isMap() ? stored : selectChara_;
}

// Chains the loads: user data, missing master tables, unit statuses, then the enhancement data.
// Each step is started from the callback of the one before, and the lambdas are therefore declared
// from the last step to the first.
void EnhanceScene::initFucn() {
    const auto load = [this] {
        // Without a posted unit the first of the account's units by key is taken, or an empty
        // record when there are none.
        if (!selectChara_.isMap())
            selectChara_ = USER_DATA()["partners"].valuesByKey().empty()
                               ? Record{}
                               : USER_DATA()["partners"].valuesByKey().front();
        if (!selectChara_.isMap()) {
            makeNoticeWindow("ユニットがいません");
            // With no unit there is nothing to request, so the phase is moved on by hand;
            // otherwise play() would wait at 1 for a reply that was not asked for.
            phase_ = 10;
            return;
        }
        // Phase 10 follows a refused reply too, since fileLoad deals with both outcomes.
        send(*this, enhanceLoadRequest(selectChara_["pid"]), [this](const Reply& reply) {
            fileLoad(reply);
            phase_ = 10;
        });
    };
    const auto masters = [this, load] {
        // Requests just the tables not yet held. With none missing, the chain goes straight on to
        // the statuses without a request.
        std::vector<std::string> missing;
        for (const char* table : {"roles", "role_resources", "skills"})
            if (!_getMaster(table).isMap()) missing.emplace_back(table);
        const auto statuses = [this, load] { takeUnitStatuses(*this, load); };
        if (missing.empty()) return statuses();
        loadMasterTables(*this, missing, [statuses](const Reply&) { statuses(); });
    };
    // For an account whose generation is "earlier", the user data load is skipped and the chain
    // begins at the master tables.
    if (USER_DATA()["generation"].is("earlier")) return masters();
    LoadUserData(*this, [masters](const Reply&) { masters(); });
}

// Takes the boards, the prices and the missing parts of the unit from the load's reply, then
// derives base_no, rankMax_ and range_, which the board and its tiles are drawn from.
void EnhanceScene::fileLoad(const Reply& reply) {
    // A refused load leaves no boards and no prices: the pages show what the unit has, and each press is refused.
    if (!reply.ok()) makeNoticeWindow(reply.errorText());
    // Boards are replaced only by a map, so a reply without them does not overwrite what is held.
    if (reply["remodelingMaster"].isMap()) remodelingMaster_ = reply["remodelingMaster"];
    costNum_ = reply["cost_num"].number();
    retryDia_ = reply["retry_dia"].number();
    coin_ = reply["coin"].number();
    Record stored = unit();
    // The unit list's statuses stand; the load fills only what the unit's record lacks.
    for (const char* field : {"status", "statusDetail", "strengthen_list"})
        if (reply["chara_data"][field].isMap() && !stored[field].isMap()) stored.set(field, reply["chara_data"][field]);
    const Record base = baseRoleOf(stored);
    // The tiles and the centre icon read base_no. When the base role has no positive number, the
    // unit's own number stands in.
    stored.set("base_no", base["no"].integer() > 0 ? base["no"].integer() : stored["no"].integer());
    // The base role's rank comes first, then the reply's, then 1. The lower limit of 1 keeps the
    // range from ending before its first board: a rank of 0 becomes 1 and gives boards 1 to 1.
    rankMax_ = std::max(1, base["rank_max"].integer(reply["rank_max"].integer(1)));
    range_ = {1, rankMax_};
    selectChara_ = stored;
}

// Builds both pages once and leaves the break page hidden, so changing tabs later is a matter of
// visibility. The board has to be drawn before the state-17 guide starts, because that guide ends
// by pointing at its first cell.
void EnhanceScene::initView() {
    main_.removeChildren();
    // The back button lies in the front_ui layer and not under main_, so emptying main_ does not
    // take it away.
    back_.remove();
    back_ = setBackButton(layers().front_ui, [this] { goBack(); }).at(24, 58).named("back");
    // The width follows from the screen's height at 1140 to 640: a height of 960 gives a width of
    // 1710, centred on the screen.
    setImage(bg_, "image/ui/bg/BG_common.png")
        .at(screen::middle())
        .sized(screen::size().height * 1140 / 640, screen::size().height);
    newParticle(bg_, "image/effect/generic4/hanyo4.json", "image/effect/generic4/hanyo4.png").at(screen::middle());
    remodelPage_ = newGroup(main_);
    breakPage_ = newGroup(main_).hidden();
    help_ = setImage(main_, "image/ui/common/generic_pict_question.png").at(296, 58).scaledBy(0.6).named("help");
    Push(help_, [this] { showHelp(remodelPage_.visible(), std::nullopt); });
    buildTabs();
    // The board has a group of its own inside the page, which drawBoard can empty without touching
    // the page itself.
    board_ = newGroup(remodelPage_);
    drawBoard();
    buildBreakPage();
    if (USER_DATA()["tutorialState"].is(17)) tutorialSteps(17);
    showHelp(true, "remodel");
}

void EnhanceScene::buildTabs() {
    const auto tab = [this](std::string_view label, double x, bool remodel) {
        return makeGeneralButton(main_, "image/ui/bag/bagbutton_0.png", label, {.size = 18, .color = white})
            .at(screen::middle().x + x, 90)
            .named(remodel ? "remodelTab" : "breakTab")
            .onPress([this, remodel] { showPage(remodel); });
    };
    remodelTab_ = tab("改造", -45, true);
    breakTab_ = tab("突破", 45, false);
    // The remodel page is the one shown first, so the break tab starts with the look that showPage
    // gives to the tab not chosen.
    breakTab_.changeEffect();
}

// Swaps which page is visible and which tab is marked. Nothing is rebuilt, so the ring keeps its
// angle and selected node while the board is shown.
void EnhanceScene::showPage(bool remodel) {
    remodelPage_.setVisible(remodel);
    breakPage_.setVisible(!remodel);
    (remodel ? remodelTab_ : breakTab_).resetEffect();
    (remodel ? breakTab_ : remodelTab_).changeEffect();
    // The remodel page's first-visit help was already asked for in initView, so it is left out
    // here.
    if (!remodel) showHelp(false, "break");
}

// With a flag this is the first-visit help kept under that name, held back while tutorialCheck()
// is true. Without one, as from the question mark, the pictures open regardless of earlier visits.
void EnhanceScene::showHelp(bool remodel, std::optional<std::string> flag) {
    const std::string picture =
        remodel ? "image/ui/tutorial/tutorialImage8.png" : "image/ui/tutorial/tutorialImage9.png";
    if (flag) {
        if (!tutorialCheck()) (void)showFirstVisitHelp(main_, *flag, picture);
        return;
    }
    (void)showHelpPictures(main_, {picture});
}

// The question that cell purchases, limit breaks and retries share. The mode decides whether the
// gains of a cell are listed, costs holds the item number under 1 and the amount under 2 of each
// entry, and onYes sends the caller's request once the window is closed.
void EnhanceScene::checkView(const Record& costs, const ConfirmMode& mode, std::string_view note, Action onYes) {
    // Read when the window opens and kept for its closing, so leaving by the corner button or
    // "いいえ" brings the pointer back to the first cell.
    const bool guided = USER_DATA()["tutorialState"].is(17);
    Popup popup = makePopupWindow({.position = screen::middle(),
                                   .height = 250,
                                   .closeMode = CloseMode::CornerButton,
                                   .style = 2,
                                   .onClose = Owner(*this).bind([this, guided] {
                                       if (guided) pointAtFirstCell();
                                   })});
    insertPopup(main_, popup);
    const bool remodel = mode.name == "remodel";
    if (remodel) {
        setImage(popup, "image/ui/common/gray_bg.png").at(0, -80).sized(260, 70);
        const std::vector<Gain> gains = cellGains(mode.cell);
        // Up to three gains stand 20 apart; more of them share a height of 60, so four stand 15
        // apart and six stand 10 apart, and the list stays on its grey panel.
        const double gap = gains.size() > 3 ? 60.0 / static_cast<double>(gains.size()) : 20;
        double y = -100;
        for (const Gain& gain : gains) {
            // The left figure is what the unit has from remodelling so far and the right one adds
            // this cell: 120 with a gain of 30 reads "+120", then "+150".
            const double now = unit()["statusDetail"]["remodelStatus"][gain.type].number();
            setImage(popup, "image/ui/card/card_status_square.png").at(-110, y).scaledBy(0.5);
            newText(popup, gain.name, {.size = 11, .color = cyan}).anchored(anchor::left).at(-100, y);
            newText(popup, "+" + whole(now), {.size = 11, .color = white}).at(10, y).fitWidth(45);
            setImage(popup, "image/ui/card/break/49.png").at(50, y).scaledBy(0.4);
            newText(popup, "+" + whole(now + gain.gain), {.size = 11, .color = white}).at(90, y).fitWidth(45);
            y += gap;
        }
        // A cell that opens a skill names it under the gains. A skill number that the master table
        // does not know adds no line.
        if (mode.cell["skill_open"].isList())
            if (const Record skill = _getMaster("skills", mode.cell["skill_open"][1]); skill.isMap())
                newText(popup, "スキル「" + skill["name"].text() + "」獲得", {.size = 11, .color = yellow}).at(0, -38);
    }
    // The icons move down for a cell to leave room for the gains above. The amounts, the question
    // and the note are placed from this value and move with them.
    const double iconsY = remodel ? 0 : -50;
    const int count = costs.size();
    int index = 0;
    for (const Record& entry : costs.values()) {
        const int no = entry[1].integer();
        // Centres the row, 55 between icons: two entries stand at -27.5 and 27.5, three at -55, 0
        // and 55.
        const double x = (index - (count - 1) / 2.0) * 55;
        const Icon icon = newIcon(popup, Record(no), {x, iconsY}, 0).scaledBy(0.9);
        Push(icon, [no] { (void)no; });
        // The price comes first and the amount owned second: "5/12" asks for five out of twelve.
        newText(popup, whole(entry[2].number()) + "/" + whole(ownedForPrice(USER_DATA()["items"], no)),
                {.size = 10, .color = white, .outline = outlineFull})
            .at(x, iconsY + 30)
            .fitWidth(45);
        ++index;
    }
    newText(popup, "以上のアイテムを消費しますがよろしいですか？", {.size = 11, .color = white}).at(0, iconsY + 52);
    if (!note.empty())
        newText(popup, note, {.size = 10, .color = rgb(0, 180, 0), .align = Align::Center}).at(0, iconsY + 76);
    // The state-17 guide leads on to this window's "はい", and back to the first cell when the window is left.
    if (guided) pointAt({screen::middle().x + yesButton.x, screen::middle().y + yesButton.y}, 1.8, 0.8);
    // Serves "いいえ". The corner button has its own onClose above, which brings the same pointer
    // back.
    const auto close = [this, popup, guided] {
        popup.remove();
        if (guided) pointAtFirstCell();
    };
    makeGeneralButton(popup, "image/ui/button/generic_m3.png", "いいえ", {.size = 15})
        .at(-65, 95)
        .scaledBy(0.9)
        .named("no")
        .onPress(close);
    makeGeneralButton(popup, "image/ui/button/generic_m1.png", "はい", {.size = 15})
        .at(yesButton)
        .scaledBy(0.9)
        .named("yes")
        .onPress([this, popup, remodel, onYes] {
            popup.remove();
            if (remodel) {
                // Keeps presses off the page for 1300 ms after a purchase is agreed. The time
                // counts from the press on "はい" and is not tied to the reply.
                const Node blocker = newBlocker(main_);
                after(*this, 1300, [blocker] { blocker.remove(); });
            }
            if (onYes) onYes();
            if (USER_DATA()["tutorialState"].is(17)) {
                // Set at once, without waiting for the save: the redraw that follows the purchase
                // looks for state 19 and starts the next part of the guide from it.
                USER_DATA().set("tutorialState", 19);
                nextNaviGroup_.removeChildren();
                send(*this, squadTutorialSave(19));
            }
        });
}

// Empties the group and draws everything again from the unit's record and the boards held. A tile
// press and a finished purchase both end here, so the drawing keeps no state of its own to update.
void EnhanceScene::drawBoard() {
    board_.removeChildren();
    setImage(board_, "image/ui/common/gray_bg.png").at(screen::middle().x, 132).sized(320, 56);
    drawTiles(board_);
    const Record stored = unit();
    const std::vector<StatusKind>& kinds = getStatusType();
    // Starts at the second kind and takes at most six, in two columns of three. Index 5 is the
    // middle of the right column: x 170, y 172 + 16 = 188.
    for (std::size_t index = 1; index < 7 && index < kinds.size(); ++index) {
        const double x = index <= 3 ? 20 : 170;
        const double y = 172 + 16.0 * ((index - 1) % 3);
        const Image row = setImage(board_, "image/ui/card/card_status.png").at(x + 65, y).sized(130, 14);
        flashing(row, 2000);
        newText(board_, kinds[index].name, {.size = 10, .color = cyan}).anchored(anchor::left).at(x + 4, y);
        newText(board_, "+" + whole(stored["statusDetail"]["remodelStatus"][kinds[index].type].number()),
                {.size = 10, .color = white})
            .anchored(anchor::right)
            .at(x + 126, y);
    }
    const Group circles = newGroup(board_).at(screen::middle().x, boardY);
    // Rings are added from 4 down to 1, so the innermost comes last. Ring 1 is scaled further
    // (0.85 * 0.7 = 0.595) and stands still; ring 3 turns against rings 2 and 4.
    for (int circle = 4; circle >= 1; --circle) {
        const Image image = setImage(circles, fmt::format("image/ui/card/remodel/remodel_circle{}.png", circle));
        // The rings fit between the status rows and the foot of the screen.
        image.scaledBy(circle == 1 ? 0.85 * 0.7 : 0.7);
        if (circle > 1)
            tween::to(image, {.time = circle == 4   ? 50000.0
                                      : circle == 3 ? 35000.0
                                                    : 30000.0,
                              .rotation = circle == 3 ? -360.0 : 360.0,
                              .iterations = forever});
    }
    const int board = currentBoard(remodelingMaster_, range_);
    // Boards and cells are keyed by their numbers written as text, so both lookups need to_string.
    const Record cells = remodelingMaster_[std::to_string(board)];
    for (int cell = 1; cell <= 6; ++cell) {
        const CellPlace& place = cellPlaces[cell - 1];
        const Point at{screen::middle().x + place.x, boardY + place.y};
        const Record record = cells[std::to_string(cell)];
        const bool done = cellDone(record);
        // Shifts the connector from the cell towards the centre on either side: cell 1 at -90 puts
        // it at -40, cell 4 at 90 puts it at 40.
        const double toward = place.x < 0 ? place.offset : -place.offset;
        const Image connector =
            setImage(board_, fmt::format("image/ui/card/remodel/cell_{}.png", place.art)).at(at.x + toward, at.y);
        // Both sides use the same pictures, flipped for the right-hand cells.
        if (place.x > 0) connector.setScale(-connector.xScale(), connector.yScale());
        if (done) flashing(connector, 5000);
        setImage(board_, "image/ui/card/remodel/remodel_on1.png").at(at);
        flashing(setImage(board_, "image/ui/card/remodel/remodel_on2.png").at(at), 3000);
        // The lit cell is drawn in either case and this cover lies over it, so showing a cell as
        // done means hiding its cover.
        const Image cover = setImage(board_, "image/ui/card/remodel/remodel_off.png").at(at);
        cover.setVisible(!done);
        cover.named("cell" + std::to_string(cell));
        if (!done)
            for (const Gain& gain : cellGains(record)) {
                newText(board_, gain.name, {.size = 8, .color = white, .outline = outlineFull}).at(at.x, at.y - 6);
                newText(board_, "+" + whole(gain.gain), {.size = 9, .color = green, .outline = outlineFull})
                    .at(at.x, at.y + 7);
                // The cell has room for its first gain; the confirm window lists the rest.
                break;
            }
        // Whether the cell can be bought is asked at the press, with the boards as they then
        // stand. A cell marked done while its redraw is still pending is judged by that mark and
        // not by this drawing.
        Push(cover, [this, board, cell, record] {
            if (cellBuyable(remodelingMaster_, board, cell)) remodeling(board, cell, record);
        });
    }
    const Point centre{screen::middle().x, boardY};
    const Record centreCellRecord = cells[std::to_string(centreCell)];
    // A finished centre shows the turning emblem and takes no press. Otherwise it shows the base's
    // icon, under a lock until the six outer cells are done.
    if (cellDone(centreCellRecord)) {
        const Image emblem = setImage(board_, "image/ui/card/remodel/remodel_complete3.png").at(centre).scaledBy(0.8);
        tween::to(emblem, {.time = 60000, .rotation = 360, .iterations = forever});
        setImage(board_, "image/ui/card/remodel/remodel_complete2.png").at(centre).scaledBy(0.8);
        setImage(board_, "image/ui/card/remodel/remodel_complete1.png").at(centre).scaledBy(0.8);
    } else {
        const Icon icon = newIcon(board_, selectChara_["base_no"], centre, 0).named("centre");
        const bool open = outerDone(remodelingMaster_, board) == 6;
        if (!open) setImage(board_, "image/ui/card/remodel/lock.png").at(centre);
        Push(icon, [this, board, centreCellRecord] {
            if (cellBuyable(remodelingMaster_, board, centreCell)) remodeling(board, centreCell, centreCellRecord);
        });
    }
    newText(board_, fmt::format("ボード {}", board), {.size = 10, .color = cyan}).at(screen::middle().x, boardY + 96);
    // Reached by the redraw after the guided purchase, since "はい" has by then moved the state from
    // 17 to 19.
    if (USER_DATA()["tutorialState"].is(19)) tutorialSteps(19);
}

// Draws one tile for the base and one for each variant owned. A tile carries the range of boards
// it stands for, and pressing it makes that range the current one.
void EnhanceScene::drawTiles(Group parent) {
    const Record stored = unit();
    const Record base = baseRoleOf(stored);
    const auto tile = [this, parent](double x, const Record& no, const std::string& level, BoardRange range) {
        const Group group = newGroup(parent).at(x, 132);
        setImage(group, "image/ui/base/shopBG.png").sized(50, 52);
        const Icon icon = newIcon(group, no, {0, -4}, 0).scaledBy(0.8);
        newText(group, level, {.size = 10, .color = white, .outline = outlineFull}).at(0, 20);
        // The start board alone identifies the chosen tile, so two tiles must not share a first
        // board.
        const bool chosen = range.startBoardNo == range_.startBoardNo;
        if (chosen) breathing(setImage(group, "image/ui/common/remodel_choice.png").sized(54, 56), 1000, 1.04);
        Push(icon, [this, range] {
            // The tiles are part of the board's group, so this redraw also moves the frame to the
            // tile pressed.
            range_ = range;
            drawBoard();
        });
    };
    tile(30, selectChara_["base_no"], fmt::format("{}/{}", baseTileLevel(remodelingMaster_, rankMax_), rankMax_),
         {1, rankMax_});
    double x = 90;
    for (const Record& avatar : USER_DATA()["avatars"].valuesByKey()) {
        const Record role = _getMaster("roles", avatar["no"]);
        // Variants of other units are skipped before x advances, so the row has no gaps: the first
        // match stands at 90, the second at 150.
        if (!role.isMap() || role["base"].integer() != selectChara_["base_no"].integer()) continue;
        const BoardRange range = avatarBoards(role);
        tile(x, avatar["no"],
             fmt::format("{}/{}", avatarTileLevel(remodelingMaster_, role["quality"].integer()), range.selectRankMax),
             range);
        x += 60;
    }
}

// Asks first, then buys the cell, files the reply and redraws. The record passed in supplies the
// price and the gains for the question; the request itself carries the unit, board and cell
// numbers.
void EnhanceScene::remodeling(int board, int cell, const Record& record) {
    checkView(record["cost"], {"remodel", record}, {}, [this, board, cell] {
        // The request belongs to the application and can be answered after the scene has gone.
        // This handle tells whether the scene still exists, and members may be touched only after
        // it says so.
        const Owner visit = *this;
        const Record pid = selectChara_["pid"];
        send(Owner::application(), remodelRequest(pid, board, cell), [this, visit, pid](const Reply& reply) {
            if (!reply.ok()) {
                if (visit.alive() && !reply.errorText().empty()) makeNoticeWindow(reply.errorText());
                return;
            }
            // What the server took and gave is filed even when the screen has gone before the reply came.
            for (const Record& item : reply["new_items"].values())
                SetUserData(item);
            const bool here = visit.alive();
            Record stored = USER_DATA()["partners"][pid.integer64()];
            // The scene's own record is a fallback for a unit that the account lacks, and reading
            // it needs the scene alive. With neither, the unit's part of the reply has nowhere to
            // go and is skipped.
            if (!stored.isMap() && here) stored = selectChara_;
            if (stored.isMap())
                for (const char* field : {"status", "statusDetail", "skill_list"})
                    if (reply["chara_data"][field].isCollection()) stored.set(field, reply["chara_data"][field]);
            setTopValue();
            if (!here) return;
            const Record done = reply["cellData"];
            // Marks the cell done in the boards held. This has to come before the counts below,
            // which are meant to include the cell just bought.
            remodelingMaster_[done["board_no"].text()][done["cell_no"].text()].set("set", 1);
            selectChara_ = stored;
            if (reply["skill"].isMap() && !reply["skill"].empty())
                makeNoticeWindow("「" + _getMaster("skills", reply["skill"]["resid"])["name"].text() +
                                 "」を獲得しました！");
            const bool centre = done["cell_no"].is(centreCell);
            // True for the outer cell that brings the count to six, which is when the centre loses
            // its lock.
            const bool sixth = !centre && outerDone(remodelingMaster_, done["board_no"].integer()) == 6;
            // A centre that completes the last board of the range has a different sound from one
            // that leads on to another board; outer cells share a third.
            sound().play(centre ? (remodelLevel(remodelingMaster_, range_) >= range_.selectRankMax
                                       ? "sound/card/remodel2.wav"
                                       : "sound/card/remodel3.wav")
                                : "sound/card/remodel1.wav");
            if (sixth) sound().play("sound/card/remodel2.wav");
            // The redraw waits so that the sound is heard over the old board first, longer for a
            // centre than for an outer cell.
            after(*this, centre ? 900 : 450, [this] { drawBoard(); });
        });
    });
}

// Builds the ring with one node for each status that can be broken, and stores the handles that
// turnRing and showBreak later change. Afterwards node 1 is at the top and selected.
void EnhanceScene::buildBreakPage() {
    breakPage_.removeChildren();
    // The old entries refer to groups just removed with the page's children, so they must go too.
    nodes_.clear();
    const Record stored = unit();
    setImage(breakPage_, "image/ui/card/break/50.png").at(screen::middle().x, ringY).sized(260, 260);
    // Without a model in role_resources, the unit's own number is used as the model's name.
    const std::string model = _getMaster("role_resources", stored["no"])["model"].text(stored["no"].text());
    const Group figure = newGroup(breakPage_).at(screen::middle().x, ringY + 30);
    newUnitFigure(figure, model, {.scale = 0.1}).scaledBy(0.6 * 10 * 0.5);
    breakRotateGroup_ = newGroup(breakPage_).at(screen::middle().x, ringY);
    const std::vector<BreakStatus> statuses = breakableStatuses(stored);
    const int count = static_cast<int>(statuses.size());
    for (int index = 0; index < count; ++index) {
        // Runs clockwise from the top, as y grows downwards: of four nodes the second has 90
        // degrees and stands at (100, 0). With no statuses the loop does not run, so count is not
        // divided by when it is 0.
        const double angle = index * 2 * std::numbers::pi / count;
        // Nodes count from 1, as selected_ and turnRing expect.
        RingNode node{.status = statuses[index], .index = index + 1};
        node.group = newGroup(breakRotateGroup_).at(std::sin(angle) * ringRadius, -std::cos(angle) * ringRadius);
        setImage(node.group, "image/ui/card/break/42.png").scaledBy(0.9);
        node.gauge = setImage(node.group, "image/ui/card/break/43.png").scaledBy(0.9);
        node.gauge.setScale(-node.gauge.xScale(), node.gauge.yScale());
        const double plus = plusValueOf(stored, node.status.no);
        node.gauge.setEffect(effect::radialWipe(breakGaugeProgress(plus, node.status.breakMax), 0.75));
        node.plus =
            newText(node.group, "+" + whole(plus), {.size = 16, .color = green, .outline = outlineFull}).at(0, -4);
        newText(node.group, whole(node.status.breakMax), {.size = 9, .color = blue}).at(0, 10);
        newText(node.group, node.status.name, {.size = 11, .color = white, .outline = outlineFull}).at(0, 26);
        node.value = newText(node.group, whole(stored["status"][node.status.type].number()),
                             {.size = 9, .color = white, .outline = outlineFull})
                         .at(0, 38);
        node.group.named("node" + std::to_string(index + 1));
        // The handler takes a copy of the index, but reads ringAngle_ at the press, since the ring
        // may have turned since it was built.
        Push(node.group, [this, index = index + 1, count] {
            setTouchOffRect();
            // Where the node stands now tells on which side of the centre the press was let go.
            const double shown = ((index - 1) * 360.0 / count + ringAngle_) * std::numbers::pi / 180;
            // The small margin keeps rounding from deciding a side. A node exactly at the foot can
            // give about -1e-16 instead of 0, and it still counts as not on the left.
            turnRing(index, std::sin(shown) < -1e-9);
        });
        nodes_.push_back(node);
    }
    // The marker stands just above the top of the ring, clear of the node's figures.
    const Image marker = setImage(breakPage_, "image/ui/button/generic_choice1.png")
                             .at(screen::middle().x, ringY - ringRadius - 30)
                             .scaledBy(0.9);
    repeatMotionB(marker, 1000, {.xScale = marker.xScale() * 1.03});
    touchOff(marker);
    breakButton_ = makeGeneralButton(breakPage_, "image/ui/button/generic_m1.png", "突破", {.size = 15})
                       .at(screen::middle().x, ringY + ringRadius + 60)
                       .named("break")
                       .onPress([this] { breakSelected(); });
    // An empty ring leaves the break button in its dimmed look; a press on it ends in
    // breakSelected, which finds no node.
    if (nodes_.empty()) {
        newText(breakPage_, "突破できるステータスがありません", {.size = 11, .color = white, .outline = outlineFull})
            .at(screen::middle().x, ringY);
        breakButton_.changeEffect();
    }
    // These two belong together: at angle 0, node 1 is the one under the marker.
    selected_ = 1;
    ringAngle_ = 0;
}

// Brings the pressed node under the marker. ringTurnOf chooses the number of steps and the
// direction from the old selection, so selected_ may change only after it.
void EnhanceScene::turnRing(int pressed, bool releasedLeft) {
    const int count = static_cast<int>(nodes_.size());
    const RingTurn turn = ringTurnOf(pressed, selected_, count, releasedLeft);
    if (turn.steps == 0) return;
    const double step = 360.0 / count;
    // The angle adds up and is not wrapped to 360, so the tween runs the way the ring was turned.
    // With six nodes a step is 60, and two steps counterclockwise add -120.
    ringAngle_ += (turn.clockwise ? 1 : -1) * turn.steps * step;
    tween::to(breakRotateGroup_, {.time = 100, .rotation = ringAngle_});
    // Turns the nodes back by the same angle in the same time, so their figures stay upright while
    // the ring moves.
    for (const RingNode& node : nodes_)
        tween::to(node.group, {.time = 100, .rotation = -ringAngle_});
    selected_ = pressed;
}

// The pointer leads into nodes_ and holds until the page is rebuilt. It is null for an empty ring,
// and callers check for that before using it.
EnhanceScene::RingNode* EnhanceScene::selectedNode() {
    for (RingNode& node : nodes_)
        if (node.index == selected_) return &node;
    return nullptr;
}

// Asks for the price of breaking the selected status, then sends the request. A status without a
// material ends with a notice, before the question is shown.
void EnhanceScene::breakSelected() {
    RingNode* node = selectedNode();
    if (!node) return;
    const std::optional<int> material = breakItemOf(node->status.no);
    if (!material) return (void)makeNoticeWindow("このステータスは突破できません");
    const Record costs = Record::list({Record::list({10001, coin_}), Record::list({*material, costNum_})});
    // The status is copied into the handler, as the pointer to the node should not be kept until
    // the answer.
    checkView(costs, {"break", {}}, {}, [this, material, status = node->status] {
        // Hidden while the request is on its way, so it cannot be sent twice. A refusal shows it
        // again below; after a success confirmResult does.
        breakButton_.setVisible(false);
        // Read before sending, because filing the reply overwrites this value and the gain could
        // no longer be worked out.
        const double before = plusValueOf(unit(), status.no);
        send(*this,
             limitBreakRequest({.pid = selectChara_["pid"],
                                .key = status.no,
                                .payment = breakPayment(coin_, *material, costNum_),
                                .breakMax = status.breakMax})
                 .files(breakFiler(selectChara_)),
             [this, material, before](const Reply& reply) {
                 if (!reply.ok()) {
                     breakButton_.setVisible(true);
                     layers().front_ui.setVisible(true);
                     return makeNoticeWindow(reply.errorText());
                 }
                 showResult(reply, before);
             });
    });
}

// Brings a result into the node and the result panel, for the first attempt and for retries alike.
// showResult must have made the panel's two texts before this runs.
void EnhanceScene::showBreak(const Reply& reply) {
    Record stored = unit();
    // A unit that the account does not hold under its number is only the scene's: its record takes the reply here.
    if (!USER_DATA()["partners"][selectChara_["pid"].integer64()].isMap()) fileBreakInto(stored, reply);
    selectChara_ = stored;
    if (RingNode* node = selectedNode()) {
        const double para = reply["para"].number();
        node->plus.setText("+" + whole(para));
        node->value.setText(whole(stored["status"][node->status.type].number()));
        node->gauge.setEffect(effect::radialWipe(breakGaugeProgress(para, node->status.breakMax), 0.75));
    }
    resultNew_.setText("+" + whole(reply["para"].number()));
    // Measured from the value before the first attempt, which a retry leaves alone: from 3, a
    // first result of 5 shows "+2" and a retry to 7 shows "+4".
    resultGain_.setText("+" + whole(reply["para"].number() - before_));
}

// Sets up the result over the page with its panel and buttons hidden, plays the presentation and
// then reveals them. The new figures stay out of sight until the animation ends.
void EnhanceScene::showResult(const Reply& reply, double before) {
    // The back button lies in this layer, so hiding it keeps the player here until the result is
    // confirmed.
    layers().front_ui.setVisible(false);
    help_.setVisible(false);
    before_ = before;
    RingNode* node = selectedNode();
    result_ = newGroup(main_);
    (void)newBlocker(result_);
    const Group panel = newGroup(result_).at(screen::middle().x, getHeight() - 160).hidden();
    setImage(panel, "image/ui/card/break/51.png").sized(300, 70);
    setImage(panel, "image/ui/card/break/49.png").scaledBy(0.5).at(20, 0);
    newText(panel, "+" + whole(before_), {.size = 22, .color = green, .outline = outlineFull}).at(-30, 0);
    // Left empty, like the gain below; showBreak fills both once the presentation is over.
    resultNew_ = newText(panel, "", {.size = 22, .color = green, .outline = outlineFull}).at(70, 0);
    setImage(panel, "image/ui/card/break/statusBG.png").at(-105, -46).sized(90, 26);
    newText(panel, node ? node->status.name : "", {.size = 14, .color = white}).at(-105, -46);
    setImage(panel, "image/ui/card/break/statusBG.png").at(105, -46).sized(90, 26);
    resultGain_ = newText(panel, "", {.size = 17, .color = yellow, .outline = outlineFull}).at(105, -46);
    const Button retryButton = makeGeneralButton(result_, "image/ui/button/generic_m3.png", "やり直し", {.size = 15})
                                   .at(screen::middle().x - 70, getHeight() - 100)
                                   .named("retry")
                                   .onPress([this] { retry(); })
                                   .hidden();
    const Button confirmButton = makeGeneralButton(result_, "image/ui/button/generic_m1.png", "確定", {.size = 15})
                                     .at(screen::middle().x + 70, getHeight() - 100)
                                     .named("confirm")
                                     .onPress([this] { confirmResult(); })
                                     .hidden();
    for (const RingNode& other : nodes_)
        if (other.index != selected_) tween::to(other.group, {.time = 100, .alpha = 0});
    // The delayed callbacks run after this function has returned, so they hold a copy and not the
    // reference.
    const Reply kept = reply;
    const int material = node ? breakItemOf(node->status.no).value_or(0) : 0;
    // The other nodes fade first; the presentation starts once they have gone.
    after(*this, nodes_.size() > 1 ? 100 : 0, [this, kept, panel, retryButton, confirmButton, material] {
        breakAnim(material, [this, kept, panel, retryButton, confirmButton] {
            panel.setVisible(true);
            // Starts nearly flat and opens to its full height in 100 ms.
            panel.setScale(1, 0.01);
            tween::to(panel, {.time = 100, .yScale = 1});
            showBreak(kept);
            newParticle(panel, "image/effect/generic5/param.json", "image/effect/generic5/texture.png").withScale(0.9);
            retryButton.setVisible(true);
            confirmButton.setVisible(true);
        });
    });
}

// Shows one icon of the material for each piece paid, flying into the centre, and calls end when
// the last has arrived.
void EnhanceScene::breakAnim(int material, Action end) {
    sound().play("sound/card/break2.wav");
    after(*this, 440, [] { sound().play("sound/card/break4.wav"); });
    const int count = static_cast<int>(costNum_);
    // Without icons no tween would finish to call end, and the result's buttons would stay hidden.
    if (count <= 0) return end();
    const Group flying = newGroup(result_);
    for (int index = 0; index < count; ++index) {
        const Point at{10 + 50.0 * (index + 1), screen::middle().y + 80};
        const Group icon = newGroup(flying).at(at.x, at.y + 10).withAlpha(0);
        newParticle(icon, "image/effect/generic1/param.json", "image/effect/generic1/texture.png").withScale(0.7);
        setImage(icon, itemPicture(material)).sized(36, 36);
        // An icon appears over 100 ms from index * 70, and its flight starts at 100 + index * 140,
        // so it has faded in before it leaves. With three icons the last flight runs from 380 to
        // 580 ms.
        tween::to(icon, {.time = 100, .delay = index * 70.0, .y = at.y, .alpha = 1});
        const bool last = index == count - 1;
        tween::to(icon, {.time = 200,
                         .delay = 100 + index * 140.0,
                         .x = screen::middle().x,
                         .y = screen::middle().y,
                         .scale = 0.01,
                         .easing = Easing::InBack,
                         .onComplete = [this, icon, last, flying, end] {
                             icon.remove();
                             // Flights start in order and last equally long, so the last icon is
                             // also the last to arrive; it clears the group and hands on to end.
                             if (!last) return;
                             flying.remove();
                             sound().play("sound/card/break3.wav");
                             end();
                         }});
    }
}

// Repeats the break on the same status for retryDia_ of item 10002. before_ is left alone, and the
// result stays on screen while the question is open.
void EnhanceScene::retry() {
    const Record paid = USER_DATA()["items"][10002];
    // A missing item record is passed on as no value, distinct from a count of 0, and retryPayment
    // chooses the payment from it.
    const std::optional<double> paidCount = paid.isMap() ? std::optional(paid["num"].number()) : std::nullopt;
    const std::string payment = retryPayment(paidCount, retryDia_);
    RingNode* node = selectedNode();
    if (!node) return;
    checkView(Record::list({Record::list({10002, retryDia_})}), {"break", {}},
              "やり直すと+値が確実にアップします。\n+値の最大は+10です。", [this, payment, status = node->status] {
                  send(*this,
                       limitBreakRequest({.pid = selectChara_["pid"],
                                          .key = status.no,
                                          .retry = true,
                                          .payment = payment,
                                          .breakMax = status.breakMax})
                           .files(breakFiler(selectChara_)),
                       [this](const Reply& reply) {
                           // A refused retry leaves the earlier result standing, still to be
                           // confirmed or tried again.
                           if (!reply.ok()) return makeNoticeWindow(reply.errorText());
                           sound().play("sound/card/break3.wav");
                           showBreak(reply);
                       });
              });
}

// Undoes what breakSelected and showResult hid: the break button, the front layer, the help mark
// and the other nodes.
void EnhanceScene::confirmResult() {
    if (result_.alive()) result_.remove();
    breakButton_.setVisible(true);
    layers().front_ui.setVisible(true);
    help_.setVisible(true);
    for (const RingNode& node : nodes_)
        tween::to(node.group, {.time = 100, .alpha = 1});
}

// Empties the group first, so a new pointer replaces the one before it.
void EnhanceScene::pointAt(Point hole, double xScale, double yScale) {
    nextNaviGroup_.removeChildren();
    nextNaviGroup_.insert(makeTutoPointCiecle({.hole = hole, .xScale = xScale, .yScale = yScale, .mask = "mask_r"}));
}

void EnhanceScene::pointAtFirstCell() {
    pointAt({screen::middle().x - 90, boardY - 70}, 1.3, 1.3);
}

// State 17 shows two speech boxes, each dismissed by a press, and then points at the first cell.
// The other state it is called with, 19, goes on to remodelGuide.
void EnhanceScene::tutorialSteps(int state) {
    const Point speaker{240, screen::middle().y + 20};
    const NaviOptions mirrored{.mirrored = true};
    if (state == 17) {
        makeLocalNavi("enhance1-1_1", speaker, mirrored);
        // The catchers lie over every scene: bound to this visit, they do nothing once the scene has gone.
        frontRect(Owner(*this).bind([this, speaker, mirrored] {
            makeLocalNavi("enhance1-1_2", speaker, mirrored);
            frontRect(Owner(*this).bind([this] {
                removeLocalNavi();
                pointAtFirstCell();
            }));
        }));
        return;
    }
    remodelGuide(1);
}

// Shows box 1 and calls itself with the next number at each press. After box 4 it closes the
// speech, saves the state and points into the bottom menu.
void EnhanceScene::remodelGuide(int box) {
    const Point speaker{240, screen::middle().y + 20};
    if (box <= 4) {
        makeLocalNavi(fmt::format("enhance1-2_{}", box), speaker, {.mirrored = true});
        // Stays empty except at box 4, which is why the handler asks whether it is alive before
        // removing it.
        Image picture;
        if (box == 4)
            picture = setImage(layers().now_front, "image/ui/tutorial/tutorialImage2.png").at(screen::middle());
        frontRect(Owner(*this).bind([this, box, picture] {
            if (picture.alive()) picture.remove();
            remodelGuide(box + 1);
        }));
        return;
    }
    removeLocalNavi();
    USER_DATA().set("tutorialState", 19);
    // The menu and its pointer wait for the save to be answered, so the way home opens after that.
    send(*this, squadTutorialSave(19), [this](const Reply&) {
        // The guide leads home through the bottom menu, which this scene otherwise leaves out.
        makeBottomMenu("card");
        nextNaviGroup2_.removeChildren();
        nextNaviGroup2_.insert(makeTutoPointCiecle(
            {.hole = {screen::middle().x - 130, getHeight() - 40}, .xScale = 1.3, .mask = "mask_r"}));
    });
}

// Hands the unit's current record to the next view, so what was gained here goes along with it.
void EnhanceScene::goBack() {
    layers().front_ui.removeChildren();
    gm().setView("mode_card", Record::map({{"charaData", unit()}}));
}

void EnhanceScene::touch(const TouchEvent&) {
    keyboard::release();
}

void EnhanceScene::final() {
    leaveScene();
    back_.remove();
    // The layer may still be hidden by an unconfirmed result, and it belongs to the shared layers,
    // so it is shown again before the scene goes.
    layers().front_ui.setVisible(true);
    if (game_.alive()) game_.remove();
    nextNaviGroup_.remove();
    nextNaviGroup2_.remove();
}

} // namespace torva::old::growth
