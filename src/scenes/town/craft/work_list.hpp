#pragma once

#include "scenes/common/units/unit_picker.hpp"

namespace torva::town {

/// The list window of one of the workshop's modes. It keeps the result of the last piece of work, which takes the
/// first row's place in the next detail panel.
class WorkList {
public:
    WorkList() = default;
    virtual ~WorkList() = default;
    WorkList(const WorkList&) = delete;
    WorkList& operator=(const WorkList&) = delete;

protected:
    /// Opens on a list of equipment.
    void openList(std::vector<Record> records, double offset);
    void reloadList(IconKind kind, std::vector<Record> records, double offset, Record result = {});
    [[nodiscard]] Group listGroup() const { return picker_.uiData().listGroup; }
    /// Ends with the window.
    [[nodiscard]] Owner window() const { return picker_; }

    virtual void showDetail(Group pane, const Record& record) = 0;

private:
    UnitPicker picker_;
    Record lastResult_;
};

} // namespace torva::town
