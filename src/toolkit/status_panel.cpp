/*
 * Draws the detail panel of a unit, a piece of equipment, a stackable thing or a skill. A
 * short-lived builder makes the picture first, then an info group for the smaller texts, then the
 * parts that suit the kind, and hands back only the panel's group. The options can turn the plain
 * figures into a preview: gains from a rank, a break or levels are added and coloured, and another
 * character can serve as the yardstick.
 */
#include "toolkit/status_panel.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/text_table.hpp"
#include "core/units.hpp"
#include "core/vocabulary.hpp"
#include "toolkit/icon_info.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

// For figures that a previewed gain lifts; the next two are for a comparison with another
// character.
constexpr Color raised = rgb(255, 0, 0);
constexpr Color better = rgb(255, 100, 100);
constexpr Color worse = rgb(100, 100, 255);
constexpr Point picturePosition{-46, -68};
constexpr Point namePosition{-80, -115};
constexpr int rankOfUnranked = 5;
constexpr int enchantmentText = 3004;
constexpr int gemText = 3008;

// A record without figures of its own shows those of its master row.
Record statusesOf(const Record& thing) {
    return thing["status"].orElse(thing["master"]);
}

// Lives only for the one call that builds the panel. No press handler may therefore hold `this`;
// the ability buttons capture just their record.
class StatusPanel {
public:
    StatusPanel(Group parent, Record record, const StatusOptions& options)
        : panel_(newGroup(parent)), record_(std::move(record)), options_(options) {}

    Group show(IconKind kind) {
        // A character's marks reach beyond its icon, and must stay clear of the name.
        const bool marked = kind == IconKind::Chara;
        // For a character the offset makes the place (-44, -64) and the scale 1.3; other kinds
        // stand at (-46, -68) with 1.5.
        newIcon(panel_, record_["no"], kind, {.record = record_, .charaHide = true, .lockHide = true})
            .at(picturePosition + (marked ? Point{2, 4} : Point{}))
            .scaledBy(marked ? 1.3 : 1.5);
        // Must precede the parts below, since `label` and the stars draw into this group.
        addInfoGroup();
        switch (kind) {
        case IconKind::Chara: addChara(); break;
        case IconKind::Fairy: addFairy(); break;
        case IconKind::Dinner: addStack("dinner_master"); break;
        case IconKind::Item: addStack("item_master"); break;
        case IconKind::Gem: addStack("gem_master"); break;
        default: addEquip();
        }
        return panel_;
    }

    Group showSkill() {
        const Record master = record_["master"];
        setImage(panel_, skillIconPath(master["icon"])).sized(iconSize, iconSize).at(picturePosition).scaledBy(1.5);
        addInfoGroup();
        addDescription(master);
        // A skill record without a level, such as a bare master row, gets no level line.
        if (record_["level"].present()) newLabel(info_, "Lv" + record_["level"].text(), 15, {0, 73});
        return panel_;
    }

private:
    void addInfoGroup() { info_ = newGroup(panel_).at(0, -110).scaledBy(0.9); }

    Text label(std::string_view text, double size, Point left) {
        return newLabel(info_, text, size, left, options_.color);
    }

    Text addName(const Record& master) {
        return newLabel(panel_, master["name"].text(), 12, namePosition, options_.color).fitWidth(100);
    }

    // The name goes on the panel itself, so the shift of the info group does not move it.
    void addDescription(const Record& master) {
        addName(master);
        info_.moveBy(0, 4);
        if (options_.gvgInfo) newParagraph(info_, master["info"].text(), 8, {-5, 15}, 100);
    }

    void addStack(std::string_view table) {
        const Record master = _getMaster(table, record_["no"]);
        addDescription(master);
        // The inner label is made first, as its right end gives the place of the grade.
        label(master["grade"].text(), 12, rightOf(label("Grade", 12, {-5, 11}), 5));
    }

