/*
 * Builds the controls that sort and filter a `SortedUnits`, either as a bar with separate buttons
 * or as a single button. Both forms attach a `SortControls` to their group, and the press handlers
 * work on that object. A change goes into the `SortedUnits` first, which sorts again, then into
 * the labels, and last to the caller through `onChange`, so the caller can read `shown()` right
 * away.
 */
#include "scenes/common/units/sort_bar.hpp"

#include "core/text_table.hpp"
#include "scenes/common/units/sort_window.hpp"
#include "toolkit/label.hpp"
#include "toolkit/layout.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

constexpr int sortText = 4086;
constexpr int filterText = 4141;

struct SortControls {
    SortedUnits& units;
    Action onChange;
    Layout piece;
    Text filterMarker; ///< Of the one-button form alone.
    // Passed on to the sort window, which then neither reads nor writes the saved choice.
    bool notSave = false;
    std::function<void(CheckWindow)> onOpened;

    void update() const {
        const SortSettings& settings = units.settings();
        const bool ascending = settings.order == SortOrder::Ascending;
        const bool filtered = settings.filter.active();
        // A key without a name leaves the general word for sorting that was put on the button at
        // loading.
        if (!settings.key.name.empty()) piece.button("sort").setText(settings.key.name);
        // The table's word in the player's language: "フィルター:ON" in Japanese.
        piece.button("filter").setText(getTextData(filterText) + (filtered ? ":ON" : ":OFF"));
        // The unturned arrow stands for descending order.
        piece["order"].setRotation(ascending ? 180 : 0);
        piece["asc"].setVisible(ascending);
        piece["desc"].setVisible(!ascending);
        filterMarker.setText(filtered ? "ON" : "OFF");
        filterMarker.setFill(filtered ? rgb(255, 70, 70) : rgb(110, 160, 255));
    }

    void changed() const {
        // The labels are brought up to date before the callback, which may redraw the whole list.
        update();
        onChange();
    }

    void flipOrder() const {
        // Changes this list alone; the saved order is written only when the sort window is
        // confirmed.
        units.flipOrder();
        changed();
    }

    void openWindow() const {
        // The filter is never saved, so the window can learn the current one only from here.
        SortWindowOptions options{.notSave = notSave, .defFilter = units.settings().filter};
        if (notSave) {
            // With `notSave` the window skips the saved file, so it gets the current key and order
            // to open with.
            options.defKey = units.settings().key.type;
            options.defOrder = units.settings().order;
        }
        // The window's sorted records are ignored: `units` keeps the whole list and works out its
        // own visible part from the settings.
        const auto take = [this](const std::vector<Record>&, const SortSettings& chosen) {
            units.setSettings(chosen);
            changed();
        };
        // Hands over the whole list instead of the visible part, so that loosening the filter can
        // bring hidden units back.
        const CheckWindow window = makeSortWindow(piece.rootGroup(), units.all(), units.kind(), take, options);
        if (onOpened) onOpened(window);
    }
};

} // namespace

void SortBar::update() const {
    // A group without attached controls is left alone.
    if (const auto* controls = attached<SortControls>()) controls->update();
}

SortBar newSortBar(Group parent, SortedUnits& units, Action onChange) {
    const SortBar bar(newGroup(parent).id());
    const Layout piece =
        loadPrefabData(bar, "sortPrefab",
                       {.textObj = {{"sort", {getTextData(sortText), 9}}, {"filter", {getTextData(filterText), 8}}}});
    // The handlers below capture the attached object, not the temporary it is made from, so they
    // need the reference that `attach` returns.
    const auto& controls = bar.attach<SortControls>(SortControls{units, std::move(onChange), piece});
    Push(piece["sort"], [&controls] { controls.openWindow(); });
    Push(piece["filter"], [&controls] { controls.openWindow(); });
    Push(piece["order"], [&controls] { controls.flipOrder(); });
    // Has to follow `attach`, since `update` finds the controls through the group.
    bar.update();
    return bar;
}

SortBar newSortButton(Group parent, SortedUnits& units, Action onChange, bool notSave,
                      std::function<void(CheckWindow)> onOpened) {
    const SortBar bar(newGroup(parent).id());
    const Layout piece = loadPrefabData(bar, "sort", {.textObj = {{"sort", {getTextData(sortText), 8}}}});
    const Text label = newLabel(bar, getTextData(filterText), 8, {-36, 17});
    const Text marker = newLabel(bar, "OFF", 10, rightOf(label, 5));
    const auto& controls =
        bar.attach<SortControls>(SortControls{units, std::move(onChange), piece, marker, notSave, std::move(onOpened)});
    // The whole piece is one press area and always opens the window; the order can be changed only
    // in there.
    Push(piece.rootGroup(), [&controls] { controls.openWindow(); });
    bar.update();
    return bar;
}

Icon newSortedIcon(Group cell, const Record& unit, IconKind kind, const SortSettings& settings) {
    const Icon icon = newIcon(cell, unit["no"], kind, {.record = unit, .count = unit["num"].number()});
    // The caption is empty under the key `no`, and the icon then shows no text under it.
    if (const std::string caption = settings.captionOf(unit); !caption.empty())
        icon.showText(caption, {.position = {0, 28}, .size = 8, .outline = outlineFull});
    return icon;
}

} // namespace torva
