/*
 * Lets the player set the sort, the filters and the number of columns of one inventory list.
 * openInventorySettings() attaches a SettingsWindow to a popup, and its open() stacks the sections
 * down a scrolling group. The buttons' handlers change working_, a clone of that list's entry,
 * relight the buttons and mark the window as changed. Only OK leads to save(), which puts the
 * clone back among all lists' settings, writes the file and has the list rebuilt if a button was
 * pressed. Closing by the corner button writes nothing.
 */
#include "old/common/equipment/inventory_settings_window.hpp"

#include "core/earlier_words.hpp"
#include "core/layers.hpp"
#include "old/common/data/item_texts.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/equipment/inventory_rules.hpp"
#include "old/common/frame/popup.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/window.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

// Indexed by attribute number, so the order is fixed, and the filter's values must stay within 0
// to 6.
constexpr std::array attributeNames{"無", "炎", "水", "雷", "土", "光", "闇"};
const Color off = rgb(255, 100, 120);

/// A choice button that is on or dimmed.
void light(const Button& button, bool on) {
    if (on)
        button.img().clearEffect();
    else
        button.img().setEffect(effect::exposure(-1.3));
}

class SettingsWindow {
public:
    SettingsWindow(Popup popup, Record settings, std::string name, bool equipList, std::function<void()> rebuild)
        : popup_(popup), settings_(std::move(settings)), name_(std::move(name)), equipList_(equipList),
          rebuild_(std::move(rebuild)) {
        // A clone, so that closing without OK leaves settings_ as it was. A list with no saved
        // entry starts from an empty map.
        working_ = settings_[name_].isMap() ? settings_[name_].clone() : Record::map();
        // The filter buttons look their state up by std::to_string(value), so the keys must have
        // that form before a button is drawn.
        for (const std::string_view map : {"gradeView", "attributeView", "equipTypeView"})
            if (working_[map].isMap()) working_.set(map, inventory::withNumericKeys(working_[map]));
    }

    void open() {
        const Size size{popup_.getWidth(), popup_.getHeight()};
        const Group rows = newGroup(popup_);
        // The running upper edge of the next section. For equipment the sections start at 10,
        // 243.75, 333.75, 423.75 and 638.75; for other lists, which have no type filter, at 10,
        // 116.25, 206.25 and 296.25.
        double y = 10;
        placeSort(rows, y);
        // placeSort() uses the same two heights to place its direction buttons, so they must be
        // changed together.
        y += equipList_ ? 233.75 : 106.25;
        placeFilter(rows, y, "レア度で絞り込み", "gradeView", {6, 5, 4, 3, 2, 1},
                    [](int grade) { return std::to_string(grade); });
        y += 90;
        placeFilter(rows, y, "属性で絞り込み", "attributeView", {0, 1, 2, 3, 4, 5, 6},
                    [](int attribute) { return std::string(attributeNames[attribute]); });
        y += 90;
        if (equipList_) {
            placeFilter(rows, y, "装備の絞り込み", "equipTypeView",
                        {1, 2, 3, 4, 5, 6, 7, 8, 9, 101, 102, 103, 104, 201, 202, 203, 204},
                        [](int type) { return checkEquipTypeName(type, EquipTypeWord::Name); });
            y += 215;
        }
        placeColumns(rows, y);
        // The rows are laid out from a left edge at 0, whereas the popup counts from its centre.
        // The host makes up for that by standing half the window to the left and half up, less 15.
        const Group host = newGroup(popup_).at(-size.width / 2, -size.height / 2 + 15);
        host.insert(rows);
        rows.setPosition({0, 0});
        sc::set(
            {.group = rows, .maskGroup = host, .controlRect = {size.width / 2, 0, size.width - 15, size.height - 20}});
        setWindowTitle(popup_, "表示の設定").at(0, -size.height / 2);
        makeGeneralButton(popup_, "image/ui/button/button_y.png", "OK", {.size = 14})
            .at(0, size.height / 2 + 24)
            .named("settingsOk")
            .onPress([this] { save(); });
    }

private:
    [[nodiscard]] double width() const { return popup_.getWidth(); }

    void header(Group rows, double y, std::string_view title) const {
        setImage(rows, "image/ui/friend/myid.png").at(width() / 2, y + 10).filled(rgb(239, 207, 10));
        drawText(rows, title, {.size = 16, .outline = Outline::Full}).at(width() / 2, y + 10);
    }

