#pragma once

#include "scenes/town/craft/work_list.hpp"
#include "scenes/town/rules/synthesis.hpp"

namespace torva::town {

/// The owned equipment by category and type, for synthesis or for plugins.
class EquipList : public WorkList {
public:
    enum class Mode { Synthesis, Plugin };

    void open(Mode mode);

private:
    void addCategories();
    void chooseCategory(int index);
    void addTypeTabs();
    void showGroup(Record result = {});
    void showDetail(Group pane, const Record& record) override;

    Mode mode_ = Mode::Synthesis;
    int category_ = 0;
    EquipGroup group_;
    Group typeTabs_;
    bool helpShown_ = false;
};

} // namespace torva::town
