#pragma once

#include "scenes/town/facility_scene.hpp"
#include "scenes/town/hub/dispatch_office.hpp"
#include "scenes/town/rules/facilities.hpp"
#include "scenes/town/rules/farm.hpp"
#include "toolkit/layout.hpp"

namespace torva::town {

/// The hub: the town's facilities as buildings on one screen.
class TownScene : public FacilityScene {
public:
    void init(const Record& post) override;
    void onRequestDropped() override;

private:
    void initFucn() override;
    void initView() override;
    void leave() override { wayBack_.follow(); }

    /// Gives it its caption and sets its piece turning.
    Group prepareBuilding(std::string_view name, int captionText, double period) const;
    void addFarm();
    void addDispatchOffice();
    void addArena();
    void closeArena(Group arena) const;
    void enterArena() const;
    void playGuides();

    WayBack wayBack_{"mode_home"};
    Facilities facilities_;
    Farm farm_;
    Layout layout_;
    std::optional<DispatchOffice> office_;
};

} // namespace torva::town
