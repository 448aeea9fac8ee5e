/*
 * Shows the selected unit: a status panel that can open into a breakdown, the portrait with its
 * plate, gauge, skills and equipment, and a mode for comparing and wearing avatars. `buildPanel`
 * must run first, as the later steps write into the rows, marks and lens that it makes;
 * `buildAvatarButton` likewise precedes the avatar mode. The panel's rows are rewritten in place,
 * while `charaInfoView` clears and redraws its whole group. Figures come from the account's
 * record, the look from `state_.selected`, and `dress` brings both up to date after a change.
 */
#include "old/growth/card/unit_detail.hpp"

#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "core/request.hpp"
#include "core/scene_manager.hpp"
#include "core/vocabulary.hpp"
#include "old/common/data/status_type.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/global_views/first_visit_help.hpp"
#include "old/common/icon.hpp"
#include "old/growth/parts/earlier_record.hpp"
#include "old/growth/requests.hpp"
#include "old/growth/rules/units.hpp"
#include "old/growth/training/rules/training.hpp"
#include "platform/tween.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/figure.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace torva::old::growth {
namespace {

constexpr Color cyan = rgb(75, 229, 252);
constexpr Color up = {0.3, 0.9, 0.95};
constexpr Color down = rgb(255, 80, 80);
constexpr double rowStep = 16;
constexpr Point panelPlace{8, 62};

// A kind shown as a bonus reads "(+5)", another reads "5".
std::string shown(const StatusKind& kind, double value) {
    return shownAsBonus(kind) ? fmt::format("(+{})", value) : fmt::format("{}", value);
}

// Looked up by `pid` at each call, so that figures filed by a reply are seen without selecting the
// unit again.
Record statusRecord(const CardState& state) {
    return USER_DATA()["partners"][state.selected["pid"].integer64()];
}

void pulse(Node node) {
    flashing(node, 2000, 0.3);
}

} // namespace

void UnitDetail::buildPanel() {
    panel_ = newGroup(state_.mainGroup).at(panelPlace);
    panelHome_ = panelPlace;
    newText(panel_, "戦闘力 ", {.size = 11, .color = cyan}).anchored(anchor::left).at(0, 0);
    // An empty group, because `refreshPanel` draws its digits anew for each unit.
    power_ = newGroup(panel_).at(46, 0).named("combatPower");
    breakdown_ = newGroup(panel_).hidden();
    // Nine steps of 16 plus 18 make a height of 162, so the backing reaches from 8 to 170. The
    // first row stands at 32 and a ninth would stand at 160, still inside.
    newRect(breakdown_, 190, rowStep * 9 + 18).filled(grey(0.2, 0.75)).anchored(anchor::topLeft).at(-4, 8);
    // The heads land at 78, 108, 138 and 168. The last three match the columns given to `share`
    // below, and the first stands over the totals, which show the base values while the breakdown
    // is open.
    int column = 0;
    for (const char* head : {"基本", "改造", "突破", "装備"})
        newText(breakdown_, head, {.size = 9, .color = cyan}).at(78 + 30.0 * column++, 14);
    // Rows of an earlier build would point at texts of the old panel.
    rows_.clear();
    double y = 16;
    for (const StatusKind& kind : getStatusType()) {
        // The combat power has its own sprite digits above. It is skipped before `y` moves on, so
        // it leaves no gap between the rows.
        if (kind.type == "fp") continue;
        y += rowStep;
        const Image plate = setImage(panel_, "image/ui/card/card_status.png").anchored(anchor::left).at(-2, y);
        plate.setScale(plate.xScale() * 0.42, plate.yScale() * 0.5);
        pulse(plate);
        newText(panel_, kind.name, {.size = 9, .color = cyan}).anchored(anchor::left).at(2, y);
        // The type is the key by which the later methods find this row's figures and differences.
        Row row{.type = kind.type};
        row.total = newText(panel_, "", {.size = 10, .color = white}).anchored(anchor::right).at(88, y);
        // Adds one share to the current row. It goes into `breakdown_`, so it is shown and hidden
        // with the backing, while the total stays in the panel itself.
        const auto share = [&](double x) {
            setImage(breakdown_, "image/ui/card/card_status_square.png").sized(5, 5).at(x - 12, y);
            return newText(breakdown_, "", {.size = 8, .color = white}).anchored(anchor::left).at(x - 8, y);
        };
        row.remodel = share(108);
        row.breakShare = share(138);
        row.equip = share(168);
        rows_.push_back(row);
    }
    // A group of its own, so that the arrows of a comparison can be cleared without touching the
    // rows.
    marks_ = newGroup(panel_);
    // At 8 + 112 = 120. The lens belongs to the main group and not to the panel, so it does not
    // slide along; `switchView` moves it.
    lensHome_ = {panelPlace.x + 112, panelPlace.y};
    lens_ = makeGeneralButton(state_.mainGroup, "image/ui/common/generic_pict_lens.png");
    lens_.setScale(lens_.xScale() * 0.25, lens_.yScale() * 0.25);
    lens_.at(lensHome_).named("lens").onPress([this] {
        // The flag is turned first, since `switchView` reads it to learn which view to bring in.
        state_.breakdownOpen = !state_.breakdownOpen;
        switchView();
    });
}

