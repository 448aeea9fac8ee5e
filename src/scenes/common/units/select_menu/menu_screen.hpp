#pragma once

#include "scenes/common/units/icon_grid.hpp"
#include "scenes/common/units/select_menu/select_menu.hpp"
#include "scenes/common/units/sort_bar.hpp"

/// The inside of the select menu: the screen, which lists and selects, and the jobs, which give that a meaning.
namespace torva::select_menu {

class MenuScreen;

/// The unit in the info pane, and where a job puts its buttons.
struct PaneView {
    Record unit;
    Group body;
    Group foot;
    bool settable = true; ///< False for a busy character and for the slot's present holder.
};

/// One purpose of the menu. A menu may have several, and asks each of them at every step.
class MenuJob {
public:
    explicit MenuJob(MenuScreen& menu) : menu_(menu) {}
    virtual ~MenuJob() = default;

    /// May show the first list.
    virtual void open() {}
    /// The list or the view mode has changed.
    virtual void update() {}

    /// What a press on the tile that empties the slot does; empty for no such tile.
    [[nodiscard]] virtual Action unsetAction() { return {}; }
    [[nodiscard]] virtual bool isBusy(const Record& /*unit*/) const { return false; }
    [[nodiscard]] virtual bool isMarked(const Record& /*unit*/) const { return false; }
    virtual void decorate(Group /*tile*/, Icon /*icon*/, const Record& /*unit*/) const {}

    /// Only the player's taps, not the selection that a new list starts with.
    virtual void onTap(const Record& /*unit*/) {}
    virtual void onLockChanged() {}
    virtual void addToPane(const PaneView& /*pane*/) {}

protected:
    MenuScreen& menu_;
};

class MenuScreen {
public:
    MenuScreen(Group root, SelectList type, SelectMenuOptions options);

    template <class Job, class... Arguments>
    Job& addJob(Arguments&... arguments) {
        return static_cast<Job&>(*jobs_.emplace_back(std::make_unique<Job>(*this, arguments...)));
    }

    void open();
    void close() const { root_.remove(); }
    operator Owner() const { return root_; }

    [[nodiscard]] Group root() const { return root_; }
    [[nodiscard]] SelectMenuOptions& options() { return options_; }
    [[nodiscard]] SelectList type() const { return type_; }
    [[nodiscard]] const Layout& parts() const { return parts_; }
    [[nodiscard]] Group listGroup() const { return parts_.group("listGroup"); }
    [[nodiscard]] Node sortButton() const { return sortButton_; }
    [[nodiscard]] bool isEmpty() const { return tiles_.empty(); }
    [[nodiscard]] bool enhancing() const { return enhancing_; }
    [[nodiscard]] double scrollPosition() const { return grid_.scrollPosition(); }
    /// Absent when no tile is framed.
    [[nodiscard]] Record selectedUnit() const;

    void showList(SelectList type, std::vector<Record> records);
    /// Empties the list and the pane, and gives the list's place to the caller.
    Group replaceList();
    /// Builds the list again from its records. The unit given stays selected, and otherwise the first is.
    void refresh(const Record& keep = {});
    /// Draws what is in sight again, after its records have changed.
    void redraw();
    void updateMarks() const;
    void allowEnhancing(bool allowed);

private:
    struct Tile {
        enum class Kind { Unset, Holder, Unit };
        Kind kind = Kind::Unit;
        Record unit;
    };

    void addWearableTypes() const;
    void addEnhanceButton();
    void enhance();
    void onSorted();

    [[nodiscard]] IconKind iconKind() const;
    [[nodiscard]] std::optional<double> countOf(const Record& unit) const;
    [[nodiscard]] bool isShown(const Record& unit) const;
    [[nodiscard]] bool anyJob(bool (MenuJob::*test)(const Record&) const, const Record& unit) const;
    void collectTiles();
    [[nodiscard]] std::optional<int> firstSelection(const Record& keep) const;
    void drawTile(Group cell, int index);
    void tapTile(int index);
    void showSelection();
    void addLockButton(const Record& unit);

    Group root_;
    SelectList type_;
    SelectMenuOptions options_;
    std::vector<std::unique_ptr<MenuJob>> jobs_;

    SortedUnits units_;
    std::vector<Tile> tiles_;
    Action unset_;
    std::optional<int> selected_;
    bool listed_ = false;
    bool enhancing_ = false;
    bool enhancingAllowed_ = true;

    Layout parts_;
    SortBar sortButton_;
    Group listHost_;
    IconGrid grid_;
    Image frame_;
    Group pane_;
    Group lowerPane_;
};

/// Slides in from 100 units to the right.
void slideIn(Node button);

/// One of the buttons at the foot of the info pane.
Button newPaneButton(Group parent, std::string_view label);

} // namespace torva::select_menu
