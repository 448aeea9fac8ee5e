#pragma once

#include "scenes/town/craft/create_list.hpp"
#include "scenes/town/craft/equip_list.hpp"
#include "scenes/town/facility_scene.hpp"

namespace torva::town {

/// The workshop, with its three modes: creation, synthesis and plugins.
class CraftScene : public FacilityScene {
public:
    void init(const Record& post) override;

private:
    void initFucn() override;
    void initView() override;

    void addSandboxButtons();
    void openCreateMode();

    CreateList createList_;
    EquipList equipList_;
};

} // namespace torva::town