    // The previewed rank wins over the own one, and a character without a rank counts as rank 5.
    // Stars and level cap both use this rank, so a rank-up preview moves them together.
    void addChara() {
        const int own = record_["rank"].integer();
        const int rank = options_.rankUp["rank"].integer(own > 0 ? own : rankOfUnranked);
        addUnitName();
        addStars(rank, options_.breakUp["break_level"].orElse(record_["break_level"]).integer());
        addStatusLines(false);
        const Text slash = label("/", 9, rightOf(addLevel()));
        label(std::to_string(levelCap(rank)), 9, rightOf(slash)).filled(colorOf(options_.rankUp.present()));
        label("【妖精言語】", 9, {-10, 84});
        label(record_["fairy_lang"].text(), 9, {40, 84});
    }

    void addFairy() {
        addUnitName();
        addStars(record_["master"]["rank"].integer(), 0);
        addStatusLines(false);
        addLevel();
    }

    void addEquip() {
        // Has to happen before the name and the status lines, which both read the master;
        // `statusesOf` falls back on it.
        if (record_["master"].absent()) record_.set("master", _getMaster("equip_master", record_["no"]));
        const Text name = addName(record_["master"]);
        if (record_["genre"].is(1) && record_["attribute_type"].asNumber())
            setImage(panel_, fmt::format("image/ui/icon_type_{}.png", record_["attribute_type"].text()))
                .anchored(anchor::left)
                .at(rightOf(name, 2))
                .scaledBy(0.3);
        addAbility(record_["unique_sid"], "image/ui/skill_btn3.png").at(30, options_.statusHide ? 16 : 22);
        // With the statuses hidden, the enchantments and gems take their place; otherwise the
        // status lines and the equipment's type are shown.
        if (options_.statusHide) {
            addAbilityList(record_["sid"], enchantmentText, 20, "image/ui/skill_btn.png");
            addAbilityList(record_["gem_sid"], gemText, 70, "image/ui/skill_btn2.png");
            return;
        }
        addStatusLines(true);
        const Record type = _getMaster("equip_type_master", record_["equip_type"]);
        label(type["equip_genre"].text(), 8, rightOf(label("【種別】", 8, {-10, 84}), 7));
    }

    void addUnitName() {
        // A record with `fid` has its name in its master row, any other in itself.
        const Record named = record_["fid"].present() ? record_["master"] : record_;
        newText(panel_, named["name"].text(), {.size = 15, .color = options_.color, .font = "HGSoeiKakugothicUB-01"})
            .anchored(anchor::left)
            .at(namePosition);
    }

    /// From the right, so that each star covers its right neighbour.
    void addStars(int rank, int breakLevel) {
        // Later pictures cover earlier ones in the same place. With 5 places, rank 3 and break
        // level 1, the first shows the break star, the second and third the rank star, and the
        // last two the empty one.
        for (int i = options_.rank_max; i >= 1; --i) {
            const Group place = newGroup(info_).at((i - 1) * 10, 12).scaledBy(0.5);
            setImage(place, "image/ui/icon_star_3.png");
            if (i <= rank) setImage(place, "image/ui/icon_star_1.png");
            if (i <= breakLevel) setImage(place, "image/ui/icon_star_2.png");
        }
    }

    [[nodiscard]] Color colorOf(bool rises) const { return rises ? raised : options_.color; }
    [[nodiscard]] double levelsGained() const { return options_.levelUpStatus["level"].number(); }

    // Gives the figure to print and its colour. The break gain counts in the comparison, the level
    // gain does not, though it is printed and its red overrides the other colours. Example: status
    // 100, break gain 20 and 3 per level over 4 levels print 132 in red. Without the levels,
    // against another's 130, 120 is printed as worse.
    [[nodiscard]] std::pair<double, Color> previewOf(const std::string& type) const {
        const double breakGain = std::max(options_.breakUp[type].number(), 0.0);
        const double levelGain = options_.levelUpStatus[type].number() * levelsGained();
        const double value = statusesOf(record_)[type].number() + breakGain;
        // Without another character the value is compared with itself, which leads to the plain or
        // the raised colour.
        const double other = options_.changeChara.present() ? statusesOf(options_.changeChara)[type].number() : value;
        const Color compared = value == other ? colorOf(breakGain > 0) : value > other ? better : worse;
        return {value + levelGain, levelGain > 0 ? raised : compared};
    }