    void placeSort(Group rows, double y) {
        header(rows, y, "並べ替え");
        const auto keys = inventorySortKeys(equipList_);
        for (std::size_t index = 0; index < keys.size(); ++index) {
            const auto& [title, field] = keys[index];
            const Button button = makeGeneralButton(rows, "image/ui/button/button_y_l.png", title, {.size = 10});
            // Three to a row within the scrolling area, which the long button would overrun at its own size.
            const double room = (width() - 15 - 2 * 10) / 3;
            // Only the horizontal scale shrinks, so the rows keep their height: a button of 125 in
            // a room of 100 gets 0.8 of its former x scale.
            if (button.getWidth() > room) button.setScale(button.xScale() * room / button.getWidth(), button.yScale());
            const double step = button.getWidth() + 10;
            // Column 0, 1 or 2 lies one step left of the middle, on it or one step right. The 13
            // equipment keys fill five rows, the last at y + 176, above the direction buttons at y
            // + 211.75.
            button.at(width() / 2 + (static_cast<double>(index % 3) - 1) * step,
                      y + 40 + 34 * static_cast<double>(index / 3));
            light(button, working_["orderField"].is(field));
            // Captures the index and not the field, because `keys` and the references into it end
            // with this method. chooseKey() fetches the list again.
            button.onPress([this, index] { chooseKey(index); });
            keyButtons_.push_back(button);
        }
        const double directionY = y + (equipList_ ? 233.75 : 106.25) - 22;
        ascending_ = makeGeneralButton(rows, "image/ui/button/button_r_l.png", "昇順", {.size = 12})
                         .at(width() / 2 - 50, directionY);
        descending_ = makeGeneralButton(rows, "image/ui/button/button_b_l.png", "降順", {.size = 12})
                          .at(width() / 2 + 50, directionY);
        const std::string order = working_["order"].text();
        // Without a stored order both directions stay dimmed.
        light(ascending_, order == "ASC");
        light(descending_, order == "DESC");
        ascending_.onPress([this] { chooseOrder("ASC"); });
        descending_.onPress([this] { chooseOrder("DESC"); });
    }

    void chooseKey(std::size_t index) {
        changed_ = true;
        const auto [title, field] = inventorySortKeys(equipList_)[index];
        // Pressing the lit key takes the sort away altogether. The direction goes too, which
        // leaves the entry in the state that inventory::fillDefaultOrder() fills with its default.
        if (working_["orderField"].is(field)) {
            working_.erase("orderField");
            working_.erase("orderFieldName");
            working_.erase("order");
            light(keyButtons_[index], false);
            light(ascending_, false);
            light(descending_, false);
            return;
        }
        working_.set("orderField", field);
        // The title is stored next to the field because inventory::sortLabel() prints it under the
        // cells.
        working_.set("orderFieldName", title);
        for (const Button& button : keyButtons_)
            light(button, false);
        light(keyButtons_[index], true);
        // A direction chosen earlier survives a change of key; only a missing one becomes
        // descending.
        if (working_["order"].absent()) chooseOrder("DESC");
    }

    void chooseOrder(std::string_view order) {
        changed_ = true;
        working_.set("order", order);
        light(ascending_, order == "ASC");
        light(descending_, order == "DESC");
    }

    void placeFilter(Group rows, double y, std::string_view title, std::string map, const std::vector<int>& values,
                     const std::function<std::string(int)>& label) {
        header(rows, y, title);
        const bool types = map == "equipTypeView";
        for (std::size_t index = 0; index < values.size(); ++index) {
            const int value = values[index];
            // The armour types' buttons are wider (their picture at 0.74 for the weapons' 0.5) and 15 apart.
            const bool armour = types && value > 100;
            const Button button =
                makeGeneralButton(rows, "image/ui/button/button_y_s.png", label(value),
                                  {.size = types ? 10.0 : 14.0, .xScale = armour ? 0.74 : 0.5, .yScale = 0.5});
            int column = static_cast<int>(index);
            int line = 0;
            int perLine = static_cast<int>(values.size());
            if (types) {
                perLine = value < 100 ? 7 : 4;
                const int within = value < 100 ? static_cast<int>(index) : (value % 100) - 1;
                line = value < 100 ? within / 7 : (value < 200 ? 2 : 3);
                column = within % perLine;
            }
            // The smaller buttons stand 4 apart, but move closer when that many would not fit the
            // window's width.
            const double step = armour ? button.getWidth() + 15 : std::min(width() / perLine, button.getWidth() + 4);
            // The line is centred on its full length: with seven to a line the columns lie -3 to 3
            // steps from the middle, with four -1.5 to 1.5.
            button.at(width() / 2 + (column - (perLine - 1) / 2.0) * step, y + 40 + 28 * line);
            const Text mark = newText(button, "オフ", {.size = 9, .color = rgb(230, 230, 230), .outline = off});
            mark.at(button.getWidth() / 2 - 10, 8);
            // Reads the state afresh from working_, so the same function serves the first drawing
            // and each press. It captures by value because it is called long after this loop has
            // ended.
            const auto show = [this, map, value, button, mark] {
                // The same rule as the grid's filter: only a stored `false` counts as hidden, and
                // a missing value is shown as on.
                const bool hidden =
                    working_[map][std::to_string(value)].isBool() && !working_[map][std::to_string(value)].isSet();
                light(button, !hidden);
                mark.setVisible(hidden);
            };
            show();
            button.onPress([this, map, value, show] {
                changed_ = true;
                Record filter = working_.child(map);
                const Record now = filter[std::to_string(value)];
                // Off becomes on, and everything else becomes off. The first press on a value that
                // was never stored therefore stores `false`.
                filter.set(std::to_string(value), now.isBool() && !now.isSet());
                show();
            });
        }
    }

