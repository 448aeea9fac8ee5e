/*
 * Builds the window in which a sort key, an order and filters are chosen. The presses change only
 * the window's own `settings_`; `confirm` saves the key and order if allowed, ends the window and
 * hands the sorted list and the settings to the caller. Leaving without confirming therefore
 * changes nothing. The sort section has to be built before the filter section, because its rows
 * decide where the filters begin.
 */
#include "scenes/common/units/sort_window.hpp"

#include "core/text_table.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"

#include <algorithm>

namespace torva {
namespace {

constexpr int filterText = 4141;
// The positions and sizes inside `content_` are given before this scaling: a button pitch of 102
// comes out as about 69 in the window.
constexpr double contentScale = 0.68;
constexpr Size buttonPitch{102, 35};
/// The order buttons stand this far right of the rules' left end.
constexpr double descendingX = 90;
constexpr double ascendingX = 135;
constexpr double sortTitleY = -180;
constexpr double filterTitleY = -27;
constexpr double filterAreaHeight = 130;

// Gives the centre of a cell in a grid whose rows are centred on x = 0. With three columns, index
// 3 is column 0 of row 1: x = (0 - 1) * 102 = -102 and y = top + 1.5 * 35 = top + 52.5. A column
// count below 1 is raised to 1, which also prevents a division by zero.
Point buttonPlace(std::size_t index, double top, int columns) {
    const auto perRow = static_cast<std::size_t>(std::max(columns, 1));
    const auto column = static_cast<double>(index % perRow);
    const auto row = static_cast<double>(index / perRow);
    return {(column - (static_cast<double>(perRow) - 1) / 2.0) * buttonPitch.width,
            top + (row + 0.5) * buttonPitch.height};
}

void showChosen(Button button, bool chosen) {
    if (chosen)
        button.resetEffect();
    else
        button.img().setEffect(effect::grayscale());
    button.setAlpha(chosen ? 1 : 0.7);
}

SortSettings startingSettings(ListKind kind, const SortWindowOptions& options) {
    // The later sources win: the kind's first key in descending order, then the saved choice, then
    // `defKey` if the kind has such a key.
    SortSettings settings{.key = getSortData(kind).sort.front(), .order = SortOrder::Descending};
    if (!options.notSave) settings = checkSortData(kind).value_or(settings);
    if (const auto key = findSortKey(kind, options.defKey)) settings = {.key = *key, .order = options.defOrder};
    // Comes last because the assignments above replace the whole struct, including its filter.
    settings.filter = options.defFilter;
    return settings;
}

class SortWindow {
public:
    SortWindow(CheckWindow window, std::vector<Record> list, std::optional<ListKind> kind, OnSorted onSorted,
               const SortWindowOptions& options)
        : window_(window), list_(std::move(list)), kind_(kind), onSorted_(std::move(onSorted)),
          saves_(!options.notSave), columns_(options.columns), halfWidth_(options.halfWidth) {
        // Without a kind there are no keys and no filters to offer, and `confirm` returns the list
        // as it came.
        if (!kind) return;
        choices_ = getSortData(*kind);
        settings_ = startingSettings(*kind, options);
    }

    void open() {
        content_ = newGroup(window_).withScale(contentScale);
        addSortSection();
        addFilterSection();
        const Button execute = makeGeneralButton(content_, "image/ui/menu_btnex.png", "実行", {.size = 10})
                                   .at(0, 163)
                                   .withScale(1.5)
                                   .onPress([this] { confirm(); });
        // The backdrop's corner beside the buttons shows nothing to press; the way on that ends the window does.
        pointBackWayAt(window_, execute);
        // Needs the key and order buttons of `addSortSection`, so it runs once they exist.
        showChoice();
    }

private:
    void addTitle(std::string_view title, double y) {
        newLabel(content_, title, 16, {-halfWidth_, y});
        newRect(content_, 2 * halfWidth_, 1.5).at(0, y + 17).filled(grey(0.6));
    }

    void addSortSection() {
        addTitle("ソート", sortTitleY);
        descending_ = addOrderButton(SortOrder::Descending, descendingX - halfWidth_);
        ascending_ = addOrderButton(SortOrder::Ascending, ascendingX - halfWidth_).rotated(180);
        for (const SortKey& key : choices_.sort) {
            const Button button = makeGeneralButton(content_, "image/ui/btn_1.png", key.name);
            // `size()` counts bytes, not characters: in UTF-8 a name of five kana has 15 and gets
            // 50, one of six has 18 and gets 72.
            button.text().fitWidth(key.name.size() > 15 ? 72 : 50);
            // The size before the push is the new button's index, so the buttons stay parallel to
            // `choices_.sort`; `showChoice` relies on that.
            keyButtons_.push_back(
                button.at(buttonPlace(keyButtons_.size(), sortTitleY + 23, columns_)).onPress([this, key] {
                    settings_.key = key;
                    showChoice();
                }));
        }
        // Keys on more rows than the window leaves them (a narrow window's) push the filters down.
        if (!keyButtons_.empty())
            filterTop_ = std::max(filterTitleY, buttonPlace(keyButtons_.size() - 1, sortTitleY + 23, columns_).y +
                                                    buttonPitch.height / 2 + 8);
    }