void UnitDetail::refreshPanel() {
    const Record unit = statusRecord(state_);
    // The combat power in the sprite digits, shrunk to 38 wide when it runs past 40.
    power_.removeChildren();
    // Undoes the shrink made for an earlier unit, so that the new digits are measured at their
    // natural size.
    power_.setScale(1);
    drawNumOld(power_, unit["status"]["fp"].number(),
               {.align = Align::Right, .prefix = "l_", .step = 14, .scale = 0.5});
    // A width of 50 gives 38 / 50 = 0.76.
    if (power_.width() > 40) power_.setScale(38 / power_.width());
    showTotals(state_.breakdownOpen);
}

// Writes the figures of all rows: base values when the breakdown is asked for and the record has
// details, otherwise the full status. The shares are written even while hidden, so they are ready
// when the breakdown opens.
void UnitDetail::showTotals(bool breakdown) {
    const Record unit = statusRecord(state_);
    const Record detail = unit["statusDetail"];
    for (const Row& row : rows_) {
        const StatusKind kind = getStatusType(row.type).value_or(StatusKind{.type = row.type});
        const Record value = breakdown && detail.isMap() ? detail["baseStatus"][row.type] : unit["status"][row.type];
        row.total.setText(shown(kind, value.number()));
        // Takes back the colour that `compareWith` may have given.
        row.total.setFill(white);
        const bool shares = detail.isMap();
        // A record without details leaves the share texts blank instead of showing "+0".
        row.remodel.setText(shares ? fmt::format("+{}", detail["remodelStatus"][row.type].number()) : "");
        row.breakShare.setText(shares ? fmt::format("+{}", detail["breakStatus"][row.type].number()) : "");
        row.equip.setText(shares ? fmt::format("+{}", detail["equipStatus"][row.type].number()) : "");
    }
}

// Slides the panel a little right, then out to the left, swaps its contents there and brings it
// back. The steps are chained by their completion, so the swap cannot be seen half done.
void UnitDetail::switchView() {
    // Copied for the whole chain, so that one slide ends in the view it started for.
    const bool open = state_.breakdownOpen;
    tween::to(panel_, {.time = 100, .x = panelHome_.x + 20, .onComplete = [this, open] {
                           // 8 - 300 = -292, further left than the backing's 190 units of width,
                           // so the panel has left its place when the figures change. Targets are
                           // counted from `panelHome_` and not from the present position, so
                           // repeated slides do not drift.
                           tween::to(panel_,
                                     {.time = 100, .x = panelHome_.x - 300, .onComplete = [this, open] {
                                          showTotals(open);
                                          breakdown_.setVisible(open);
                                          // The open breakdown is wider, so the lens moves from
                                          // 120 to 200 to stay reachable beside it.
                                          lens_.setPosition(open ? Point{lensHome_.x + 80, lensHome_.y} : lensHome_);
                                          tween::to(panel_, {.time = 100,
                                                             .delay = 100,
                                                             .x = panelHome_.x,
                                                             .y = panelHome_.y + (open ? 10 : 0)});
                                      }});
                       }});
}

