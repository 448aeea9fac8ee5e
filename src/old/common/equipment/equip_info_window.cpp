/*
 * Shows one piece of equipment in a window: preview, labels, status, skills, the three growth
 * areas and the sell button. makeEquipInfoWindow creates the root group, ties an EquipDetail to it
 * and calls rebuildDetail, which rereads the record and redraws everything but the background and
 * open sub windows. The growth areas are filled by their own builders, which reach the shared
 * state through the detail and its parts. Closing runs through closeWindowFunc, which removes the
 * root and reports to the opener.
 */
#include "old/common/equipment/equip_info_window.hpp"

#include "base/strings.hpp"
#include "base/text_tools.hpp"
#include "core/csv.hpp"
#include "core/earlier_masters.hpp"
#include "core/earlier_words.hpp"
#include "core/layers.hpp"
#include "core/saved_files.hpp"
#include "core/settings.hpp"
#include "old/common/data/item_texts.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/equipment/equip_detail.hpp"
#include "old/common/equipment/equipment_requests.hpp"
#include "old/common/equipment/sell_window.hpp"
#include "old/common/figures/motion_chara.hpp"
#include "old/common/frame/story_progress.hpp"
#include "old/common/global_views/help_view.hpp"
#include "platform/tween.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/waiting_marks.hpp"
#include "toolkit/window.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

const Color darkBrown = rgb(52, 17, 20);
const Color subWindowColor = rgb(244, 210, 130);
constexpr double subWindowHeight = 190;
constexpr double statusListHeight = 86;
/// The mannequin data is drawn at the size of the hero figures; the detail shows it a little larger.
constexpr double mannequinScale = 1.2;
constexpr std::string_view shippedLevelTable = "csv/heroexptable";

// Attached to the root group, this shared pointer is what keeps the detail alive after
// makeEquipInfoWindow returns, and what closeEquipInfoWindow looks for.
struct Held {
    std::shared_ptr<EquipDetail> detail;
};

} // namespace

// Uses the "herolv" table when it has rows and otherwise builds the same kind of keyed rows from
// the shipped file. If that is empty too, levelTable receives an empty list.
growth::LevelTable equipmentLevelTable() {
    Record rows = csv_to_keyedArray("herolv");
    if (rows.isList() && !rows.values().empty()) return growth::levelTable(rows);
    rows = Record::list();
    const CsvRows lines = csv_to_array(loadSavedText(shippedLevelTable, Folder::Resources));
    for (std::size_t line = 1; line < lines.size(); ++line) {
        Record row = Record::map();
        for (std::size_t column = 0; column < std::min(lines[0].size(), lines[line].size()); ++column)
            row.set(lines[0][column], lines[line][column]);
        rows.push(row);
    }
    return growth::levelTable(rows);
}

// Fits the picture to the box by scaling each axis on its own: art 180 wide in a box of 90 gets
// 0.5. Art without a size falls back to artScale, which avoids a division by zero.
Button detailButton(Group parent, std::string_view image, std::string_view label, double textSize, Size box) {
    const Size art = sizeOf(findTexture(image));
    const double xScale = art.width > 0 ? box.width / art.width : artScale;
    const double yScale = art.height > 0 ? box.height / art.height : artScale;
    return makeGeneralButton(parent, image, label, {.size = textSize, .xScale = xScale, .yScale = yScale});
}

// Takes any node and makes a Button of its id, so callers need not keep the Button itself.
void greyButton(Node button, bool grey) {
    const Button face(button.id());
    if (grey)
        face.changeEffect();
    else
        face.resetEffect();
}

