/*
 * Builds detail panels out of a picture and a `DetailPanel`, which draws the name bar, the dark
 * area and the listed sections. The three public functions look up the master record, draw the
 * picture first so that the panel lies over it, then attach the `DetailPanel` and call `build`.
 * Sections stack downwards through a shared cursor, `y_`, while the foot sections stand at fixed
 * heights and leave it alone. Switching pages empties one group and runs through the sections
 * again.
 */
#include "scenes/common/units/unit_panels.hpp"

#include "core/game_state.hpp"
#include "core/units.hpp"
#include "scenes/common/units/skill_views.hpp"
#include "scenes/common/units/status_rows.hpp"
#include "toolkit/button.hpp"
#include "toolkit/content_list.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/icon_info.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

constexpr Color headerColor = rgb(255, 230, 60);
constexpr Color panelFill = black.withAlpha(0.65);
// Shared by all the panels: the area is measured upwards from here, so a height of 200 puts its
// top at -45 and one of 180 at -25.
constexpr double areaBottom = 155;
constexpr double footY = 135;
constexpr double nameBarHeight = 18;
constexpr double margin = 5;

enum class Subject { Equip, Fairy, Chara, Item };

// Lets a caller pass one list of sections for different subjects. The default branch covers the
// sections that only equipment and boosters have, so a new section lands there unless it gets a
// case of its own.
bool suits(PanelSection section, Subject subject) {
    using enum PanelSection;
    const bool piece = subject == Subject::Equip || subject == Subject::Fairy;
    switch (section) {
    case Info:
    case Button: return true;
    case Status: return subject != Subject::Item;
    case Skill: return subject == Subject::Chara;
    case Material: return subject != Subject::Chara;
    case BoxInfo: return subject == Subject::Item;
    default: return piece;
    }
}

// The press handlers capture `this`, so the object has to live as long as the images it draws;
// attaching it to the panel's group ties the two together.
class DetailPanel {
public:
    DetailPanel(Group root, Subject subject, Record record, Record master, PanelOptions options)
        : root_(root), subject_(subject), record_(std::move(record)), master_(std::move(master)),
          options_(std::move(options)), width_(subject == Subject::Chara ? 170 : 130),
          areaTop_(areaBottom - (subject == Subject::Equip ? 200 : 180)) {}

    /// Goes over the picture that the caller has drawn.
    void build(std::string_view name) {
        // The bar's middle lies half its height above the area, so its lower edge meets the area's
        // top. For an avatar the bar is hidden, and with it the power text that `addStatus` puts
        // there.
        nameBar_ = newGroup(root_).at(0, areaTop_ - nameBarHeight / 2).shown(!isAvatar(record_));
        newRect(nameBar_, width_, nameBarHeight).filled(black.withAlpha(0.8));
        // A character's name gets 90 of the 160 between the margins, as the power text takes up to
        // 68 at the right end.
        newLabel(nameBar_, name, 11, {left(), 0}).fitWidth(subject_ == Subject::Chara ? 90 : width_ - 2 * margin);
        newRect(root_, width_, areaBottom - areaTop_).anchored(anchor::top).at(0, areaTop_).filled(panelFill);
        // Only this group is emptied when the page changes; the name bar, the area and the toggle
        // belong to the root and stay.
        page_ = newGroup(root_);
        if (!options_.changeInfo.empty()) addToggle();
        drawPage();
    }

private:
    // The text's left edge, measured from the panel's centre: 5 - 65 = -60 at a width of 130, and
    // -80 at 170.
    [[nodiscard]] double left() const { return margin - width_ / 2; }

    void addToggle() {
        const Image toggle =
            subject_ == Subject::Item
                ? setImage(root_, "image/ui/btn_change.png").at(0, footY - 22)
                : setImage(root_, "image/ui/status_formation2.png").scaledBy(-0.8, 0.8).at(0, footY + 8);
        // Replaces the x of 0 given above, for either image: 53 at a width of 130, 73 at 170.
        toggle.named("pageToggle").setX(width_ / 2 - 12);
        Push(toggle, [this] {
            secondPage_ = !secondPage_;
            drawPage();
        });
    }

