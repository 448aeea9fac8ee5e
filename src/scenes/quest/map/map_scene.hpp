#pragma once

#include "scenes/common/loading_scene.hpp"
#include "scenes/quest/map/area_chain.hpp"
#include "scenes/quest/map/dish_window.hpp"
#include "scenes/quest/stagecraft.hpp"
#include "toolkit/layout.hpp"

namespace torva::quest {

/// `mode_map`: walks the party from the last cleared area of a run to the next, and hands over to its battle.
class MapScene : public LoadingScene {
public:
    void init(const Record& post) override;
    void onRequestDropped() override;
    void final() override;

private:
    void initFucn() override;
    void initView() override;
    void leave() override;

    void playScenario(int scenarioNo);
    void buildMap();
    void addTitle() const;

    void walkOn();
    void hold();
    /// After a window has closed: the automatic walk goes on, and any other waits for the next node's press.
    void carryOn();
    void arrive();
    void enterBattle();
    /// The rows could not be saved: the player may try again, or retreat.
    void stayAtNode();

    void switchAuto();
    void showAutoFace() const;
    void toggleDishes();
    void offerRetreat();

    SceneGroups groups_;
    RunPost post_;
    Run run_;
    Layout layout_;
    std::optional<AreaChain> chain_;
    std::optional<PartyColumn> party_;
    std::optional<DishWindow> dishes_;
    Walk walk_ = Walk::Idle;
    bool reachedNode_ = false;
    bool autoWalk_ = false;
    Action endStory_; ///< Set while a story is being fetched.
};

} // namespace torva::quest