// Sets up what survives a rebuild: heroes, levels, the background and three groups for the
// content, the detail's back button and a sub window's back button. It does not draw the detail,
// because the area builders call weak_from_this, which works only once a shared_ptr owns the
// object.
EquipDetail::EquipDetail(Owner scene, Group root, Record record_, Record master_,
                         std::function<void(const Record&)> onClose, std::function<void()> endFunc,
                         std::optional<Point> center, std::optional<Size> size)
    : record(std::move(record_)), master(std::move(master_)), scene_(std::move(scene)), root_(root),
      onClose_(std::move(onClose)), endFunc_(std::move(endFunc)) {
    heroes = getHEROMASTER("all");
    levels = equipmentLevelTable();
    buildBackground(center, size);
    content_ = newGroup(root_);
    mainBack_ = newGroup(root_);
    subBack_ = newGroup(root_);
}

// Sets width_ and height_, from which the other builders take their positions. Without a given
// size it fills the space between header and footer: a screen 480 high with 40 and 50 gives a
// height of 390 and a centre at 235.
void EquipDetail::buildBackground(std::optional<Point> center, std::optional<Size> size) {
    const Size screen = screen::size();
    const double header = setting().HEADER_HEIGHT;
    height_ = size ? size->height : screen.height - header - setting().FOOTER_HEIGHT;
    width_ = size ? size->width : screen.width;
    background_ = newGroup(root_).at(center.value_or(Point{screen.width / 2, header + height_ / 2}));
    touchOff(background_);
    const Image picture = setImage(background_, "image/ui/bg/chara.png");
    picture.setScale(width_ / std::max(1.0, picture.width()), height_ / std::max(1.0, picture.height()));
}

// Redraws the detail from the stored record; called first by makeEquipInfoWindow and again after
// each change. Once the root is gone it does nothing, so a late callback may call it.
void EquipDetail::rebuildDetail() {
    if (!root_.alive()) return;
    if (record["id"].present()) {
        const Record read = loadEquipsData(record["id"].integer64());
        // A record read without an item number is not taken over, so the detail goes on showing
        // the one it has.
        if (read["no"].integer() != 0) record = read;
    }
    // An open sub window hangs on the root and not on content_, so it survives the redraw. Its
    // handles must be carried over the reset of parts, or clearSubWindows could no longer find it.
    // subBack_ is left alone for the same reason.
    const Group subWindow = parts.subWindow;
    const Group skillWindow = parts.wazaKyouka;
    parts = {};
    parts.subWindow = subWindow;
    parts.wazaKyouka = skillWindow;
    content_.removeChildren();
    mainBack_.removeChildren();
    content_.setPosition(background_.position());
    mainView_ = newGroup(content_).named("equipDetail");
    // Almost invisible at an alpha of 1/255; it is there to give touchOff the whole face of the
    // detail.
    touchOff(newRect(mainView_, width_, height_).withAlpha(1.0 / 255));
    setBackButton(mainBack_,
                  [this] {
                      if (mainView_.alive()) closeWindowFunc();
                  })
        .at(background_.x() - width_ / 2 + 20, background_.y() - height_ / 2 + 20)
        .named("equipDetailBack");
    // The preview comes before the labels, because buildLabels reads the genderSwitch_ that it
    // sets.
    buildPreview();
    buildLabels();
    buildStatusBlock();
    buildAreaFrames();
    buildSellButton();
    // The areas have just been drawn anew and visible, so they are hidden again while a sub window
    // is open.
    if (parts.subWindow.alive() || parts.wazaKyouka.alive()) hideAreas();
    // Runs after each rebuild, not just the first.
    if (endFunc_) endFunc_();
}