void UnitDetail::closeBreakdown() {
    // Already closed, the panel must not slide for nothing.
    if (!state_.breakdownOpen) return;
    state_.breakdownOpen = false;
    switchView();
}

void UnitDetail::charaInfoView() {
    const Group chara = state_.charaGroup;
    // The former unit's drawings go first. What is added next is stacked in order, with the
    // portrait at the back.
    chara.removeChildren();
    const Record unit = state_.selected;
    const Record master = _getMaster("roles", unit["no"].integer());
    addPortrait(chara, unit["no"].integer());
    addPlate(chara, unit, master);
    addExpGauge(chara, unit);
    addSkillSlots(chara, unit, master);
    addEquipButton(chara, unit["equip_list"].size());
}

void UnitDetail::addPortrait(Group chara, int no) {
    // Each unit's art has its own correction: an offset of 10 and -5 puts the portrait at 210,
    // 117.
    const Record offset = _getMaster("role_resources", no)["live2d_pos"];
    const StandbyArt art = live2dDisplay(chara, artNo(no), true);
    art.setScale(0.55);
    art.at(200 + offset[1].number(), 122 + offset[2].number());
    // Renewed with each portrait, because the image noted before went with the group's former
    // children.
    state_.chara = art.img();
}

/// The force, name, type, defence kind, rarity and level under the portrait.
void UnitDetail::addPlate(Group chara, const Record& unit, const Record& master) {
    const Group plate = newGroup(chara).at(150, 206);
    setImage(plate, fmt::format("image/ui/card/card_name_force{}.png", master["force_type"].integer(1))).sized(18, 18);
    const Text name = newText(plate, master["name"].text(), {.size = 12, .color = white, .outline = outlineFull});
    // The name begins at 12 and may be 66 wide, so it ends at 78, before the type's word at 86. A
    // name 88 wide is scaled to 0.75.
    name.anchored(anchor::left).at(12, 0);
    // A long name (an avatar's) stops short of the type's word.
    if (name.width() > 66) name.setScale(66 / name.width());
    // A type without an entry simply leaves its word out.
    if (const auto type = getCharaType(master["type"].integer()))
        newText(plate, type->shortName, {.size = 9, .color = cyan}).anchored(anchor::left).at(86, 0);
    setImage(plate, fmt::format("image/ui/card/type{}_icon.png", master["def_type"].integer(1)))
        .sized(14, 14)
        .at(118, 0);
    setImage(plate, rarityPicture(master)).sized(26, 13).at(140, 0);
    drawNumOld(plate, fmt::format("Lv{}", unit["grade"].integer(1)),
               {.position = {4, -17}, .align = Align::Right, .prefix = "l_", .step = 7, .scale = 0.4});
}

void UnitDetail::addExpGauge(Group chara, const Record& unit) {
    const ExpGauge gauge = expGaugeOf(unit["exp"].number(), unit["grade"].integer(1), _getMaster("role_lvs"));
    newText(chara, "exp", {.size = 9, .color = cyan}).anchored(anchor::left).at(150, 222);
    const Image back = setImage(chara, "image/ui/common/gauge_bg.png").anchored(anchor::left).at(172, 222);
    back.setScale(back.xScale() * 0.55, back.yScale() * 0.4);
    const Image fill = setImage(chara, "image/ui/common/gauge_main.png").anchored(anchor::left).at(172, 222);
    // Anchored at its left end like the bar behind it, so scaling the width by `gauge.fill`
    // shortens it from the right. Half full gives 0.275 of the picture's width against the bar's
    // 0.55.
    fill.setScale(fill.xScale() * 0.55 * gauge.fill, fill.yScale() * 0.4);
    fill.named("expFill");
    // The figures stand after the gauge's end, clear of its bar.
    const Text expText = newText(chara, gauge.text, {.size = 8, .color = white}).anchored(anchor::left).at(268, 222);
    if (expText.width() > 48) expText.setScale(48 / expText.width());
}