    // The cursor has to go back to the top before the sections are added, or the second page would
    // start below the first. Sections appear in the caller's order.
    void drawPage() {
        page_.removeChildren();
        y_ = areaTop_ + 4;
        for (const PanelSection section : secondPage_ ? options_.changeInfo : options_.defaultInfo)
            if (suits(section, subject_)) addSection(section);
    }

    // Equipment and boosters keep passive skills under "passive_skill" and get icons of 25; a
    // character's active and passive ones share a single row of 40.
    void addSection(PanelSection section) {
        switch (section) {
        case PanelSection::Status: return addStatus();
        case PanelSection::EquipSkill: return addAbilities("【アビリティ】", record_["sid"]);
        case PanelSection::Gem: return addAbilities("【プラグイン】", record_["gem_sid"]);
        case PanelSection::PassiveSkill: return addSkills({record_["passive_skill"]}, 25);
        case PanelSection::Skill: return addSkills({record_["active_skill_data"], record_["passive_skill_data"]}, 40);
        case PanelSection::Info: return addInfo();
        case PanelSection::Material: return addMaterials();
        case PanelSection::GemSlot: return addGemSlots();
        case PanelSection::Button: return addButton();
        case PanelSection::PluginSet: return addPluginSlots();
        case PanelSection::BoxInfo: return addBoxInfo();
        }
    }

    /// Takes up that much height, and gives its middle.
    double advance(double height) { return (y_ += height) - height / 2; }

    Text addHeader(std::string_view text) { return newLabel(page_, text, 8, {left() - 3, advance(11)}, headerColor); }

    // Only equipment and boosters have a bonus here. It stands on a second line, which is why the
    // rows grow from 10 to 15 when there is one.
    void addStatus() {
        addHeader("【ステータス】");
        const bool isChara = subject_ == Subject::Chara;
        const auto types = subject_ == Subject::Fairy ? fairyStatuses() : statusesInDisplayOrder();
        const Record bonus = isChara ? Record() : record_["skill_status"];
        const double rowHeight = !bonus.empty() ? 15 : isChara ? 14 : 10;
        newStatusRows(page_, record_, types,
                      {.columnWidth = width_ / 2 - margin - 3,
                       .columnGap = 6,
                       .rowHeight = rowHeight,
                       .size = isChara ? 10.0 : 8.0,
                       .bonus = bonus,
                       .bonusBelow = true})
            .at(left(), y_);
        // The rows wrap into a new column after five, the style's default, so the block is never
        // taller than that: four rows of 15 take 60, and eight rows of 10 take 50. A different
        // `rowsPerColumn` would need the same change here.
        advance(rowHeight * std::min<double>(types.size(), 5));
        // The text lives in the name bar, which outlasts the page. Without the check, each return
        // to the status page would lay another one on top.
        if (isChara && !power_.alive())
            power_ = newText(nameBar_, "戦闘力:" + record_["fp"].text("0"), {.size = 9, .color = rgb(0, 255, 255)})
                         .anchored(anchor::right)
                         .at(-left(), 0)
                         .fitWidth(68);
    }

    void addAbilities(std::string_view header, const Record& numbers) {
        addHeader(header);
        const Group row = newGroup(page_).at(left(), advance(15));
        for (const Record& no : numbers.valuesByKey()) {
            const Record ability = _getMaster("equip_skill_master", no);
            if (ability.absent()) continue;
            // Counting the buttons already in the row, and not the numbers read, leaves no gap for
            // a number without a master record: the centres are 19.5, 60, 100.5 and so on.
            const double x = 19.5 + 40.5 * row.childCount();
            makeGeneralButton(row, "image/ui/btn_search3.png", ability["name"].text())
                .withScale(0.65)
                .at(x, 0)
                .onPress([ability] { showUniqueSkill(ability); });
        }
        if (row.childCount() == 0) newLabel(row, "無し", 8, {2, 0});
        squeeze(row);
    }