// Types 101 to 104 are shown worn by a mannequin, others as a picture. Each rebuild chooses the
// gender afresh, so a switch made by the player lasts until the next one.
void EquipDetail::buildPreview() {
    const int type = master["type"].integer();
    if (type >= 101 && type <= 104) {
        const growth::Mannequin chosen = growth::mannequinFor(master, heroes, record);
        gender_ = chosen.gender;
        genderSwitch_ = chosen.switchable;
        mannequin_ = newGroup(mainView_);
        drawMannequin();
        if (!genderSwitch_) return;
        const Button button = detailButton(mainView_, "image/ui/button/button_r_l.png", "性別", 11, {50, 20})
                                  .at(-width_ / 2 + 28, top() + 84)
                                  .named("genderSwitch");
        // Blue marks the female figure. It is called once by hand for the starting gender, then
        // after each press.
        const auto tint = [button, this] {
            if (gender_ == "f")
                button.changeEffect(Filter::Blue);
            else
                button.resetEffect();
        };
        tint();
        button.onPress([this, tint] {
            gender_ = gender_ == "f" ? "m" : "f";
            tint();
            drawMannequin();
        });
        return;
    }
    Image picture = setImage(mainView_, fmt::format("image/document/previewthum/{}.png", master["no"].integer()));
    // A piece without a picture of its own gets the general one; the failed image is removed first
    // so that it does not stay in the view.
    if (picture.nonImg()) {
        picture.remove();
        picture = setImage(mainView_, "image/ui/general/nothumLarge.png");
    }
    // Half the width less 30: a detail 320 wide shows the picture 130 wide, centred in the left
    // half.
    const double size = width_ / 2 - 30;
    picture.setScale(size / std::max(1.0, picture.width()));
    picture.withAlpha(0.95).at(-width_ / 4, top() + 30 + size / 2);
    buildWearerMark({-width_ / 2 + 26, top() + 128});
}

// Empties the group and draws podium, figure and wearer mark again, which makes it usable for both
// the first drawing and a gender switch.
void EquipDetail::drawMannequin() {
    mannequin_.removeChildren();
    const int grade = master["grade"].integer();
    const Point foot{-width_ / 4, top() + 150};
    setImage(mannequin_, growth::podiumFor(grade)).at(foot.x, foot.y - 2);
    // One host serves the mannequins of all details, as it is created at the first drawing and
    // kept from then on.
    static const auto host = std::make_shared<MotionHost>();
    // Dressed in this piece alone: its number goes in as the armor, with weapon and helmet at 0.
    Chara chara = newChara(host, mannequin_, "mannequin_" + gender_, "idle",
                           CharaOutfit{.weaponType = "", .weapon = 0, .armor = master["no"].integer(), .helmet = 0});
    chara.setScale(chara.xScale() * mannequinScale, chara.yScale() * mannequinScale);
    chara.at(foot);
    // Has to be repeated here, because the mark lies in the group that was emptied above.
    buildWearerMark({-width_ / 2 + 26, top() + 124});
}

// Draws the hero who wears the piece, with an "E" at the upper left and the name below. A heroNo
// of 0 means nobody wears it, and nothing is drawn.
void EquipDetail::buildWearerMark(Point place) {
    const int wearer = record["heroNo"].integer();
    if (wearer == 0 || !heroes.isMap()) return;
    // On the mannequin the mark goes into its group, so that a gender switch clears it too; for
    // other pieces that group does not exist.
    const Group parent = mannequin_.alive() ? mannequin_ : mainView_;
    const HeroThumb thumb = makeHeroThum(parent, Record(wearer), HeroThumbOptions::none());
    thumb.group.setScale(thumb.group.xScale() * 0.6);
    thumb.group.at(place);
    // Measured after the scaling by 0.6, so the "E" and the name keep to the edges of the thumb as
    // shown.
    const double half = thumb.getHeight() * thumb.group.yScale() / 2;
    drawText(parent, "E", {.size = 14, .color = rgb(0, 255, 0), .outline = Outline::Full})
        .at(place.x - half + 4, place.y - half + 4);
    drawText(parent, growth::givenName(heroes[std::to_string(wearer)]["name"]), {.size = 8})
        .at(place.x, place.y + half + 6);
}

