#pragma once

#include "platform/display.hpp"
#include "scenes/common/dispatch/dispatch_rules.hpp"
#include "scenes/common/units/sort_settings.hpp"
#include "toolkit/scroll_view.hpp"

namespace torva {

/// Where the team view's parts stand.
struct FormationLayout {
    Point panel{180, 86};
    /// The member places: the first, the step to the next in a column and the step to the next column.
    Point firstPlace{520, 72};
    Point placeStep{-42, 40};
    Point columnStep{-105, 0};
    Point line{430, 168};
    Point action{495, 240};
    Point picker{0, 180};
    double sortX = 48;
    /// The picker's cells, about its origin: the centre's x, the top, the width and the height.
    ControlRect cells{255, 0, 310, 140};
    int columns = 5;
    /// The rarity frame of a partner, 1 "N" to 6 "LR"; its `grade` when not given.
    int (*rarityFrame)(const Record& partner) = nullptr;
};

/// The team view of one mission: its bonus, its slots and the partners who are free. It belongs to its root group.
class FormationEditor {
public:
    /// `onDone` runs once the dispatch has been started or cancelled, with the notice that says so.
    FormationEditor(Group root, int index, DispatchMission mission, const Record& formation,
                    std::function<void(std::string_view notice)> onDone, FormationLayout layout = {});

    void teamView();

private:
    void addMissionPanel(const DispatchBonus& bonus) const;
    void addSlot(int slot);
    void select(int slot);
    void drawPicker();
    void drawPickerCell(Group cell, int index);
    void editTeam(int pid);
    void playVoice(int pid);
    void act(double rate);
    [[nodiscard]] Point slotPlace(int slot) const;

    FormationLayout layout_;
    Group root_;
    int index_;
    DispatchMission mission_;
    std::vector<int> team_;
    std::vector<int> busy_;
    std::function<void(std::string_view)> onDone_;

    int selected_ = 0;
    int voiceChannel_ = 0;
    SortedUnits free_;
    Node marker_;
    Group picker_;
};

} // namespace torva
