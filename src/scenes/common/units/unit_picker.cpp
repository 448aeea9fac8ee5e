/*
 * Runs the window in which the player picks a unit: a sort bar, an optional count and a scrolling
 * grid of icons. `PickerWindow` keeps all the state, and the `UnitPicker` handle finds it through
 * the group it is attached to. A list goes through `take` into `units_`, `buildGrid` turns what is
 * shown into `entries_`, and `selectCell` reports a cell to the caller's `pushFunc`. Grid indices
 * refer to `entries_`, so the two are always rebuilt together.
 */
#include "scenes/common/units/unit_picker.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "platform/tween.hpp"
#include "scenes/common/units/holding_bar.hpp"
#include "scenes/common/units/icon_grid.hpp"
#include "scenes/common/units/owned_units.hpp"
#include "scenes/common/units/sort_bar.hpp"
#include "scenes/common/windows/full_screen_window.hpp"
#include "toolkit/layout.hpp"
#include "toolkit/modal.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/press.hpp"

#include <set>

namespace torva {
namespace {

constexpr double barY = -120;
constexpr double barLeft = -165;
constexpr double fullBarWidth = 330;
constexpr double barWidthBesideCount = 255;

// The saved sort wins over the default, and the tutorial overrides the order of either. Only
// `open` uses this; `reload` goes by the saved sort or by number.
SortSettings openingSettings(IconKind kind, ListKind sortType) {
    SortSettings settings = checkSortData(sortType).value_or(
        kind == IconKind::Chara ? SortSettings::defaultFor(ListKind::Chara) : SortSettings::byNumber());
    // The tutorial's pointers rely on which unit comes first.
    if (tutorialCheck()) {
        const int state = USER_DATA()["tutorialState"].integer();
        settings.order = state == 40 || state == 90 ? SortOrder::Ascending : SortOrder::Descending;
    }
    return settings;
}

class PickerWindow {
public:
    PickerWindow(UnitPicker root, IconKind kind, PickerOptions options)
        : root_(root), kind_(kind), options_(std::move(options)) {}

    // The steps depend on each other: `parts` and `units_` must be filled before the bars are
    // made, and the grid comes last because selecting its first cell already calls `pushFunc`.
    void open(ListKind sortType, std::vector<Record> list) {
        const Group background = newGroup(root_);
        const Layout layout = loadUIData(newGroup(root_), background, "scene_item_select");
        touchOff(newRect(background, screen::width, screen::height).at(screen::center).filled(black.withAlpha(0.3)));
        parts = {layout.group("listGroup"), layout.group("infoGroup"), layout.group("optionGroup")};
        newCornerBackButton(root_, [this] { close(); });

        take(sortType, std::move(list), openingSettings(kind_, sortType));
        listHost_ = newGroup(parts.listGroup);
        addBars();
        showCount(kind_ == IconKind::Equip && !options_.baseScale, options_.baseScale.value_or(fullBarWidth));
        buildGrid(UnitPicker::Select::First);
        tween::from(root_, {.time = 200, .alpha = 0.01});
    }

    void reload(std::optional<IconKind> kind, std::optional<ListKind> sortType, std::vector<Record> list,
                double offset) {
        // Set before `take`, which looks up owned units by `kind_`.
        kind_ = kind.value_or(kind_);
        options_.offset = offset;
        // Read from `units_` before `take` replaces it, so a missing sort type means the present
        // one.
        const ListKind type = sortType.value_or(units_.kind());
        take(type, std::move(list), checkSortData(type).value_or(SortSettings::byNumber()));
        sortBar_.update();
        showCount(kind_ == IconKind::Equip, fullBarWidth);
        buildGrid(UnitPicker::Select::First);
    }

    void rebuild(UnitPicker::Select select) {
        std::vector<Record> records;
        for (const Record& record : units_.all())
            records.push_back(current(record));
        units_.setRecords(std::move(records));
        countBar_.update();
        // Has to be read before `buildGrid` replaces the grid. It is restored only when nothing
        // gets selected; otherwise the new grid keeps its starting position and the first cell is
        // picked.
        const double position = grid_.scrollPosition();
        buildGrid(select);
        if (select == UnitPicker::Select::Nothing) grid_.scrollTo(position);
    }