/// Five slots; a skill the unit has not learned yet shows grey, and each opens its description.
void UnitDetail::addSkillSlots(Group chara, const Record& unit, const Record& master) {
    for (int slot = 1; slot <= 5; ++slot) {
        // Slots stand 35 apart, from 24 for the first to 164 for the fifth.
        const Point at{24 + (slot - 1) * 35.0, 244};
        setImage(chara, "image/ui/card/card_skill-80.png").sized(30, 30).at(at);
        setImage(chara, fmt::format("image/ui/card/card_skill_{}.png", slotArtOf(slot))).sized(28, 28).at(at);
        const SkillSlot found = skillSlotOf(master, unit["skill_list"], slot);
        // A slot without a skill keeps its frame and emblem but gets no icon and no press.
        if (!found.skill.isMap()) continue;
        const Image icon =
            setImage(chara, fmt::format("image/document/icon/skill/{}.png", found.skill["icon"].text())).sized(24, 24);
        icon.at(at).named("skill" + std::to_string(slot));
        if (!found.learned) icon.setEffect(effect::grayscale());
        // `skillLevelIn` takes a list of units; a list of this one alone gives the level this unit
        // has.
        Record held = Record::list();
        held.push(unit);
        const int level = training::skillLevelIn(held, found.skill["no"].integer64());
        // Copies are captured, as `found` ends with this pass of the loop and the press comes
        // later.
        Push(icon, [this, skill = found.skill, learned = found.learned, level] { openSkill(skill, learned, level); });
    }
}

/// The way to the unit's equipment, over a gauge of how many pieces it wears.
void UnitDetail::addEquipButton(Group chara, int worn) {
    const Button equip = makeGeneralButton(chara, "image/ui/card/card_weapon.png").at(290, 150);
    equip.setScale(equip.xScale() * 0.6, equip.yScale() * 0.6);
    equip.named("equipButton").onPress([this] {
        // The selected unit goes along, so that the equipment scene knows whose pieces to show.
        openEarlierScene("mode_equip", Record::map({{"charaData", state_.selected}}));
    });
    // The pictures used stop at 6, so 8 pieces worn show the same gauge as 6. With none worn the
    // picture for 0 is shown, and it does not flash.
    const Image bar =
        setImage(chara, fmt::format("image/ui/card/card_weapon_gauge{}.png", std::min(worn, 6))).at(290, 178);
    bar.setScale(bar.xScale() * 0.6, bar.yScale() * 0.6);
    if (worn > 0) flashing(bar, 5000, 0.4);
}

void UnitDetail::openSkill(const Record& skill, bool learned, int level) {
    const Popup popup = makePopupWindow({.height = 200, .closeMode = CloseMode::CornerButton});
    insertPopup(state_.popUpGroup, popup);
    setImage(popup, "image/ui/card/card_skill-80.png").sized(44, 44).at(-100, -50);
    setImage(popup, fmt::format("image/document/icon/skill/{}.png", skill["icon"].text())).sized(36, 36).at(-100, -50);
    const Text name = newText(popup, skill["name"].text(), {.size = 14, .color = white, .outline = outlineFull});
    name.anchored(anchor::left).at(-70, -50);
    // From -70 a name may run 124 units, to 54; a longer one is shrunk to fit.
    if (name.width() > 124) name.setScale(124 / name.width());
    const Image tips = setImage(popup, "image/ui/base/tipsbg2.png").at(0, 10);
    tips.setScale(tips.xScale() * 0.7, tips.yScale() * 0.4);
    newText(popup, training::skillInfoAt(skill, level), {.size = 11, .color = white, .width = 220}).at(0, 10);
    // A learned skill offers the way to its training; one not learned yet gets a line on how to
    // gain it instead.
    if (learned)
        makeGeneralButton(popup, "image/ui/button/generic_m2.png", "強化する", {.size = 12})
            .at(0, 65)
            .named("train")
            .onPress([] { openEarlierScene("mode_skill_levelup"); });
    else
        newText(popup, "改造を進めることで獲得することができます。", {.size = 10, .color = cyan}).at(0, 65);
}