// Draws the restrictions, the icon strip, the help button and, for some pieces, the cut-in button.
void EquipDetail::buildLabels() {
    const double left = -width_ / 2;
    const std::string sex = master["onlySex"].text();
    const bool sexLabel = sex.find('f') != std::string::npos || sex.find('m') != std::string::npos;
    // The letter f is tested first, so a text holding both letters gets the female label.
    if (sex.find('f') != std::string::npos)
        newText(mainView_, "女性専用", {.size = 10, .color = white, .outline = rgb(255, 40, 40)})
            .anchored(anchor::left)
            .at(left + 48, top() + 30);
    else if (sex.find('m') != std::string::npos)
        newText(mainView_, "男性専用", {.size = 10, .color = white, .outline = rgb(40, 40, 255)})
            .anchored(anchor::left)
            .at(left + 48, top() + 30);
    // If several heroes are listed, the first one gives the name on the label.
    const std::vector<int> only = growth::listedNumbers(master["onlyEquip"]);
    if (!only.empty())
        drawText(mainView_, growth::givenName(heroes[std::to_string(only.front())]["name"]) + "専用",
                 {.size = 9, .outline = Outline::Full})
            .anchored(anchor::right)
            .at(-4, top() + 30);
    std::vector<std::string> icons;
    if (master["type"].integer() > 0)
        icons.push_back(fmt::format("image/ui/hero/ico/s_{}.png", master["type"].integer()));
    if (master["attribute"].integer() > 0)
        icons.push_back(fmt::format("image/ui/general/attribute/{}.png", master["attribute"].integer()));
    if (master["attackType"].is("m")) icons.push_back("image/ui/general/magic.png");
    if (!icons.empty()) {
        // Leaves room for what stands to the left: 55 for a gender switch, otherwise 48 for a sex
        // label. With a width of 320 and a label the first icon is at -160 + 56 + 48 = -56, and
        // the next follow 25 apart.
        const double start = left + 56 + (genderSwitch_ ? 55 : sexLabel ? 48 : 0);
        // The strip starts 44 from the left edge and is half the width less 44, so it ends at the
        // middle of the detail.
        newRect(mainView_, width_ / 2 - 44, 18)
            .anchored(anchor::left)
            .at(left + 44, top() + 10)
            .filled(black)
            .withAlpha(70.0 / 255);
        double x = start;
        for (const std::string& path : icons) {
            const Image icon = setImage(mainView_, path);
            icon.setScale(18 / std::max(1.0, icon.height()));
            icon.at(x, top() + 10);
            x += 25;
        }
    }
    const Image help = setImage(mainView_, "image/ui/button/help_bt.png").named("equipHelp");
    const double helpScale = artScale * 0.4;
    help.at(left + 14, top() + 53);
    // Starts at 0.3 of its final scale, from which the tween lets it pop up.
    help.setScale(helpScale * 0.3);
    tween::to(help, {.time = 350, .scale = helpScale, .easing = Easing::OutBack});
    Push(help, [] { makeHelpView("equip"); });
    // The button needs both a hero the piece is reserved for and a skill.
    if (!only.empty() && master["skillUID"].number() > 0) {
        const Image cutin = setImage(mainView_, "image/ui/button/human_bt.png").named("equipCutin");
        cutin.setScale(helpScale);
        cutin.at(left + 14 + 135, top() + 53);
        Push(cutin, [this] { openCutin(); });
    }
}