    void updateMarks() const {
        grid_.forEachCell([this](Group cell, int index) { showMark(cell, entries_[index]); });
    }

    void close() const {
        // `endFunc` depends on the result of `closeModal`, so a call that it turns down does not
        // report an end.
        if (closeModal(root_, 100) && options_.endFunc) options_.endFunc();
    }

    PickerParts parts;

private:
    // Notes which records are the player's own by comparing objects, not numbers. This must happen
    // while the list still shares its objects with the user data, and before the list is moved
    // away.
    void take(ListKind sortType, std::vector<Record> list, SortSettings settings) {
        ownedIds_.clear();
        for (const Record& record : list)
            if (record.sharesObjectWith(ownedUnit(kind_, record))) ownedIds_.insert(unitId(record));
        units_ = SortedUnits(sortType, std::move(list), std::move(settings));
    }

    /// `SetUserData` replaces owned records, while a recipe that bears an owned thing's number stays as it is.
    [[nodiscard]] Record current(const Record& record) const {
        return ownedIds_.contains(unitId(record)) ? ownedUnit(kind_, record).orElse(record) : record;
    }

    void addBars() {
        barBase_ = newRect(parts.listGroup, fullBarWidth, 30).anchored(anchor::left).at(barLeft, barY);
        barBase_.setFill(black.withAlpha(0.5));
        // A changed sort moves every index, so the grid is built anew and its first cell selected.
        sortBar_ = newSortBar(parts.listGroup, units_, [this] {
                       buildGrid(UnitPicker::Select::First);
                   }).at(barLeft + barWidthBesideCount / 2, barY);
        countBar_ = newHoldingBar(parts.listGroup, {.raise = {.highest = USER_DATA()["equip_max_limit"].integer()},
                                                    .question = "クリスタルを100消費して最大所持数を5増やしますか？"})
                        .at(barLeft + barWidthBesideCount + 68, barY);
    }

    // The bar's background gives up 75 of its 330 to make room for the count.
    void showCount(bool shown, double widthWithout) const {
        countBar_.shown(shown).update();
        barBase_.resize(shown ? barWidthBesideCount : widthWithout, 30);
    }

    // `equipData` takes cell 0 when it is given, which shifts the listed units by one.
    [[nodiscard]] bool isNowEquip(int index) const { return index == 0 && !options_.equipData.empty(); }

    // The set unit is put in front without passing the `showsInLists` filter. Removing the host's
    // children also takes away the old marks, so both are made again, hidden until a cell is
    // selected.
    void buildGrid(UnitPicker::Select select) {
        entries_.clear();
        if (isNowEquip(0)) entries_.push_back(options_.equipData);
        std::ranges::copy_if(units_.shown(), std::back_inserter(entries_), showsInLists);

        listHost_.removeChildren();
        // An offset lowers the top and shortens the area by as much, so the lower edge stays put:
        // 0 gives -80 + 225 = 145, and 20 gives -60 + 205 = 145.
        const IconGridShape shape{.area = {0, options_.offset - 80, 345, 225 - options_.offset},
                                  .cellScale = 1.2,
                                  .topMargin = kind_ == IconKind::Chara ? 5.0 : 0.0};
        grid_ = newIconGrid(listHost_, shape, static_cast<int>(entries_.size()),
                            [this](Group cell, int index) { drawCell(cell, index); });
        mark_ = newGroup(grid_.overlay()).hidden().named("selectionMark");
        frame_ = setImage(grid_.underlay(), "image/ui/frame_select.png").sized(61, 61).hidden();
        newParticle(mark_, "image/effect/select/select.json", "image/effect/select/select.png").withScale(0.6);

        // An empty list selects nothing, so `pushFunc` is not called for it.
        if (entries_.empty())
            setImage(listHost_, "image/ui/nodata.png").at(0, 25);
        else if (select == UnitPicker::Select::First)
            selectCell(0, false);
    }