void UnitDetail::buildAvatarButton(Point at) {
    avatarButton_ = makeGeneralButton(state_.mainGroup, "image/ui/card/card_avatar.png").at(at);
    avatarButton_.setScale(avatarButton_.xScale() * 0.7, avatarButton_.yScale() * 0.7);
    breathing(avatarButton_, 1000, 1.02);
    avatarButton_.named("avatar").onPress([this] { openAvatarMode(); });
}

void UnitDetail::openAvatarMode() {
    // 0 stands for the unit's own form. Resetting it keeps a choice from an earlier visit from
    // being worn by mistake.
    chosen_ = 0;
    avatarButton_.setVisible(false);
    if (onAvatarMode) onAvatarMode(true);
    avatarBar_ = newGroup(state_.mainGroup);
    // The back button takes the very place of the avatar button, which is hidden meanwhile.
    const Point place = avatarButton_.position();
    const Button back = makeGeneralButton(avatarBar_, "image/ui/card/avatar/card_back.png").at(place);
    back.setScale(back.xScale() * 0.7, back.yScale() * 0.7);
    breathing(back, 1000, 1.02);
    // Deaf until the bar has faded in, 250 + 150 = 400 ms later. A second quick tap on the same
    // spot would otherwise close the mode at once.
    setTouchFlag(back, false);
    back.named("avatarBack").onPress([this] { closeAvatarMode(); });
    const Button set = makeGeneralButton(avatarBar_, "image/ui/card/avatar/card_set.png").at(160, 272);
    set.setScale(set.xScale() * 0.8, set.yScale() * 0.8);
    set.named("avatarSet").onPress([this] { dress(); });
    avatarBar_.setAlpha(0);
    tween::to(avatarBar_, {.time = 150, .delay = 250, .alpha = 1, .onComplete = [back] { setTouchFlag(back, true); }});

    const Group host = newGroup(avatarBar_);
    const Group grid = newGroup(host).at(40, 300);
    const int base = baseNoOfUnit(state_.selected);
    // The base form leads the list with `pid` 0, so the unit can go back to its own look. The
    // owned avatars of the same base follow.
    std::vector<std::pair<int, std::int64_t>> forms{{base, 0}};
    for (const Record& avatar : avatarsOf(base, USER_DATA()["avatars"]))
        forms.emplace_back(avatar["no"].integer(), avatar["pid"].integer64());
    // Hidden until a form is pressed, as no form is marked on opening.
    choiceFrame_ = setImage(grid, "image/ui/button/generic_choice2.png").hidden();
    // Wide enough to ring an icon and its frame.
    choiceFrame_.setScale(52 / std::max(1.0, choiceFrame_.width()));
    breathing(choiceFrame_, 1000, 1.02);
    int index = 0;
    for (const auto& [no, pid] : forms) {
        // Five to a row: index 7 stands at (7 % 5) * 60 = 120 across and 28 + 60 = 88 down.
        const Point at{(index % 5) * 60.0, 28 + (index / 5) * 60.0};
        const Icon icon = newIcon(grid, no, at, 0, {.level = state_.selected["grade"].number()});
        icon.named("form" + std::to_string(index));
        Push(icon, [this, no, pid, at] {
            // Only notes the choice and previews its figures; nothing is sent until the set button
            // calls `dress`.
            chosen_ = pid;
            // The icons were added after the frame and would cover it.
            choiceFrame_.toFront();
            choiceFrame_.setVisible(true);
            tween::to(choiceFrame_, {.time = 150, .x = at.x, .y = at.y});
            compareWith(no);
        });
        ++index;
    }
    sc::set({.group = grid, .maskGroup = host, .controlRect = {160, 292, 320, 112}, .scroll = scrollbar::normal});
    if (firstVisitHelpDue("avatar"))
        showFirstVisitHelp(state_.popUpGroup, "avatar", "image/ui/tutorial/tutorialImage7.png");
}