// Asks for the name of the cut-in picture and shows it over the whole screen until it is tapped.
// The callback captures the root and the hero list instead of this, so it does not reach into the
// detail.
void EquipDetail::openCutin() {
    const std::vector<int> only = growth::listedNumbers(master["onlyEquip"]);
    retryGetDBdata(
        root_, equipment_requests::equipmentScript, equipment_requests::cutinName(master["no"].integer()),
        [only, root = root_](const Record& reply) {
            const Group overlay = newGroup(root).named("equipCutinView");
            const Size screen = screen::size();
            const Image back = setImage(overlay, "image/title/bg.png").at(screen::middle());
            back.setScale(screen.width / std::max(1.0, back.width()), screen.height / std::max(1.0, back.height()));
            touchOff(back);
            Image picture;
            if (const auto path = growth::cutinPicture(reply["cutname"])) {
                picture = setImage(overlay, *path);
                if (picture.nonImg()) picture.remove();
            }
            // Covers both a reply without a picture name and a picture that failed to load, as
            // neither leaves a living image. The first listed hero's picture is used then.
            if (!picture.alive())
                picture = setImage(overlay,
                                   fmt::format("image/document/chara_b/{}@ika.png", only.empty() ? 0 : only.front()));
            picture.at(screen::middle()).named("cutinPicture");
            // Read before the scale is reduced, since it is the size the picture grows back to.
            const double size = picture.xScale() * 0.9;
            tween::from(back, {.time = 200, .alpha = 0});
            picture.setScale(size * 0.3);
            picture.setAlpha(0);
            tween::to(picture, {.time = 200, .scale = size});
            tween::to(picture, {.time = 300, .alpha = 1});
            onTappedOrBack(picture, [overlay] { overlay.removeChildren(); });
        });
}

// Draws the name, the status list and the skill row. The group has to be stored in parts first,
// because drawStatusList looks for it there.
void EquipDetail::buildStatusBlock() {
    parts.statusBlock = newGroup(mainView_).at(width_ / 4, top() + 74);
    const Image base = setImage(parts.statusBlock, "image/ui/hero/status_base.png");
    const double blockWidth = base.getWidth();
    const double blockHeight = base.getHeight();
    // The color counts from 1, so the suffix is one less: 3 is shown as "+2", while 1 or a missing
    // value shows none.
    const std::string name = master["name"].text() +
                             (record["color"].integer(1) > 1 ? fmt::format("+{}", record["color"].integer(1) - 1) : "");
    newText(parts.statusBlock, name, {.size = 14, .color = white, .outline = darkBrown})
        .at(0, -blockHeight / 2 + 12)
        .fitWidth(blockWidth - 28)
        .named("equipName");
    drawStatusList();
    loadSkillMaster(scene_, record["no"], [](const Record&) {});
    buildSkillRow(*this, parts.statusBlock, {0, blockHeight / 2 - 16}, blockWidth);
}

// Can be called again on its own to refresh the numbers without rebuilding the detail; without a
// status block it does nothing.
void EquipDetail::drawStatusList() {
    if (!parts.statusBlock.alive()) return;
    // parts.statusList is the inner, scrolled group. Its parent, the mask, has to go with it, or
    // an empty one would be left behind at each redraw.
    if (parts.statusList.alive()) parts.statusList.parent().remove();
    const double blockWidth = 150;
    const Group host = newGroup(parts.statusBlock).at(-blockWidth / 2, -48);
    const Group rows = newGroup(host);
    parts.statusList = rows;
    drawText(rows, getWord("power") + " " + record["power"].text("0"), {.size = 12, .color = rgb(255, 255, 0)})
        .anchored(anchor::left)
        .at(10, 6);
    // Lines stand at 19, 30, 41 and so on; the seventh, at 85, reaches the end of the 86 high
    // view, and longer lists have to be scrolled.
    double y = 19;
    for (const auto& line : growth::detailStatusLines(record, master)) {
        drawText(rows, line.label, {.size = 10}).anchored(anchor::left).at(10, y);
        drawText(rows, line.value, {.size = 11}).anchored(anchor::right).at(blockWidth - 12, y).scaledBy(0.8, 1);
        y += 11;
    }
    sc::set({.group = rows,
             .maskGroup = host,
             .controlRect = {blockWidth / 2, 0, blockWidth, statusListHeight},
             .scroll = scrollbar::thin(2)});
}

