#pragma once

#include "base/record.hpp"
#include "toolkit/gauge.hpp"

namespace torva::quest {

/// The party with its HP. A tap on a member switches its row, except while a dish is being served.
class PartyColumn {
public:
    using OnMember = std::function<void(const Record& member)>;

    /// Rows and HP are changed in `party` itself.
    PartyColumn(Group holder, Record party);
    PartyColumn(const PartyColumn&) = delete;
    PartyColumn& operator=(const PartyColumn&) = delete;

    [[nodiscard]] bool rowsSwitched() const { return rowsSwitched_; }

    /// Holds the rows until `endDishMode`; with a callback, the members take presses.
    void setDishMode(const OnMember& onMember);
    void endDishMode();

    /// From a map of member numbers to HP.
    void applyHp(const Record& hpByMember) const;

private:
    struct Slot {
        Record member;
        Group portrait;
        WipeGauge bar;
        Group root;
        Node target; ///< Lies over the slot while a dish is being placed.
    };

    void addMember(Group root, const Record& member);
    void drawPortrait(const Slot& slot) const;

    Record party_;
    std::vector<Slot> slots_;
    bool rowsSwitched_ = false;
    bool dishMode_ = false;
};

} // namespace torva::quest