void UnitDetail::closeAvatarMode() {
    // The arrows, colours and compared figures go before the bar fades, so the panel again shows
    // the unit as it is.
    clearMarks();
    showTotals(state_.breakdownOpen);
    // The bar is removed and the avatar button returned only after the fade, so the two buttons do
    // not overlap on the same place.
    tween::to(avatarBar_, {.time = 150, .alpha = 0, .onComplete = [this] {
                               avatarBar_.remove();
                               avatarButton_.setVisible(true);
                               if (onAvatarMode) onAvatarMode(false);
                           }});
}

void UnitDetail::clearMarks() {
    marks_.removeChildren();
}

void UnitDetail::compareWith(int no) {
    clearMarks();
    // Starts from plain white totals. Without this, figures and colours of the form compared
    // before would remain in rows that the new one does not change.
    showTotals(false);
    const Record diffs = compareForms(state_.selected["masterData"], _getMaster("roles", no));
    const Record unit = statusRecord(state_);
    for (const Row& row : rows_) {
        const Record d = diffs[row.type];
        // A kind for which the comparison gives no number keeps its present total.
        if (!d.asNumber()) continue;
        // A total of 120 with a difference of -15 reads 105 in the `down` colour, with the down
        // arrow beside it. A difference of 0 stays white and gets no arrow.
        const double total = unit["status"][row.type].number() + d.number();
        row.total.setText(fmt::format("{}", total));
        if (d.number() == 0) continue;
        row.total.setFill(d.number() > 0 ? up : down);
        const std::string mark = d.number() > 0 ? "avatar_up" : "avatar_down";
        // Placed at the row's own height, just right of the total, which ends at 88.
        setImage(marks_, fmt::format("image/ui/card/avatar/{}.png", mark)).sized(9, 9).at(94, row.total.y());
    }
}

void UnitDetail::dress() {
    clearMarks();
    // Comes before the request, so `breakdownOpen` is already false when the reply makes
    // `refreshPanel` write the totals.
    closeBreakdown();
    Record unit = statusRecord(state_);
    // Asking for the look already worn sends no request.
    if (wearsAlready(unit, chosen_)) return makeNoticeWindow("すでに装備しています");
    // The look the unit wears is filed even when the scene has gone by the time the reply comes.
    Request request = dressRequest(unit["pid"], chosen_);
    // Captures the record and not this view, since the view may be gone by then. The team is
    // handed over too, as the change is filed there as well as on the unit.
    request.files([unit](const Reply& reply) {
        if (reply.ok()) fileAvatarChange(unit, USER_DATA().child("team"), reply.data());
    });
    send(state_.owner, request, [this, unit](const Reply& reply) {
        if (!reply.ok()) {
            // The rows may still hold the figures of the form that was refused, so the real ones
            // are written back.
            showTotals(state_.breakdownOpen);
            return makeNoticeWindow(reply.errorText());
        }
        // Set before the redraw, because `charaInfoView` takes the portrait and the name from
        // `state_.selected`.
        state_.selected = unit;
        showTotals(false);
        refreshPanel();
        charaInfoView();
        makeNoticeWindow("装備しました");
    });
}

} // namespace torva::old::growth
