/*
 * Draws a battle's result in one panel and files what the battle granted into the game state. The
 * order of reading and filing matters throughout: a gauge is first set from the values before the
 * battle, then sent on its way to the new ones, and only after that may the old values be
 * overwritten. The commander's values are filed while the player line is built, those of members
 * and boosters once all rows stand.
 */
#include "scenes/common/results/battle_result_panel.hpp"

#include "core/game_state.hpp"
#include "core/units.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/results/experience_bar.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"

namespace torva {
namespace {

constexpr int teamPlaces = 6;
constexpr double levelUpRise = 30;
constexpr double memberX = -230;
constexpr double boosterX = -50;
constexpr double dropsX = 172;
constexpr double gaugeWidth = 80;

// Each named field holds a collection of records; its values are filed one by one and its keys are
// not used.
void fileAll(const Record& result, std::initializer_list<std::string_view> fields) {
    for (const std::string_view field : fields)
        for (const Record& record : result[field].values())
            SetUserData(record);
}

void addFrame(Group panel) {
    touchOff(newRect(panel, screen::width, screen::height).filled(black).withAlpha(0.8));
    setImage(panel, "image/ui/Win_chat_etc_1.png");
    for (const double x : {-76, 88})
        setImage(panel, "image/ui/Team_skill_LINE.png").at(x, 17).rotated(90);
}

void addDrops(Group panel, const Record& result) {
    constexpr double top = -65;
    newText(panel, "ドロップ", {.size = 14, .color = white}).at(dropsX, -88);
    const Group host = newGroup(panel);
    const Group grid = newGroup(host).at(dropsX, top);
    const auto addIcon = [grid](const Record& no, const Record& count, std::optional<Color> color) {
        // Column and row come from the icons already in the grid, so they must be read before the
        // new one is added. The fourth icon finds 3 children, hence column 0 and row 1, and stands
        // at x -52, y 76.
        const int column = grid.childCount() % 3;
        const int row = grid.childCount() / 3;
        return newIcon(grid, no, IconKind::Item, {.count = count.number(), .showInfo = true, .numColor = color})
            .at(52 * (column - 1), 24 + 52 * row);
    };
    // Entries with nothing added are left out before an icon is made, so they leave no hole in the
    // grid.
    for (const Record& item : result["get_items"].values())
        if (item["add_qty"].number() > 0) addIcon(item["no"], item["add_qty"], {});
    // Special drops are positional: index 1 is the item number and index 2 the count. They go on
    // in the same grid after the ordinary items, set apart by colour and the word "bonus".
    for (const Record& drop : result["special_drop"].values())
        addIcon(drop[1], drop[2], Color{1, 0.6, 0.6}).showText("bonus", {.position = {0, -17}, .outline = outlineFull});
    // The grid is the part that moves and its host carries the mask, which is why the icons sit in
    // a group within a group.
    sc::set({.group = grid, .maskGroup = host, .controlRect = {dropsX, top, 240, 180}, .scrollVisible = false});
}

Image addGaugeFrame(Group parent, Point left, double width) {
    return setImage(parent, "image/ui/HeadUI_STA3.png").anchored(anchor::left).at(left).sized(width, 9);
}

WipeGauge addGauge(Group parent, Point left, double width) {
    addGaugeFrame(parent, left, width);
    // The fill is inset by 1 and is 2 narrower than its frame: for a width of 80 it runs from 1 to
    // 79, so the frame shows at both ends. It starts empty until the caller sets its progress.
    const Image fill = setImage(parent, "image/ui/HeadUI_STA4.png").anchored(anchor::left).at(left + Point{1, 0});
    return makeWipeGauge(fill.sized(width - 2, 7), 0);
}

void addPlayerLine(Group panel, const Record& result) {
    constexpr double y = -123;
    const auto caption = [](int level) { return "プレイヤーLv" + std::to_string(level); };
    const int oldLevel = result["old_level"].integer();
    const Text label = newLabel(panel, caption(oldLevel), 14, {-248, y});
    const WipeGauge gauge = addGauge(panel, {-120, y}, 200);
    // Must stay ahead of fileCommanderGain, which replaces the numbers that commanderShare reads;
    // otherwise the gauge would start where it should end.
    gauge.setProgress(commanderShare());
    newLabel(panel, "next:" + result["need_exp"].text(), 11, {92, y});
    // The level is counted in a shared integer, since the callback cannot change its own captures
    // and copies of it must go on from the same count. With an old level of 12, two level-ups
    // write 13 and then 14. Without experience in the result the gauge simply stays.
    if (const auto gain = fileCommanderGain(result))
        runExperience(gauge, *gain, levelUpRise,
                      [label, caption, level = std::make_shared<int>(oldLevel)] { label.setText(caption(++*level)); });
}

// Sets the gauge to the unit's present share and runs it only when the result tells a gain; a unit
// without one keeps its standing gauge.
void showGrowth(WipeGauge gauge, std::string_view table, const Record& unit, const Record& gain) {
    gauge.setProgress(levelShare(table, unit["level"], unit["exp"]));
    if (gain.present()) runExperience(gauge, unitGain(table, gain, unit["level"]), levelUpRise);
}

// Captions and empty gauges are drawn before the member is looked up, so a place with nobody in
// it, or a member without a booster, still shows its frame at zero.
void addMemberRow(Group row, const Record& result, int no) {
    newLabel(row, "ダメージ", 9, {memberX + 22, -8});
    addGaugeFrame(row, {memberX + 64, -8}, gaugeWidth);
    newLabel(row, "経験値", 9, {memberX + 22, 8});
    const WipeGauge memberGauge = addGauge(row, {memberX + 64, 8}, gaugeWidth);
    newLabel(row, "経験値", 9, {boosterX + 20, 0});
    const WipeGauge boosterGauge = addGauge(row, {boosterX + 52, 0}, gaugeWidth);

    Record member = USER_DATA()[isProtagonist(no) ? "chara_players" : "charas"][no];
    if (member.absent()) return;
    // For a protagonist the team's gender goes into break_level, 1 when it is missing; this has to
    // happen before the icon is made from the record.
    if (isProtagonist(no)) member.set("break_level", result["team_data"]["gender"].orElse(1));
    newIcon(row, no, IconKind::Chara, {.record = member}).at(memberX, 0).scaledBy(0.8);
    newText(row, "0", {.size = 9, .outline = outlineFull}).at(memberX + 64 + gaugeWidth - 6, -8);
    showGrowth(memberGauge, levelTableOf(no), member, result["exp"][no]);

    const Record booster = member["fairy"];
    if (booster.empty()) return;
    newIcon(row, booster["no"], IconKind::Fairy, {.record = booster}).at(boosterX, 0).scaledBy(0.8);
    // Gains listed by the booster's own fid take precedence, since two boosters may share a
    // number. Only a result without that list is read by `no`.
    const Record byInstance = result["fairy_exp_fid"];
    showGrowth(boosterGauge, "fairy_lv_master", booster,
               byInstance.present() ? byInstance[booster["fid"].text()] : result["fairy_exp"][booster["no"].text()]);
}

} // namespace

void battleResultWindow(const Record& result, Group parent) {
    // These are new belongings and no gauge starts from them, so they can be filed before anything
    // is drawn.
    fileAll(result, {"new_items", "get_items", "get_special_drop", "new_chara", "new_fairy"});

    const Group panel = newGroup(parent).at(screen::center);
    addFrame(panel);
    addDrops(panel, result);
    addPlayerLine(panel, result);
    // Called after addPlayerLine, which has filed the commander's new experience by then.
    makeGlobalMenuUpdate(MenuRedraw::None);
    // Places count from 1, as the keys chara1 to chara6 do. Rows are 40 apart, from y -83 for the
    // first to 117 for the sixth.
    for (int place = 1; place <= teamPlaces; ++place)
        addMemberRow(newGroup(panel).at(0, -123 + 40 * place), result,
                     result["team_data"]["chara" + std::to_string(place)].integer());

    // Only now, for the gauges start from the records as they were before the battle.
    fileAll(result, {"level_up_chara", "level_up_fairy"});
    Push(setImage(panel, "image/ui/Win_chat_etc_close.png").at(260, -140), [panel] { panel.remove(); });
}

} // namespace torva