    void addSkills(std::initializer_list<Record> lists, double size) {
        // Checked before the header is added, so that a unit without skills takes up no height at
        // all.
        if (std::ranges::all_of(lists, &Record::empty)) return;
        addHeader("【スキル】");
        const Group row = newGroup(page_).at(left(), advance(size + 1));
        for (const Record& skills : lists)
            for (const Record& skill : skills.valuesByKey()) {
                // Centres are half an icon in from the left, then one icon and a gap of 4 apart:
                // 12.5, 41.5 for size 25.
                const double x = size / 2 + (size + 4) * row.childCount();
                newSkillIcon(row, skill, size).at(x, 0);
            }
        squeeze(row);
    }

    void addInfo() {
        addHeader("【詳細】");
        const double wrap = subject_ == Subject::Chara ? 150 : 115;
        // The paragraph is created before `advance` runs, so it starts at the old `y_`; its
        // measured height then moves the cursor, however many lines the text wraps into.
        advance(newParagraph(page_, master_["info"].text(), 8, {left(), y_}, wrap).getHeight() + 3);
    }

    void addMaterials() {
        addHeader("【必要素材】");
        const Group row = newGroup(page_).at(left(), advance(46) - 5);
        // Each material is a pair: the item's number at 1 and the amount needed at 2.
        for (const Record& material : master_["materials"].valuesByKey()) {
            const double x = 19 + 41.0 * row.childCount();
            newIcon(row, material[1], IconKind::Item, {.showInfo = true, .costNum = material[2].number()})
                .withScale(0.8)
                .at(x, 0);
        }
        squeeze(row);
    }

    void addGemSlots() {
        const Text header = addHeader("【プラグインスロット】");
        newLabel(page_, " × " + master_["gem_slot"].text("0"), 8, rightOf(header));
    }

    // Stands at the foot without moving the cursor. The button is drawn even when it has no
    // action.
    void addButton() {
        const Button button =
            makeGeneralButton(page_, "image/ui/btn_1.png", options_.buttonText).withScale(0.8).at(0, footY + 4);
        if (options_.pushFunc) button.onPress(options_.pushFunc);
    }

    // A slot has three looks: no positive "gem_sid" gives the open slot's image, a known gem its
    // own icon, and a gem number without a master record the "off" image. Slots are keyed from 1.
    [[nodiscard]] std::string pluginImage(int slot) const {
        if (record_["gem_sid"][slot].number() <= 0) return "image/ui/plugin_on.png";
        const Record gem = _getMaster("gem_master", record_["gem_no"][slot]);
        return gem.present() ? itemIconPath(gem["image_no"]) : "image/ui/plugin_off.png";
    }

    void addPluginSlots() {
        const int slots = master_["gem_slot"].integer();
        for (int slot = 1; slot <= slots; ++slot) {
            const Image image = setImage(page_, pluginImage(slot)).sized(30, 30).named("plugin" + std::to_string(slot));
            // Centres the row for any number of slots, 40 apart: two stand at -20 and 20, three at
            // -40, 0 and 40.
            image.at(40 * (slot - (slots + 1) / 2.0), footY);
            if (options_.onPluginSlot) Push(image, [this, slot] { options_.onPluginSlot(slot); });
        }
    }

    void addBoxInfo() {
        const Image button = setImage(page_, "image/ui/Arena_info.png").scaledBy(0.7).at(52, footY + 4);
        // `pushFunc` serves only as a switch here: the press shows the box's contents and does not
        // call it.
        if (options_.pushFunc) Push(button, [this] { showBoxContents(root_, master_["no"]); });
    }

    /// Keeps a row of any length within the area.
    void squeeze(Group row) const {
        // Measures the finished row, so it has to be called after the last child is added. It only
        // shrinks: a row 240 wide in a panel of 130 has room for 120 and is scaled by 0.5.
        const double room = width_ - 2 * margin;
        if (row.width() > room) row.setScale(room / row.width());
    }

