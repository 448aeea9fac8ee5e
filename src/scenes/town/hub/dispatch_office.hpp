#pragma once

#include "core/reply.hpp"
#include "scenes/common/dispatch/dispatch_rules.hpp"
#include "scenes/common/team/team_picker.hpp"

namespace torva::town {

/// The list of missions over the hub, and the choice of a team for one of them. It belongs to its root group.
class DispatchOffice {
public:
    /// The hub is drawn blurred behind the list. The office replaces the global menu, and when it closes or fails to
    /// open, `restoreMenu` puts the hub's back.
    DispatchOffice(Group root, Node hub, Action restoreMenu)
        : root_(root), hub_(hub), restoreMenu_(std::move(restoreMenu)) {}

    /// Opens the list, or fetches it anew.
    void dispatchDetail();
    /// For when the list will not arrive.
    void stopWaiting();

private:
    void showList(const Reply& reply);
    void addRows();
    void showMenu(void (DispatchOffice::*back)());
    void close();
    void collect(int index);

    void choose(int index);
    void slideList(double distance, Action onArrival = {}) const;
    void conditionUpdate(int index);
    void showStamp();
    void start(int index, const std::vector<int>& slots, double rate);
    void removePicker() const;
    void backToList();

    Group root_;
    Node hub_;
    Action restoreMenu_;
    DispatchMissions missions_;
    bool waiting_ = false;
    bool moving_ = false; ///< Nothing takes a press while the list slides or fades.

    Group overlay_;
    Group list_;
    Group panel_;
    TeamPicker picker_;
    Group stamp_;
};

} // namespace torva::town