void EquipDetail::buildAreaFrames() {
    struct Frame {
        // Points into parts, so the loop stores each new group where the builders and hideAreas
        // find it.
        Group* group;
        std::string_view base;
        std::string_view icon;
        // Owns its text, as getWord's result would be gone after this table is built; the views
        // beside it refer to literals.
        std::string caption;
        double y;
    };
    const Frame frames[] = {
        {&parts.zyukurenGroup, "base1", "icon_proficiency", getWord("lv"), proficiencyAreaY},
        {&parts.kaziGroup, "base1", "icon_sublimation", getWord("evoname"), evolutionAreaY},
        {&parts.mixGroup, "base2", "icon_training", getWord("mix"), forgingAreaY},
    };
    // All three groups and their frames exist before the first builder below runs.
    for (const Frame& frame : frames) {
        *frame.group = newGroup(mainView_).at(0, frame.y);
        const Image base = setImage(*frame.group, fmt::format("image/ui/equip/{}.png", frame.base));
        const double halfHeight = base.getHeight() / 2;
        const Image icon = setImage(*frame.group, fmt::format("image/ui/equip/{}.png", frame.icon));
        icon.setScale(18 / std::max(1.0, icon.height()));
        icon.at(-areaWidth / 2 + 14, -halfHeight + 11);
        drawText(*frame.group, frame.caption, {.size = 14})
            .withAlpha(230.0 / 255)
            .anchored(anchor::left)
            .at(-areaWidth / 2 + 26, -halfHeight + 11);
    }
    buildProficiencyArea(*this, parts.zyukurenGroup);
    buildEvolutionArea(*this, parts.kaziGroup);
    buildForgingArea(*this, parts.mixGroup);
}

void EquipDetail::buildSellButton() {
    // A piece opened by its number alone has neither id nor level and cannot be sold; nor can
    // anything before the tutorial is over.
    if (record["id"].absent() || record["lv"].absent() || !tutorialEndCheck()) return;
    detailButton(mainView_, "image/ui/button/button_r.png", "売却", 13, {56, 20})
        .at(width_ / 2 - 32, height_ / 2 - 11)
        .named("equipSell")
        .onPress([this] {
            makeSellWindow("eq", {record}, [weak = weak_from_this()](const Record& result) {
                const auto detail = weak.lock();
                if (!detail || !result["sellDone"].isSet()) return;
                // Copied first, because closeWindowFunc clears the field. Closing already reports
                // once; the sold record then follows as a second call, marked with the mode
                // "sellDone".
                const auto onClose = detail->onClose_;
                detail->closeWindowFunc();
                if (!onClose) return;
                Record sold = result.clone();
                sold.set("mode", "sellDone");
                onClose(sold);
            });
        });
}

// Hides the areas without removing them, so that showAreas can bring them back without new
// requests to the server.
void EquipDetail::hideAreas() const {
    for (const Group& area : {parts.zyukurenGroup, parts.kaziGroup, parts.mixGroup})
        if (area.alive()) area.setVisible(false);
}

void EquipDetail::showAreas() const {
    for (const Group& area : {parts.zyukurenGroup, parts.kaziGroup, parts.mixGroup})
        if (area.alive()) area.setVisible(true);
}

// Removes the sub windows and their back button but does not show the areas again; the caller does
// that through showAreas or a rebuild.
void EquipDetail::clearSubWindows() {
    subBack_.removeChildren();
    if (parts.subWindow.alive()) parts.subWindow.remove();
    if (parts.wazaKyouka.alive()) parts.wazaKyouka.remove();
    parts.subWindow = {};
    parts.wazaKyouka = {};
}