    Group root_;
    Subject subject_;
    Record record_;
    Record master_;
    PanelOptions options_;
    double width_;
    double areaTop_;

    Group nameBar_;
    // Alive once the status page of a character has been drawn.
    Text power_;
    Group page_;
    bool secondPage_ = false;
    double y_ = 0; ///< Where the next section starts.
};

// The badges sit on the picture's corners: at a size of 80 the grade goes to (40, 40) and the
// model number to (-40, -40). A record without a grade, or without a positive model number, gets
// no such badge.
void addPicture(Group panel, const Record& imageNo, double size, double y, const Record& grade = {},
                const Record& modelNo = {}) {
    const Group picture = newGroup(panel).at(0, y);
    const auto addBadge = [&](std::string_view family, const Record& variant, Point corner, double offset) {
        setImage(picture, fmt::format("image/document/icon/frame/{}_{}.png", family, variant.text()))
            .anchored(corner)
            .at(offset, offset)
            .scaledBy(0.7);
    };
    setImage(picture, itemIconPath(imageNo)).sized(size, size);
    if (grade.present()) addBadge("grade", grade, anchor::bottomRight, size / 2);
    if (modelNo.number() > 0) addBadge("model_no", modelNo, anchor::topLeft, -size / 2);
}

} // namespace

// A booster's picture goes by its own number, a piece of equipment's by the master's "image_no"
// with its number as the fallback. The smaller equipment picture stands higher because that area
// starts 20 further up.
Group makeEquipStatus(Group parent, const Record& equipOrFairy, PanelOptions options) {
    const Group panel = newGroup(parent);
    const bool booster = isFairy(equipOrFairy);
    const Record no = equipOrFairy["no"];
    const Record master = _getMaster(booster ? "fairy_master" : "equip_master", no);
    if (booster)
        addPicture(panel, no, 100, -100, master["rank"]);
    else
        addPicture(panel, master["image_no"].orElse(no), 80, -111, master["grade"], master["model_no"]);
    panel
        .attach<DetailPanel>(panel, booster ? Subject::Fairy : Subject::Equip, equipOrFairy, master, std::move(options))
        .build(master["name"].text());
    return panel;
}

Group makeCharaStatus(Group parent, const Record& chara, PanelOptions options) {
    const Group panel = newGroup(parent);
    // The shift makes the extra width go to the right: the left edge is 19 - 85 = -66, close to
    // the -65 of the narrower panels.
    const Group body = newGroup(panel).at(19, 0);
    // An avatar's own number is under "no", while the portrait lookups take it as "avatar_no".
    const Record look = isAvatar(chara) ? Record::map({{"avatar_no", chara["no"]}}) : chara;
    const Record master = portraitMaster(look);
    const Record place = master["info_pos"];
    // The clip gets a group of its own, so that it cuts the portrait and not the sections drawn
    // into `body`.
    const Group window = newGroup(body);
    window.setClip({-91, -160, 85, areaBottom});
    // "info_pos" holds x, y and scale at 1 to 3; without a scale the portrait is drawn at half
    // size.
    setImage(window, portraitPath(look)).at(place[1].number(), place[2].number() - 85).withScale(place[3].number(0.5));
    const Record named = isAvatar(chara) ? master : _getMaster("chara_master", chara["no"]);
    panel.attach<DetailPanel>(body, Subject::Chara, chara, master, std::move(options)).build(named["name"].text());
    return panel;
}

Group makeItemInfo(Group parent, const Record& item, PanelOptions options) {
    const Group panel = newGroup(parent);
    const Record master = _getMaster("item_master", item["no"]);
    addPicture(panel, item["no"], 100, -100);
    panel.attach<DetailPanel>(panel, Subject::Item, item, master, std::move(options)).build(master["name"].text());
    return panel;
}

} // namespace torva