    Button addOrderButton(SortOrder order, double x) {
        return makeGeneralButton(content_, "image/ui/btn_search1.png")
            .at(x, sortTitleY - 1)
            .named(sortOrderName(order))
            .onPress([this, order] {
                settings_.order = order;
                showChoice();
            });
    }

    void addFilterSection() {
        addTitle(getTextData(filterText), filterTop_);
        const Group host = newGroup(content_).at(0, filterTop_ + 21);
        const Group blocks = newGroup(host).at(0, -3);
        double top = 0;
        for (const FilterGroup& group : choices_.filter) {
            for (std::size_t i = 0; i < group.list.size(); ++i)
                addToggle(blocks, group, group.list[i]).at(buttonPlace(i, top, columns_));
            // Each group begins on a new row, 5 below the last row of the one before. Four entries
            // in three columns from 0 fill two rows, and the next group starts at 52.5 + 17.5 + 5
            // = 75.
            top = buttonPlace(group.list.size() - 1, top, columns_).y + buttonPitch.height / 2 + 5;
        }
        // The blocks move inside `host`, which masks them, so long filter lists scroll while the
        // title and the buttons stay in place.
        sc::set({.group = blocks,
                 .maskGroup = host,
                 .controlRect = {0, 0, 2 * halfWidth_ - 10, filterAreaHeight},
                 .scroll = scrollbar::normal});
    }

    Button addToggle(Group parent, const FilterGroup& group, const FilterEntry& entry) {
        const Button toggle = makeGeneralButton(parent, "image/ui/btn_1.png");
        newText(toggle, group.name + entry.name, {.size = 12, .color = white, .font = "HGSoeiKakugothicUB-01"})
            .fitWidth(0.8 * toggle.img().getWidth());
        showChosen(toggle, settings_.filter.isOn(group, entry.no));
        // `group` is held by reference into `choices_`, which is filled in the constructor and
        // must not change while the toggles exist. The button redraws itself, so `showChoice`
        // leaves the filters out.
        return toggle.onPress([this, toggle, &group, no = entry.no] {
            settings_.filter.toggle(group, no);
            showChosen(toggle, settings_.filter.isOn(group, no));
        });
    }

    void showChoice() const {
        for (std::size_t i = 0; i < keyButtons_.size(); ++i)
            showChosen(keyButtons_[i], choices_.sort[i].type == settings_.key.type);
        showChosen(descending_, settings_.order == SortOrder::Descending);
        showChosen(ascending_, settings_.order == SortOrder::Ascending);
    }

    void confirm() {
        // The choice is saved only here, so pressing keys without confirming leaves the file
        // untouched.
        if (kind_ && saves_) saveSortData(*kind_, settings_);
        // The window is told to end before the callback runs, so whatever the caller does there
        // comes after it.
        window_.endFunc();
        onSorted_(kind_ ? settings_.apply(list_, *kind_) : list_, settings_);
    }

    CheckWindow window_;
    std::vector<Record> list_;
    std::optional<ListKind> kind_;
    OnSorted onSorted_;
    bool saves_;
    int columns_;
    // Where the filter title stands; `addSortSection` may lower it before `addFilterSection` reads
    // it.
    double filterTop_ = filterTitleY;
    double halfWidth_;
    SortData choices_;
    SortSettings settings_;

    Group content_;
    std::vector<Button> keyButtons_;
    Button descending_;
    Button ascending_;
};

} // namespace

CheckWindow makeSortWindow(Owner owner, std::vector<Record> list, std::optional<ListKind> kind, OnSorted onSorted,
                           const SortWindowOptions& options) {
    const CheckWindow window = makeGeneralCheckWindow({.upperY = -140, .lowerY = 140, .wipe = 0.7});
    // The window owns the object, which keeps `this` valid for the button handlers. `open` runs on
    // the attached object and not in the constructor, so the handlers capture its final address.
    // Binding to the owner ties the callback to the caller's group.
    window.attach<SortWindow>(window, std::move(list), kind, owner.bind(std::move(onSorted)), options).open();
    return window;
}

} // namespace torva
