#pragma once

#include "platform/display.hpp"
#include "scenes/common/dispatch/dispatch_rules.hpp"
#include "scenes/common/units/sort_settings.hpp"

namespace torva {

/// The team view of one mission: its bonus, its slots and the partners who are free. It belongs to its root group.
class FormationEditor {
public:
    /// `onDone` runs once the dispatch has been started or cancelled, with the notice that says so.
    FormationEditor(Group root, int index, DispatchMission mission, const Record& formation,
                    std::function<void(std::string_view notice)> onDone);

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