    // Draws a cell in full, its darkening included, since nothing from an earlier drawing is kept.
    // The icon's name is what `selectCell` finds it by.
    void drawCell(Group cell, int index) {
        const Record& record = entries_[index];
        const Icon icon = newSortedIcon(cell, record, kind_, units_.settings()).named("icon");
        if (record["material_flag"].is(1)) icon.changeEffect();
        addCellLabel(cell, captionOf(index));
        showMark(cell, record);
        if (options_.pushFunc) Push(cell, [this, index] { selectCell(index, true); });
    }

    // The first match wins: the set unit's caption, then the limit list, then the mark for
    // exclusive equipment.
    [[nodiscard]] std::string captionOf(int index) const {
        const Record& record = entries_[index];
        if (isNowEquip(index)) return options_.equipText;
        if (options_.limitList[record["no"].integer()].present()) return options_.limitText;
        return options_.showLimit && exclusiveWearer(record) > 0 ? "専用" : "";
    }

    void showMark(Group cell, const Record& record) const {
        if (options_.isMarked) setCellMarked(cell, options_.isMarked(record));
    }

    // Without a `pushFunc` there is no selection and no mark.
    void selectCell(int index, bool tapped) {
        if (!options_.pushFunc) return;
        // A listed unit is looked up afresh, as it may have changed since the grid was drawn;
        // `equipData` is passed on as the caller gave it. The copy stays valid if the callback
        // rebuilds the list and clears `entries_`.
        const Record record = isNowEquip(index) ? entries_[index] : current(entries_[index]);
        // Stores the new id and compares the old one in a single step. The automatic first
        // selection counts too: a tap on that same cell afterwards gives `sameFlag`, though the
        // selection itself did not.
        const bool same = std::exchange(selectedId_, unitId(record)) == unitId(record);
        mark_.shown(true).at(grid_.cellPosition(index));
        frame_.shown(true).at(mark_.position());
        parts.infoGroup.removeChildren();
        // Comes last, with the marks and the id already in place, because the callback may call
        // the picker again.
        options_.pushFunc({.pane = parts.infoGroup,
                           .record = record,
                           .icon = Icon(grid_.cell(index).find("icon").id()),
                           .picker = root_,
                           .uiData = parts,
                           .tapped = tapped,
                           .sameFlag = tapped && same,
                           .nowEquip = isNowEquip(index)});
    }

    UnitPicker root_;
    IconKind kind_;
    PickerOptions options_;

    SortedUnits units_;
    // Ids of the listed records that were the player's own when `take` ran; `current` refreshes
    // only these.
    std::set<int> ownedIds_;
    std::vector<Record> entries_; ///< One for each cell.
    // Empty before the first selection, so that one never counts as a repeat.
    std::optional<int> selectedId_;

    Shape barBase_;
    SortBar sortBar_;
    HoldingBar countBar_;
    Group listHost_;
    IconGrid grid_;
    Group mark_;
    Image frame_;
};

} // namespace

// Gives empty parts when no window is attached; the other methods then do nothing.
PickerParts UnitPicker::uiData() const {
    const auto* window = attached<PickerWindow>();
    return window ? window->parts : PickerParts();
}

void UnitPicker::reloadList(std::optional<IconKind> kind, std::optional<ListKind> sortType, std::vector<Record> list,
                            double offset) const {
    if (auto* window = attached<PickerWindow>()) window->reload(kind, sortType, std::move(list), offset);
}

void UnitPicker::rebuild(Select select) const {
    if (auto* window = attached<PickerWindow>()) window->rebuild(select);
}

void UnitPicker::updateMarks() const {
    if (const auto* window = attached<PickerWindow>()) window->updateMarks();
}

void UnitPicker::endFunc() const {
    if (const auto* window = attached<PickerWindow>()) window->close();
}

UnitPicker itemSelectMenu(IconKind kind, ListKind sortType, std::vector<Record> list, PickerOptions options) {
    const UnitPicker picker(newGroup(layers().now_front).id());
    // Attached before it is opened, so that `pushFunc`, called during `open`, can already use the
    // picker's methods.
    picker.attach<PickerWindow>(picker, kind, std::move(options)).open(sortType, std::move(list));
    return picker;
}

} // namespace torva