    void placeColumns(Group rows, double y) {
        header(rows, y, "表示設定");
        const int current = inventory::columnsOf(working_);
        for (int columns = 4; columns <= 7; ++columns) {
            const Button button =
                makeGeneralButton(rows, "image/ui/button/button_y_s.png", fmt::format("{}列", columns), {.size = 10});
            // 5.5 is the middle of 4 to 7, so the four buttons lie 1.5 and 0.5 steps to either
            // side of the centre.
            button.at(width() / 2 + (columns - 5.5) * (button.getWidth() + 8), y + 40);
            light(button, columns == current);
            button.onPress([this, columns] {
                changed_ = true;
                working_.set("sortViewRow", columns);
                // The buttons were added from 4 upwards, so index 0 stands for four columns.
                for (std::size_t index = 0; index < columnButtons_.size(); ++index)
                    light(columnButtons_[index], static_cast<int>(index) + 4 == columns);
            });
            columnButtons_.push_back(button);
        }
    }

    void save() {
        // The file is written even if nothing was pressed; only the rebuild depends on changed_.
        settings_.set(name_, working_);
        inventory::saveSettings(settings_);
        // Copied before the popup goes, since this object is attached to it and may end with it.
        // The rebuild runs last, when the file already holds the new settings.
        const bool changed = changed_;
        const auto rebuild = rebuild_;
        popup_.remove();
        if (changed && rebuild) rebuild();
    }

    Popup popup_;
    // The settings of all lists, not just the edited one, because save() writes this whole map to
    // the file.
    Record settings_;
    std::string name_;
    bool equipList_;
    std::function<void()> rebuild_;
    Record working_;
    // Set by a press and never compared with the former settings: switching a filter off and on
    // again still causes a rebuild.
    bool changed_ = false;
    // In the order of inventorySortKeys(), which chooseKey() relies on when it lights a button by
    // index.
    std::vector<Button> keyButtons_;
    std::vector<Button> columnButtons_;
    Button ascending_;
    Button descending_;
};

} // namespace

// Pairs of the button's title and the record field to sort by. The field must be spelt as in the
// records, since sortRecords() looks it up under that name. Two fields are treated specially in
// the inventory rules: `heroNo` also drops pieces nobody wears, and `color` is labelled one lower
// than stored.
std::vector<std::pair<std::string, std::string>> inventorySortKeys(bool equipList) {
    if (!equipList) return {{"入手順", "id"}, {"レア度", "grade"}, {"所持数", "qty"}};
    return {{"入手順", "id"},
            {"レア度", "grade"},
            {getWord("power"), "power"},
            {getWord("lv"), "lv"},
            {getWord("evo") + "度", "star"},
            {getWord("mix") + "度", "color"},
            {"物理攻撃", "atk"},
            {"魔法攻撃", "matk"},
            {"物理防御", "def"},
            {"魔法防御", "mr"},
            {"HPボーナス", "maxhp"},
            {"回復ボーナス", "hpRecover"},
            {"装備中", "heroNo"}};
}

// `settings` has to be the map of all lists, with `name` choosing the entry to edit. Passing one
// list's entry alone would overwrite the others' settings on OK.
void openInventorySettings(Record settings, std::string name, bool equipList, std::function<void()> rebuild) {
    const Point middle = screen::middle();
    const Popup popup = makePopupWindow(
        {.position = Point{middle.x, middle.y - 10}, .height = 400, .closeMode = CloseMode::CornerButton});
    popup.named("inventorySettings");
    popup.attach<SettingsWindow>(popup, std::move(settings), std::move(name), equipList, std::move(rebuild)).open();
}

} // namespace torva::old