// Builds an empty sub window and returns it. It does not enter the group in parts: the caller has
// to, or rebuildDetail will not hide the areas behind it and clearSubWindows will not remove it.
Group EquipDetail::makeSubWindow(std::string_view title, bool animate, std::function<void()> onBack) {
    subBack_.removeChildren();
    const Point middle = screen::middle();
    const Group group = newGroup(root_).at(middle.x, middle.y + 45);
    const double width = width_ * 0.95;
    const GeneralWindow window = makeGeneralWindow(group, {.width = width, .height = subWindowHeight});
    touchOff(window);
    newRect(group, width - 8, subWindowHeight - 8).filled(subWindowColor).withAlpha(0.9);
    const WindowTitle plate = setWindowTitle(group, title).scaledBy(0.8);
    // Adds half the plate's width, so that its left edge stays 4 inside the window however long
    // the title is.
    plate.at(-width / 2 + 4 + plate.contentBounds().width() / 2, -subWindowHeight / 2 + 4);
    // Takes the same place as the detail's own back button, so that back leads out of the sub
    // window first.
    setBackButton(subBack_, std::move(onBack))
        .at(background_.x() - width_ / 2 + 20, background_.y() - height_ / 2 + 20)
        .named("subWindowBack");
    if (animate) {
        // Starts flat, half transparent and 50 above its place; the two tweens then slide it down
        // and unfold it.
        group.setYScale(0.01);
        group.setAlpha(0.5);
        group.moveBy(0, -50);
        tween::to(group, {.time = 200, .y = middle.y + 45, .easing = Easing::OutExpo});
        tween::to(group, {.time = 200, .delay = 50, .yScale = 1, .alpha = 1, .easing = Easing::OutExpo});
    }
    return group;
}

// Removes the window and reports to the opener. With perantRemakeFlag set the result carries
// "remake" and the piece's id as "startId"; otherwise it is an empty map.
void EquipDetail::closeWindowFunc() {
    // The coin exchange must not reopen the skills of a detail that has gone.
    setChargeFunc();
    clearSubWindows();
    // Everything needed after the removal is copied to locals, since removing the root may release
    // the last pointer to this object.
    const Group root = root_;
    const auto onClose = onClose_;
    const Record result = perantRemakeFlag ? Record::map({{"remake", true}, {"startId", record["id"]}}) : Record::map();
    // Cleared before the callback runs, so that closing a second time does not report again.
    onClose_ = {};
    root.remove();
    if (onClose) onClose(result);
}

// Accepts a whole record or just an item number. For a number of 0 or an item without a type it
// returns an empty group, and onClose is not called.
Group makeEquipInfoWindow(Owner scene, Group parent, const Record& equipment, const EquipInfoPlace& place,
                          std::function<void(const Record& result)> onClose, EquipInfoOptions options) {
    // A copy, so the opener's record does not share changes with the detail.
    const Record record = equipment.isMap() ? equipment.clone() : Record::map({{"no", equipment}});
    const Group root = newGroup(parent).named("makeEquipInfoWindow");
    if (record["no"].integer() == 0) return root;
    const Record master = getITEMMASTER(record["no"]);
    if (master["type"].absent()) return root;
    std::optional<Size> size;
    // One given side is enough; the other takes the full width, or the height between header and
    // footer. With neither, buildBackground works out both.
    if (place.width || place.height) {
        const Size screen = screen::size();
        size = Size{place.width.value_or(screen.width),
                    place.height.value_or(screen.height - setting().HEADER_HEIGHT - setting().FOOTER_HEIGHT)};
    }
    // If the scene has gone, the new root takes its place as the owner.
    auto detail = std::make_shared<EquipDetail>(scene.alive() ? scene : Owner(root), root, record, master,
                                                std::move(onClose), std::move(options.endFunc), place.center, size);
    // Attached before the first drawing, so that an endFunc which closes the window already finds
    // it.
    root.attach<Held>(Held{detail});
    detail->rebuildDetail();
    return root;
}

// Closes from outside with the same report as the back button. A group without a detail, such as
// the empty one returned for an unknown item, is left as it is.
void closeEquipInfoWindow(Group window) {
    if (auto* held = window.attached<Held>()) held->detail->closeWindowFunc();
}

} // namespace torva::old