    // Equipment passes true and lists absent statuses too; units skip them. Only drawn lines are
    // counted, so a skipped one leaves no gap.
    void addStatusLines(bool missingToo) {
        if (options_.statusHide) return;
        constexpr int linesPerColumn = 5;
        int shown = 0;
        for (const StatusType& status : getStatusType(StatusGroup::Unit)) {
            if (!missingToo && statusesOf(record_)[status.type].absent()) continue;
            // The integer division must come before the factor 50.0. The eighth line, with `shown`
            // at 7, is in column 1, row 2, at (45, 54).
            const Point left{-5 + shown / linesPerColumn * 50.0, 35 + shown % linesPerColumn * 9.5};
            const auto [value, color] = previewOf(status.type);
            label(status.miniName + ":", 8, left).fitWidth(14);
            label(formatNumber(std::floor(value)), 8, left + Point{15, 0}).fitWidth(30).filled(color);
            ++shown;
        }
    }

    // Returns the number's text, so that a character can append the slash and the cap to its right
    // end.
    Text addLevel() {
        label("Lv", 9, {-5, 25});
        return label(formatNumber(record_["level"].number() + levelsGained()), 9, {10, 25})
            .filled(colorOf(levelsGained() > 0));
    }

    // The two class tiers take their cap from the user data, whatever the rank. Only for
    // characters does the rank decide, with 0 when it has no known maximum.
    [[nodiscard]] int levelCap(int rank) const {
        switch (charaTier(record_["no"].integer())) {
        case CharaTier::LowClass: return USER_DATA()["lowchara_lv_max"].integer();
        case CharaTier::HighClass: return USER_DATA()["highchara_lv_max"].integer();
        case CharaTier::Character: break;
        }
        return maxLevelOfRank(rank).value_or(0);
    }

    /// Dead for an empty slot and for an unknown ability.
    Group addAbility(const Record& no, std::string_view plate) {
        const Record ability = _getMaster("equip_skill_master", no);
        // A slot number of 0 or less is an empty slot, and the callers position the result without
        // testing it.
        if (no.number() <= 0 || ability.absent()) return {};
        const Group button = newGroup(info_);
        setImage(button, plate);
        newText(button, ability["name"].text(), {.size = 10, .color = white}).at(5, 0).fitWidth(50);
        Push(button, [ability] { showUniqueSkill(ability); });
        return button;
    }

    void addAbilityList(const Record& slots, int heading, double x, std::string_view plate) {
        // Without slots the heading is left out as well.
        if (slots.empty()) return;
        newText(info_, getTextData(heading), {.size = 8, .color = white}).at(x, 29);
        double y = 40;
        for (const Record& no : slots.valuesByKey()) {
            addAbility(no, plate).at(x, y).scaledBy(0.7);
            // Advances for slots without a button too, so each ability keeps its slot's row: the
            // third stands at 64 even if the second is empty.
            y += 12;
        }
    }

    Group panel_;
    Group info_;
    Record record_;
    const StatusOptions& options_;
};

} // namespace

// The builder keeps a reference to the options, which is enough because it ends with this
// statement.
Group showStatus(Group parent, IconKind kind, const Record& record, const StatusOptions& options) {
    return StatusPanel(parent, record, options).show(kind);
}

Group showSkillStatus(Group parent, const Record& skill, const StatusOptions& options) {
    return StatusPanel(parent, skill, options).showSkill();
}

} // namespace torva
