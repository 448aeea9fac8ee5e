/*
 * Declares the farm scene, which keeps the last loaded farm state together with the layout, crops
 * and button drawn from it.
 */
#pragma once

#include "scenes/town/facility_scene.hpp"
#include "scenes/town/rules/farm.hpp"
#include "toolkit/layout.hpp"

namespace torva::town {

/// The field on which stamina grows as crops.
class FarmScene : public FacilityScene {
public:
    void init(const Record& post) override;

private:
    void initFucn() override;
    void initView() override;
    void leave() override { wayBack_.follow(); }

    void take(const Reply& state);
    void addStaminaGauge() const;
    void addCountUp() const;
    void addHarvestButton();
    void townFarmGet();
    void showHarvest(const Reply& reply, int amount);
    void reload();

    // Leads to `mode_town` unless `init()` reads another known scene.
    WayBack wayBack_{"mode_town"};
    Farm farm_;
    Layout layout_;
    // Filled by `plantField` in `initView()`, and used up by the harvest animation.
    std::vector<Group> crops_;
    Button harvestButton_;
};

} // namespace torva::town
