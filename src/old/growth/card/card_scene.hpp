#pragma once

#include "core/reply.hpp"
#include "core/scene.hpp"
#include "old/growth/card/card_state.hpp"
#include "old/growth/card/unit_affection.hpp"
#include "old/growth/card/unit_detail.hpp"

#include <memory>
#include <optional>

namespace torva::old::growth {

/// The earlier unit scene: the grid of the player's units and, above it, the detail of the selected one, with the
/// buttons to remodel, form squads, set the secretary, read the profile and dress an avatar.
class CardScene : public Scene {
public:
    void init(const Record& post) override;
    void play() override;
    void touch(const TouchEvent& event) override;
    void final() override;

private:
    void initFucn();
    void fileUnitReply(const Reply& reply);
    void initView();
    void readSortState();
    void buildGrid(std::optional<std::vector<Record>> list = std::nullopt);
    void select(const Record& unit);
    void buildSortControl();
    void buildBottomBar();
    void setSecretary();
    void tutorialPointer();

    int phase_ = 0;
    bool firstBuild_ = true;
    bool cameWithPost_ = false;
    CardState state_;
    std::unique_ptr<UnitDetail> detail_;
    std::unique_ptr<UnitAffection> affection_;
    Group grid_, sortControl_;
    Text sortName_, filterText_;
    Record sortChoice_;
    Button squadButton_, powerUpButton_;
};

} // namespace torva::old::growth
